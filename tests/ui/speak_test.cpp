// SPDX-License-Identifier: GPL-3.0-or-later
// speak() against a real speech-dispatcher: a private one whose speech is
// written to a file, one that is gone, and one that never answers.
// Each test runs in its own process (the speech worker lives per process).
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "private_speechd.hpp"
#include "ui/speak.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string>;

// Where the speech server is looked for; it must be set before the first
// speak. Autospawn must never reach the machine's own speech-dispatcher.
void point_speech_at(const std::string& address) {
    setenv("SPEECHD_ADDRESS", address.c_str(), 1);
    setenv("SPEECHD_CMD", "/nonexistent/speech-dispatcher", 1);
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TEST(SpeechServer, TextsArriveWordForWordAndInOrder) {
    gt::PrivateSpeechd daemon;
    ASSERT_TRUE(daemon.start());
    point_speech_at(daemon.address());
    struct Said {
        std::string text;
        bool heard;
        bool interupt = false;
    };
    const Said texts[] = {
        {"Column 1, row 1. Blank.", true, true},  // nothing to cut off: said all the same
        {"You can't change this number.", true},
        {"5", true},
        {".A text that starts with a dot.", true},  // SSIP ends a message on a lone dot
        {"", false},                                // nothing to say, and nothing after it lost
        {"Quotes \"double\" and 'single', $HOME and `ticks`.", true},
        {"Game saved.", true},
    };
    Lines heard;
    for (const auto& t : texts) {
        speak(t.text, t.interupt);
        if (t.heard) heard.push_back(t.text);
    }
    EXPECT_EQ(daemon.wait_spoken(heard.size()), heard);
}

// Interrupt false queues after what is being said; true cuts off this
// program's speech, said and waiting, and says the new text.
TEST(SpeechServer, InterruptCutsOffWhatIsSaidAndWaiting) {
    struct Case {
        bool interupt;
        Lines heard;
    };
    const Case cases[] = {
        {false, {"one", "two", "three", "four"}},
        {true, {"four"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interupt);
        gt::PrivateSpeechd daemon(0.5);  // each text takes half a second to say
        ASSERT_TRUE(daemon.start());
        point_speech_at(daemon.address());
        speak("one");
        speak("two");
        speak("three");
        // A cancel that comes before the output module has really begun can
        // miss the text: that is the daemon's own business, not the game's.
        ASSERT_EQ(daemon.wait_started(1), Lines{"one"});
        speak("four", c.interupt);
        daemon.wait_spoken(c.heard.size(), 8000);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));  // nothing more comes
        EXPECT_EQ(daemon.spoken(), c.heard);
    }
}

TEST(SpeechServer, SpeechComesBackAfterTheServerRestarts) {
    gt::PrivateSpeechd daemon;
    ASSERT_TRUE(daemon.start());
    point_speech_at(daemon.address());
    speak("before");
    ASSERT_EQ(daemon.wait_spoken(1), Lines{"before"});
    daemon.stop();
    ASSERT_TRUE(daemon.start());
    // The first write goes into the closed connection: SIGPIPE unless the
    // worker is ready for it.
    speak("after");
    EXPECT_EQ(daemon.wait_spoken(2), (Lines{"before", "after"}));
}

// The game never waits for speech: no server and none to start.
TEST(NoSpeechServer, ABurstReturnsAtOnceAndSpeechStartsWhenAServerAppears) {
    gt::PrivateSpeechd daemon;
    point_speech_at(daemon.address());  // not started yet
    const auto start = Clock::now();
    for (int i = 0; i < 100; ++i) speak("Lost " + std::to_string(i) + ".", i % 10 == 0);
    EXPECT_LT(ms_since(start), 200.0) << "not a speed goal: speak must not wait";

    ASSERT_TRUE(daemon.start());
    Lines heard;
    const auto end = Clock::now() + std::chrono::seconds(8);
    while (heard.empty() && Clock::now() < end) {
        speak("Found.");
        heard = daemon.wait_spoken(1, 100);
    }
    ASSERT_FALSE(heard.empty()) << "no text reached the server once it was up";
    EXPECT_EQ(heard.front(), "Found.") << "a text said while no server was there came late";
}

// A socket that takes connections and never answers: the daemon that could
// not open a sound device.
int silent_server(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0)
        return -1;
    return fd;
}

TEST(HungSpeechServer, NeitherSpeakNorExitWaitsForIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, its own worker
    gt::PrivateSpeechd folder;
    const std::string sock = folder.dir() + "/silent.sock";
    EXPECT_EXIT(
        {
            alarm(20);  // a hang ends here, not at the suite's timeout
            if (silent_server(sock) < 0) std::_Exit(2);
            point_speech_at("unix_socket:" + sock);
            speak("Hello.");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));  // worker is stuck now
            const auto start = Clock::now();
            for (int i = 0; i < 100; ++i) speak("Column 1, row 1. Blank.");
            if (ms_since(start) > 200.0) std::_Exit(3);
            std::filesystem::remove_all(folder.dir());  // exit runs no destructor
            std::exit(0);  // what "Exit." does
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
