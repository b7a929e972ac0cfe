// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own saved games: the file dialogs of Ctrl+S and "Load Game.",
// and the question before a kept game is replaced.
#pragma once

#include <optional>
#include <string>

#include "savefile/savefile.hpp"

class wxWindow;

namespace savefile {

// Asks where to save `text` and writes it there: "Game saved." is said, or a
// box tells that it could not be; nothing when the dialog is cancelled.
void save_picked(wxWindow* parent, const std::string& text);

// Asks for a saved game and reads it. Nothing when the dialog is cancelled,
// the file cannot be read or is refused without a word, or holds no game
// board, which a box tells. Everything is checked before anything is
// returned: a file that fails half way must not leave the window holding
// parts of it.
std::optional<Game> load_picked(wxWindow* parent);

// savefile/replace_kept.cpp: true when no unfinished game is kept, or the
// player says Yes to losing it (asked over `parent`, No the default).
bool may_replace_kept_game(wxWindow* parent);

}  // namespace savefile
