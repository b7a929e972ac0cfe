// SPDX-License-Identifier: GPL-3.0-or-later
// What each platform gives the earcons (sound_linux.cpp, sound_windows.cpp):
// plain file playing, with the choices of what and when left to sound.cpp.
#pragma once

#include <filesystem>

namespace sound_platform {

// Gets the player ready in the background (connecting to the sound server
// takes a moment); play() does it too when it comes first.
void open();

// Starts the file at volume (1..100), cutting off the one still playing, and
// returns at once.
void play(const std::filesystem::path& file, int volume);

// Cuts off the sound playing, if any.
void stop();

// False once it is known that nothing can be heard in this run (no sound
// server or device); true until then.
bool available();

// The folder the running program lies in.
std::filesystem::path program_dir();

}  // namespace sound_platform
