// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+S, and the game kept after every change for "Resume Game.".
#include <wx/grid.h>

#include "board/board_screen.hpp"
#include "lang/tr.hpp"
#include "savefile/savegame.hpp"
#include "ui/speak.hpp"

namespace board {

void Screen::save() {
    savefile::save_picked(GetParent(), game->text(cursor()));
    // Back from the dialog, after its outcome: the square the player is on.
    say_square();
}

// A failed write is told once per game, after the move's own words: the
// player may then save with Ctrl+S, and the file written before stays whole.
// Told on every move it would bury every answer.
void Screen::autosave() {
    if (game->keep(cursor()) || game->keep_failure_told) return;
    game->keep_failure_told = true;
    speak(tr("Your game can not be kept automatically."));
}

void Screen::keep_place() {
    // The place, the time played, and hints and checks asked for since the
    // last change are all in the text, and kept with it.
    if (game && !game->kept_text.empty() && game->kept_text != game->text(cursor())) autosave();
}

}  // namespace board
