// SPDX-License-Identifier: GPL-3.0-or-later
// Windows speech, split so that the choice between its two routes can be
// tried without the system calls behind them.
#pragma once
#ifdef _WIN32

#include <functional>
#include <string>

namespace speech_windows {

// The system calls speech goes through. Each absorbs its own failures.
struct Calls {
    // SPI_GETSCREENREADER: a screen reader says it is running.
    std::function<bool()> screen_reader_running;
    // A UI Automation notification on the game's foreground window, for the
    // screen reader to speak in its own voice; false when it cannot be
    // raised (UI Automation too old, or no window of ours in front).
    std::function<bool(const std::wstring& text, bool interupt)> notify;
    // The system voice (SAPI), asynchronous; interupt purges what it is
    // saying and what waits first.
    std::function<void(const std::wstring& text, bool interupt)> voice;
    std::function<void()> voice_purge;
};

enum class Route { notification, voice, none };

// A running screen reader speaks our words itself, so that they never talk
// over each other; without one, or where the notification fails, the system
// voice does.
Route say(const Calls& calls, const std::string& utf8_text, bool interupt);
// The screen reader silences itself on a key; the system voice must be told.
void hush(const Calls& calls);

// The real calls, made once and shared.
const Calls& system_calls();

}  // namespace speech_windows

#endif
