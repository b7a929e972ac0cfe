// SPDX-License-Identifier: GPL-3.0-or-later
// One game per user: a second copy started while one runs says so, by speech
// and in a message box, and ends; the first plays on. Two real game
// processes on this test's screen, heard through a private speech server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "private_speechd.hpp"

namespace {

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

bool wait_for(const std::function<bool()>& pred, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

pid_t start_game() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        ::execl(NUMORA_GAME, NUMORA_GAME, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    return pid;
}

// The game's exit status once it has ended, or -1 while it still runs.
int ended(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Games {
    std::vector<pid_t> pids;
    ~Games() {
        for (pid_t p : pids) {
            ::kill(p, SIGKILL);
            ::waitpid(p, nullptr, 0);
        }
    }
};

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

// Once the first copy has ended, the next one starts as the only one.
TEST(OneCopy, TheNextCopyStartsOnceTheFirstHasEnded) {
    const std::string game_window = "xdotool search --name '^Numora. By Orvane.$' >/dev/null 2>&1";
    Games games;
    const pid_t first = start_game();
    games.pids.push_back(first);
    ASSERT_TRUE(wait_for([&] { return run(game_window); }, 15)) << "the first game's window did not open within 15 s";
    ::kill(first, SIGKILL);  // even a copy that crashed leaves no lock behind
    ::waitpid(first, nullptr, 0);
    games.pids.clear();
    ASSERT_TRUE(wait_for([&] { return !run(game_window); }, 5));

    games.pids.push_back(start_game());
    EXPECT_TRUE(wait_for([&] { return run(game_window); }, 15)) << "the next game's window did not open within 15 s";
    EXPECT_FALSE(run("xdotool search --name '^Numora$' >/dev/null 2>&1")) << "it was told a game runs";
}

}  // namespace
