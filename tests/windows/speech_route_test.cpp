// SPDX-License-Identifier: GPL-3.0-or-later
// Which way Windows speech goes, with the system calls replaced by recorders;
// and the real calls, which under wine can only fail, failing quietly.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ui/speak.hpp"
#include "ui/speech_windows.hpp"

using speech_windows::Route;

namespace {

struct Recorder {
    bool screen_reader = false;
    bool notify_works = true;
    std::vector<std::wstring> notified, voiced;
    std::vector<bool> notified_interupt, voiced_interupt;
    int purges = 0;

    speech_windows::Calls calls() {
        return {
            [this] { return screen_reader; },
            [this](const std::wstring& t, bool i) {
                if (!notify_works) return false;
                notified.push_back(t);
                notified_interupt.push_back(i);
                return true;
            },
            [this](const std::wstring& t, bool i) {
                voiced.push_back(t);
                voiced_interupt.push_back(i);
            },
            [this] { ++purges; },
        };
    }
};

}  // namespace

TEST(SpeechRoute, ScreenReaderRunningSpeaksThroughItsNotification) {
    Recorder r;
    r.screen_reader = true;
    EXPECT_EQ(speech_windows::say(r.calls(), "1 1, entry square: 0", true), Route::notification);
    EXPECT_EQ(speech_windows::say(r.calls(), "Größe: fünf", false), Route::notification);
    EXPECT_EQ(r.notified,
              (std::vector<std::wstring>{L"1 1, entry square: 0", L"Gr\u00f6\u00dfe: f\u00fcnf"}));
    EXPECT_EQ(r.notified_interupt, (std::vector<bool>{true, false}));
    EXPECT_TRUE(r.voiced.empty());
}

TEST(SpeechRoute, WithoutScreenReaderTheSystemVoiceSpeaks) {
    Recorder r;
    EXPECT_EQ(speech_windows::say(r.calls(), "five", false), Route::voice);
    EXPECT_EQ(speech_windows::say(r.calls(), "cleared.", true), Route::voice);
    EXPECT_TRUE(r.notified.empty());
    EXPECT_EQ(r.voiced, (std::vector<std::wstring>{L"five", L"cleared."}));
    EXPECT_EQ(r.voiced_interupt, (std::vector<bool>{false, true}));
}

// Older Windows has no notifications: the player still hears the game.
TEST(SpeechRoute, AFailedNotificationFallsBackToTheVoice) {
    Recorder r;
    r.screen_reader = true;
    r.notify_works = false;
    EXPECT_EQ(speech_windows::say(r.calls(), "Game saved.", false), Route::voice);
    EXPECT_EQ(r.voiced, (std::vector<std::wstring>{L"Game saved."}));
}

// The screen reader stops talking on a key by itself; the voice is told to.
TEST(SpeechRoute, HushPurgesOnlyTheVoiceAndAnEmptyTextIsNotAnnounced) {
    Recorder r;
    speech_windows::hush(r.calls());
    EXPECT_EQ(r.purges, 1);
    r.screen_reader = true;
    EXPECT_EQ(speech_windows::say(r.calls(), "", true), Route::none);
    EXPECT_TRUE(r.notified.empty());
    EXPECT_TRUE(r.voiced.empty());
}

// Under wine UI Automation has no notifications and SAPI's Speak fails: the
// real calls must return at once and leave the caller none the wiser.
TEST(SpeechRoute, RealCallsFailQuietlyAndDoNotBlock) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) {
        speak("1 1, entry square: 0", i % 2 == 0);
        hush();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Gives the voice's worker time to meet the failures itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const speech_windows::Calls& real = speech_windows::system_calls();
    EXPECT_FALSE(real.notify(L"nothing in front", false));
}

// The flag a screen reader sets when it starts, read as the route is chosen.
TEST(SpeechRoute, RealCallsReadTheScreenReaderFlag) {
    const speech_windows::Calls& real = speech_windows::system_calls();
    BOOL before = FALSE;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETSCREENREADER, 0, &before, 0));
    ASSERT_TRUE(SystemParametersInfoW(SPI_SETSCREENREADER, TRUE, nullptr, 0));
    EXPECT_TRUE(real.screen_reader_running());
    ASSERT_TRUE(SystemParametersInfoW(SPI_SETSCREENREADER, FALSE, nullptr, 0));
    EXPECT_FALSE(real.screen_reader_running());
    SystemParametersInfoW(SPI_SETSCREENREADER, before, nullptr, 0);
}
