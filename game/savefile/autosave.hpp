// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play, kept on disk after every change so that closing the
// window, a crash or a logout never costs it. Plain C++, like savefile.
#pragma once

#include <string>
#include <string_view>

#include "savefile/savefile.hpp"

namespace savefile {

// $XDG_DATA_HOME/numora/current.numora, or ~/.local/share/numora/... when the
// variable is unset or empty; on Windows %APPDATA%\Numora\current.numora, or
// the same under the system's roaming application data folder when APPDATA is
// unset. Empty when nothing gives a folder.
std::string autosave_path();

// Writes the saved-game text as Ctrl+S does (write_atomically), making the
// folder first, but never through a link: a link, a folder or a device found
// at the path is left alone and the write fails. False on any failure; the
// file written before stays whole.
bool write_autosave(std::string_view text);

// The kept game, checked as a loaded one is; fault is silent when there is
// no file, it cannot be read, or a link stands in its place.
Game read_autosave();

// Once the game is over there is nothing to come back to. Only a plain file
// is removed.
void remove_autosave();

}  // namespace savefile
