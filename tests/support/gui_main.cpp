// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main for tests that open real windows: one wx application for
// the whole run, with an active event loop that gt::pump drives.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include "lessons/welcome.hpp"
#include "stats/play_clock.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "gui_test.hpp"

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
wxIMPLEMENT_APP_NO_MAIN(TestApp);

namespace {

// A test case still running after this long is stuck in some nested event
// loop that no bounded wait of its own can leave (a modal dialog nobody
// answers): the run ends there, naming the case, instead of waiting for
// CTest's timeout.
constexpr auto kCaseLimit = std::chrono::seconds(90);

class Watchdog : public testing::EmptyTestEventListener {
public:
    Watchdog() : thread_([this] { run(); }) {}
    ~Watchdog() override {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void OnTestStart(const testing::TestInfo& info) override {
        std::lock_guard lock(mutex_);
        name_ = std::string(info.test_suite_name()) + "." + info.name();
        deadline_ = std::chrono::steady_clock::now() + kCaseLimit;
        armed_ = true;
        wake_.notify_all();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            if (!armed_) {
                wake_.wait(lock);
                continue;
            }
            if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "\n%s: still running after %lld s; stopped as hung\n", name_.c_str(),
                             static_cast<long long>(kCaseLimit.count()));
                std::fflush(stderr);
                _exit(1);
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string name_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool quit_ = false;
    std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Listing the cases needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    // The time played stands still unless a test moves it: a saved game or a
    // line after a solve is then the same however fast the machine runs.
    stats::clock_now = [] { return stats::Clock::time_point{}; };
    gt::silence_sounds();
    // Each case runs in a home of its own, where every start would be the
    // game's first: the cases play a game started before, and those about
    // the first start put the real answer back.
    lessons::first_start = [] { return false; };
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    int rc;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        rc = RUN_ALL_TESTS();
    }
    wxEntryCleanup();
    return rc;
}
