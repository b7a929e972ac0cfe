// SPDX-License-Identifier: GPL-3.0-or-later
// What the kept game needs from the system beyond write_atomically and
// read_text, one definition per platform (files_posix.cpp, files_windows.cpp),
// so that autosave.cpp reads the same everywhere. Paths are UTF-8.
#pragma once

#include <string>

namespace savefile::files {

#ifdef _WIN32
inline constexpr char separator = '\\';
#else
inline constexpr char separator = '/';
#endif

// The folder the game keeps its own files in: $XDG_DATA_HOME/numora (or
// ~/.local/share/numora) on Linux, %APPDATA%\Numora on Windows (or, for a
// portable copy with portable.txt beside the program, the folder data beside
// it). Empty when the system names no such place.
std::string data_folder();

// The folder of the player's settings: $XDG_CONFIG_HOME/numora (or
// ~/.config/numora) on Linux; on Windows the data folder itself, so that
// whatever moves one moves both. Empty when the system names no such place.
std::string config_folder();

// Makes folder and every folder on the way; true when it is there afterwards.
bool make_folders(const std::string& folder);

// Best effort: a file that is already gone, or cannot be removed, is no
// concern of the caller's. Only a plain file is removed: a link, a folder or
// a device found at the path is not the game's to remove.
void remove_file(const std::string& path);

// The most files kept aside for one name: path.bad, then path.bad.1 and on.
inline constexpr int kKeptAside = 5;

// A damaged file the game can no longer read, moved out of its way under a
// name of its own so that nothing the player had is lost when the game
// writes the file afresh: path.bad, or path.bad.1 to path.bad.4 when those
// before are taken; once all five are, the oldest of them goes. Only a plain
// file is moved, and only over a free name or an older kept file: a link, a
// folder or a device at any of these names is left alone, and never written
// through. A path that is a link the game may follow (the settings file)
// stays, and text, when given, is written as the kept copy instead. False
// when nothing could be kept; the file at path is then as it was.
bool keep_aside(const std::string& path, const std::string* text = nullptr);

}  // namespace savefile::files
