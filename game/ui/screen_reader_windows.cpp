// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef _WIN32
// A running screen reader already speaks the game's words here, as UI
// Automation notifications, and shows them in braille (speech_windows.cpp).
#include "ui/screen_reader.hpp"
#include "ui/speech_platform.hpp"

namespace screen_reader {

void say(const std::string& text, bool interupt) {
    speech_platform::say(text, interupt);
}

void hush() {
    speech_platform::hush();
}

void prepare(bool) {}

}  // namespace screen_reader
#endif
