// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Z takes back the last change to the board in play, Ctrl+Y and
// Ctrl+Shift+Z do it again; the player hears which, then the square.
#include <wx/grid.h>

#include "board/board_screen.hpp"
#include "lang/tr.hpp"
#include "ui/speak.hpp"

namespace board {

void Screen::record(const play::Snapshot& before, std::optional<numora::Pos> square) {
    if (game->record(before, square)) autosave();
}

void Screen::undo() {
    replay(game->history.undo(), false);
}

void Screen::redo() {
    replay(game->history.redo(), true);
}

void Screen::replay(std::optional<play::Step> step, bool forward) {
    if (!step) {
        speak(forward ? tr("Nothing to redo.") : tr("Nothing to undo."));
        return;
    }
    play::apply(*step, forward, board(), marks());
    for (const play::Change& c : step->changes) {
        if (c.cell_before == c.cell_after) continue;  // candidates only: the renderer draws them
        const numora::Cell& cell = board()[c.at[0]][c.at[1]];
        // An emptied square shows nothing, as after Backspace.
        const auto* n = std::get_if<numora::Number>(&cell);
        grid->SetCellValue(c.at[1], c.at[0], n && *n == 0 ? std::string() : numora::cell_text(cell));
    }
    grid->Refresh();
    autosave();
    // Only a board kept solved in a saved file can come back solved.
    if (complete()) return;
    // TRANSLATORS: the last change to the board was done again (Redone) or
    // taken back (Undone).
    speak(forward ? tr("Redone.") : tr("Undone."));
    if (step->square)
        go_to(*step->square);
    else
        announce(cursor()[0], cursor()[1]);
}

}  // namespace board
