// SPDX-License-Identifier: GPL-3.0-or-later
// An arrow that cannot move the cursor: before, it gave silence and cut off
// the square still being said, so it felt like a dead key. Now the square is
// heard to the end and the edge is a sound of its own, or a short word when
// sounds cannot be heard.
#include <wx/grid.h>

#include "board/board_screen.hpp"
#include "lang/tr.hpp"
#include "sound/sound.hpp"
#include "ui/speak.hpp"

namespace board {

bool Screen::bumps_edge(const wxKeyEvent& key) const {
    if (!game) return false;
    const wxWindow* focus = wxWindow::FindFocus();
    if (focus != grid && focus != grid->GetGridWindow()) return false;
    // Plain arrows only: Ctrl+arrow says the square again, even at the edge
    // (the Ctrl key has already cut the speech off), and Shift and Alt do
    // not move the cursor.
    if (key.GetModifiers() != wxMOD_NONE) return false;
    const int col = grid->GetGridCursorCol(), row = grid->GetGridCursorRow();
    if (col < 0 || row < 0) return false;
    switch (key.GetKeyCode()) {
        case WXK_LEFT:
            return col == 0;
        case WXK_RIGHT:
            return col == grid->GetNumberCols() - 1;
        case WXK_UP:
            return row == 0;
        case WXK_DOWN:
            return row == grid->GetNumberRows() - 1;
        default:
            return false;
    }
}

void edge_heard(bool& said) {
    if (sound::audible()) {
        sound::play(sound::Earcon::edge);  // cuts off the one before
        return;
    }
    // A key held at the edge repeats: each "Edge." cuts off the one before
    // instead of queueing behind it, as a sound would.
    if (said) hush();
    // TRANSLATORS: an arrow key was pressed at the edge of the board.
    speak(tr("Edge."));
    said = true;
}

void Screen::edge() {
    edge_heard(edge_said);
}

}  // namespace board
