// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words handed to the running screen reader, which speaks them
// in its own voice and shows them on the braille display: on Linux Orca
// (screen_reader_linux.cpp); on Windows the game's speech goes there
// already (speech_windows.cpp). While no screen reader takes them, the
// game's own voice says them.
#pragma once

#include <string>

namespace screen_reader {

void say(const std::string& text, bool interupt);
// A key: drops what still waits and stops the game's own voice.
void hush();

// Follows the keyboard focus from the start, so that words said once the
// route is chosen find the object to go through; with watch, looks for the
// screen reader as well.
void prepare(bool watch);

#ifndef _WIN32
// Gives text to Orca through the object with the keyboard focus; false while
// none of the game's objects has it.
bool hand_over(const std::string& text);
#endif

}  // namespace screen_reader
