// SPDX-License-Identifier: GPL-3.0-or-later
// One game per user: a second copy started while one runs says so, by speech
// and in a message box, and ends; the first plays on. Two real game
// processes on this test's screen, heard through a private speech server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game_process.hpp"
#include "private_speechd.hpp"

namespace {

using gt::Env, gt::Games, gt::ended, gt::game_windows, gt::kGameWindow, gt::kRunningBox, gt::run,
    gt::start_game, gt::wait_for;

TEST(OneCopy, ASecondCopySaysTheGameIsRunningAndEnds) {
    gt::PrivateSpeechd speechd;
    ASSERT_TRUE(speechd.start()) << "the private speech server did not start";
    ::setenv("SPEECHD_ADDRESS", speechd.address().c_str(), 1);
    const std::string game_window = "xdotool search --name '^Numora. By Orvane.$' >/dev/null 2>&1";
    const std::string box = "xdotool search --name '^Numora$' >/dev/null 2>&1";

    Games games;
    const pid_t first = start_game();
    games.pids.push_back(first);
    ASSERT_TRUE(wait_for([&] { return run(game_window); }, 15)) << "the first game's window did not open within 15 s";

    const pid_t second = start_game();
    int status = -1;
    ASSERT_TRUE(wait_for([&] { return run(box); }, 15)) << "the second copy showed no message box within 15 s";
    const std::string said = "Numora is already running.";
    std::vector<std::string> heard;
    wait_for([&] {
        heard = speechd.spoken();
        return std::find(heard.begin(), heard.end(), said) != heard.end();
    }, 5);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), said), 1) << "not heard within 5 s";
    EXPECT_EQ(ended(second), -1) << "the second copy ended before its box was answered";

    run("timeout 5 xdotool search --name '^Numora$' windowactivate --sync >/dev/null 2>&1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run("xdotool key Return");
    const bool gone = wait_for([&] { return (status = ended(second)) >= 0; }, 10);
    if (!gone) games.pids.push_back(second);
    ASSERT_TRUE(gone) << "the second copy did not end within 10 s of Enter on its box";
    EXPECT_EQ(status, 0);

    // The first plays on, alone.
    EXPECT_EQ(ended(first), -1);
    EXPECT_TRUE(run(game_window));
    EXPECT_EQ(run("xdotool search --name '^Numora. By Orvane.$' | wc -l | grep -qx 1"), true);
}

// Once the first copy has ended, however it ended, the next one starts as
// the only one: the menu's own "Exit.", a plain kill, or a crash.
TEST(OneCopy, TheNextCopyStartsOnceTheFirstHasEnded) {
    const std::string game_window = kGameWindow;
    struct Ending {
        const char* name;
        std::function<void(pid_t)> end;
    };
    const Ending endings[] = {
        {"Exit.",
         [](pid_t) {
             run("timeout 5 xdotool search --name '^Numora. By Orvane.$' windowactivate --sync >/dev/null "
                 "2>&1");
             std::this_thread::sleep_for(std::chrono::milliseconds(300));
             // Down past the last row, "Exit.", then Enter on it.
             run("xdotool key --delay 150 Down Down Down Down Down Down Down Down Return");
         }},
        {"SIGTERM", [](pid_t p) { ::kill(p, SIGTERM); }},
        {"SIGKILL", [](pid_t p) { ::kill(p, SIGKILL); }},  // as a crash would
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Games games;
        const pid_t first = start_game();
        games.pids.push_back(first);
        ASSERT_TRUE(wait_for([&] { return run(game_window); }, 15))
            << "the first game's window did not open within 15 s";
        ending.end(first);
        int status = -1;
        ASSERT_TRUE(wait_for([&] { return (status = ended(first)) >= 0; }, 10))
            << "it did not end within 10 s";
        games.pids.clear();
        ASSERT_TRUE(wait_for([&] { return !run(game_window); }, 5));

        games.pids.push_back(start_game());
        EXPECT_TRUE(wait_for([&] { return run(game_window); }, 15))
            << "the next game's window did not open within 15 s";
        EXPECT_FALSE(run(kRunningBox)) << "it was told a game runs";
    }
}

