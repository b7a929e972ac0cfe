// SPDX-License-Identifier: GPL-3.0-or-later
// The way words take to the screen reader, with the screen reader, the
// focus, the clock and the game's own voice played by the test: what one
// event says goes as one text, nothing is lost while the screen reader is
// missing or the focus is on its way, and why the game's voice speaks is
// said once each time the screen reader goes missing.
#include "ui/reader_route.hpp"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace reader_route;
using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string>;

const std::string kMissing = "Orca is not running.";

struct Fake {
    Reader reader = Reader::present;
    bool focus = true;
    Lines handed, voiced;
    int voice_hushes = 0;
    Clock::time_point now{};
    std::deque<std::pair<Clock::time_point, std::function<void()>>> timers;
    Route route{Calls{
                    .reader = [this] { return reader; },
                    .hand_over =
                        [this](const std::string& text) {
                            if (focus) handed.push_back(text);
                            return focus;
                        },
                    .voice = [this](const std::string& text) { voiced.push_back(text); },
                    .voice_hush = [this] { ++voice_hushes; },
                    .later =
                        [this](int ms, std::function<void()> f) {
                            timers.emplace_back(now + std::chrono::milliseconds(ms), f);
                        },
                    .now = [this] { return now; },
                },
                kMissing};

    // The event being handled is over: what it posted runs.
    void idle() { run_until(now); }
    // Time passes, and every timer due runs in turn.
    void run_until(Clock::time_point until) {
        while (!timers.empty() && timers.front().first <= until) {
            auto [at, f] = timers.front();
            timers.pop_front();
            now = std::max(now, at);
            f();
        }
        now = std::max(now, until);
    }
    void wait_ms(int ms) { run_until(now + std::chrono::milliseconds(ms)); }
};

TEST(ReaderRoute, WordsOfOneEventReachTheScreenReaderAsOneTextAndRepeatsGoAgain) {
    Fake f;
    f.route.say("6x6, Medium.", false);
    f.route.say("1 1: blank", false);
    EXPECT_TRUE(f.handed.empty()) << "handed over before the event was over";
    f.idle();
    EXPECT_EQ(f.handed, Lines{"6x6, Medium. 1 1: blank"});
    // P twice: the same words, each time.
    for (int i = 0; i < 2; ++i) {
        f.route.hush();
        f.route.say("2 2", false);
        f.idle();
    }
    EXPECT_EQ(f.handed, (Lines{"6x6, Medium. 1 1: blank", "2 2", "2 2"}));
    EXPECT_TRUE(f.voiced.empty()) << "the game's voice spoke beside the screen reader";
}

TEST(ReaderRoute, AKeyDropsWhatStillWaitsAndStopsTheGameVoice) {
    Fake f;
    f.focus = false;  // a dialog closing: the focus is on its way back
    f.route.say("3 2, entry square: 12", false);
    f.idle();
    f.route.hush();
    EXPECT_EQ(f.voice_hushes, 1);
    f.focus = true;
    f.route.say("3 3, entry square: 0", false);
    f.wait_ms(kFocusWaitMs);
    EXPECT_EQ(f.handed, Lines{"3 3, entry square: 0"}) << "words from before the key came through";
    // An interrupting text likewise drops what waits before it.
    f.focus = false;
    f.route.say("old", false);
    f.route.say("new", true);
    f.focus = true;
    f.wait_ms(kRetryMs);
    EXPECT_EQ(f.handed.back(), "new");
}

TEST(ReaderRoute, WordsWaitForTheFocusThenGoInTheGameVoiceWithoutAWordOfWhy) {
    Fake f;
    f.focus = false;
    f.route.say("Game saved.", false);
    f.route.say("3 2, entry square: 0", false);
    f.wait_ms(500);
    EXPECT_TRUE(f.handed.empty());
    f.focus = true;
    f.wait_ms(kRetryMs);
    EXPECT_EQ(f.handed, Lines{"Game saved. 3 2, entry square: 0"}) << "the focus came back within the wait";
    EXPECT_TRUE(f.voiced.empty());

    // The focus never comes (another program has it): the game's voice,
    // once the wait is over, and nothing about Orca, which is there.
    f.focus = false;
    f.route.say("12 minutes.", false);
    f.wait_ms(kFocusWaitMs - kRetryMs);
    EXPECT_TRUE(f.voiced.empty()) << "spoke before the wait was over";
    f.wait_ms(2 * kRetryMs);
    EXPECT_EQ(f.voiced, Lines{"12 minutes."});
    EXPECT_EQ(f.handed.size(), 1u);
}

TEST(ReaderRoute, WithoutTheScreenReaderTheGameVoiceSaysWhyOnceEachTimeItGoesMissing) {
    struct Step {
        Reader reader;
        const char* said;
        Lines voiced;  // what the game's voice says for it
        bool handed;
    };
    const Step steps[] = {
        {Reader::absent, "5x5, Medium.", {kMissing, "5x5, Medium."}, false},
        {Reader::absent, "2 1: Vertical sum, 11", {"2 1: Vertical sum, 11"}, false},
        {Reader::present, "2 2", {}, true},                 // Orca started
        {Reader::absent, "2 2", {kMissing, "2 2"}, false},  // and was killed
        {Reader::absent, "five", {"five"}, false},
    };
    Fake f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.said);
        f.reader = s.reader;
        f.voiced.clear();
        f.handed.clear();
        f.route.say(s.said, false);
        f.idle();
        EXPECT_EQ(f.voiced, s.voiced);
        EXPECT_EQ(f.handed, s.handed ? Lines{s.said} : Lines{});
    }
}

TEST(ReaderRoute, BeforeTheScreenReaderIsFoundWordsWaitForItAWhile) {
    Fake f;
    f.reader = Reader::unknown;
    f.route.say("New to cross sums? Learn to Play is the second row.", false);
    f.wait_ms(100);
    EXPECT_TRUE(f.handed.empty() && f.voiced.empty());
    f.reader = Reader::present;
    f.wait_ms(kRetryMs);
    EXPECT_EQ(f.handed, Lines{"New to cross sums? Learn to Play is the second row."});

    // Never found: the game's voice, after the wait.
    f.reader = Reader::unknown;
    f.route.say("6x6.", false);
    f.wait_ms(kReaderWaitMs + kRetryMs);
    EXPECT_EQ(f.voiced, (Lines{kMissing, "6x6."}));
}

TEST(ReaderRoute, TextsAreJoinedAsSentences) {
    EXPECT_EQ(join({"five", "Across adds up to 15."}), "five. Across adds up to 15.");
    EXPECT_EQ(join({"6x6.", "1 1: blank"}), "6x6. 1 1: blank");
    EXPECT_EQ(join({"¿Es tu primera vez?", "", "Aprende a jugar: es la segunda opción."}),
              "¿Es tu primera vez? Aprende a jugar: es la segunda opción.");
    EXPECT_EQ(join({"2 2"}), "2 2");
}

}  // namespace
