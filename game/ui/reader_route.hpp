// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words on their way to a screen reader that speaks them in its
// own voice and shows them on the braille display, and what speaks instead
// while it cannot take them. Plain C++: the platform supplies the calls
// (screen_reader_linux.cpp), the tests fake them.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace reader_route {

enum class Reader { unknown, absent, present };

struct Calls {
    // Whether the screen reader listens; unknown until first found out.
    std::function<Reader()> reader;
    // Gives the text to the screen reader through the object with the
    // keyboard focus; false while none of ours has it.
    std::function<bool(const std::string& text)> hand_over;
    // The game's own voice, and cutting it off.
    std::function<void(const std::string& text)> voice;
    std::function<void()> voice_hush;
    // Calls back on this thread after ms milliseconds (0: once the event
    // being handled is over).
    std::function<void(int ms, std::function<void()> callback)> later;
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
};

// How long words wait for the screen reader to be found, and for the focus
// to reach an object the screen reader is on (a window just shown, a dialog
// just closed), before the game's own voice says them instead.
inline constexpr int kReaderWaitMs = 1000;
inline constexpr int kFocusWaitMs = 3000;
inline constexpr int kRetryMs = 20;

class Route {
public:
    // missing: said once, in the game's voice, before the first words the
    // screen reader could not take while it is missing.
    Route(Calls calls, std::string missing);

    // Words said while one event is handled reach the screen reader as one
    // text, so that the braille display shows them together; an interupt
    // drops the words still waiting.
    void say(const std::string& text, bool interupt);
    // A key: what still waits is dropped and the game's voice stops. The
    // screen reader stops itself on every key.
    void hush();

private:
    void deliver();
    void schedule(int ms);
    std::string joined() const;

    Calls calls_;
    std::string missing_;
    std::vector<std::string> waiting_;
    std::chrono::steady_clock::time_point since_;  // the oldest waiting words
    bool scheduled_ = false;
    bool told_missing_ = false;
};

// Words said one after the other, as one text: each ends its sentence.
std::string join(const std::vector<std::string>& texts);

}  // namespace reader_route