// A runtime folder that is missing, or is no folder of the player's, is no
// reason for an error box or for two copies: the lock is in the data folder.
TEST(OneCopy, AnUnusableRuntimeFolderStillKeepsOneCopy) {
    gt::PrivateSpeechd speechd;
    ASSERT_TRUE(speechd.start()) << "the private speech server did not start";
    for (const char* runtime : {"/nonexistent/numora-runtime", "/proc"}) {
        SCOPED_TRACE(runtime);
        const Env env = {{"SPEECHD_ADDRESS", speechd.address()}, {"XDG_RUNTIME_DIR", runtime}};
        Games games;
        games.pids.push_back(start_game(env));
        ASSERT_TRUE(wait_for([&] { return run(kGameWindow); }, 15))
            << "the first game's window did not open within 15 s";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_FALSE(run("xdotool search --name 'rror' >/dev/null 2>&1")) << "an error box came up";

        const std::size_t heard_before = speechd.spoken().size();
        const pid_t second = start_game(env);
        games.pids.push_back(second);
        ASSERT_TRUE(wait_for([&] { return run(kRunningBox); }, 15))
            << "the second copy showed no box within 15 s";
        std::vector<std::string> heard;
        wait_for(
            [&] {
                heard = speechd.spoken();
                return heard.size() > heard_before && heard.back() == "Numora is already running.";
            },
            5);
        EXPECT_EQ(std::vector<std::string>(heard.begin() + static_cast<long>(heard_before), heard.end()),
                  std::vector<std::string>{"Numora is already running."});
        EXPECT_EQ(game_windows(), 1) << "two copies run side by side";
        run("timeout 5 xdotool search --name '^Numora$' windowactivate --sync >/dev/null 2>&1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        run("xdotool key Return");
        int status = -1;
        EXPECT_TRUE(wait_for([&] { return (status = ended(second)) >= 0; }, 10));
        EXPECT_EQ(status, 0);
    }
}

// A lock file a killed copy left behind means nothing, even when its process
// id now belongs to another running process; nor does the game leave a file
// in sight in the home folder when there is no runtime folder.
TEST(OneCopy, AStaleLockFileNeverBlocksAndNothingIsLeftInSight) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* data = std::getenv("XDG_DATA_HOME");
    ASSERT_TRUE(runtime && data);
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_TRUE(pw);
    // A live process's id (this test's own), in every lock file any version
    // of the game kept.
    const std::string pid = std::to_string(::getpid());
    std::filesystem::create_directories(std::string(data) + "/numora");
    for (const std::string& lock :
         {std::string(runtime) + "/numora-" + pw->pw_name, std::string(runtime) + "/numora.lock",
          std::string(data) + "/numora/numora.lock"}) {
        std::ofstream(lock, std::ios::binary) << pid << '\0';
        ::chmod(lock.c_str(), 0600);
    }
    {
        Games games;
        games.pids.push_back(start_game());
        EXPECT_TRUE(wait_for([&] { return run(kGameWindow); }, 15))
            << "the game's window did not open within 15 s";
        EXPECT_FALSE(run(kRunningBox)) << "it was told a game runs";
    }
    ASSERT_TRUE(wait_for([&] { return !run(kGameWindow); }, 5));

    // No runtime folder: a plain kill, and the home folder shows nothing new.
    const std::filesystem::path home = std::getenv("HOME");
    const auto in_sight = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(home))
            if (e.path().filename().string()[0] != '.') names.push_back(e.path().filename().string());
        return names;
    };
    const std::vector<std::string> before = in_sight();
    const Env no_runtime = {{"XDG_RUNTIME_DIR", std::nullopt}};
    Games games;
    const pid_t first = start_game(no_runtime);
    games.pids.push_back(first);
    ASSERT_TRUE(wait_for([&] { return run(kGameWindow); }, 15))
        << "the game's window did not open within 15 s";
    ::kill(first, SIGTERM);
    ASSERT_TRUE(wait_for([&] { return ended(first) >= 0; }, 10)) << "SIGTERM did not end it within 10 s";
    games.pids.clear();
    EXPECT_EQ(in_sight(), before);
}

}  // namespace
