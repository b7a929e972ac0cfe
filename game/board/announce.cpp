// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/grid.h>

#include "board/board_renderer.hpp"
#include "board/square_words.hpp"
#include "settings/settings.hpp"
#include "shell/mywin.hpp"
#include "sound/sound.hpp"
#include "ui/speak.hpp"

void Mywin::OnCellChange(wxGridEvent& event) {
    // Handled here and not skipped: the move goes ahead, and no other
    // handler of the same event speaks it a second time.
    announce(event.GetCol(), event.GetRow(), jumping);
    // Once the grid has moved the cursor and shown its cell: a zoomed board
    // shows the cells round it too.
    CallAfter([this, g = grid] {
        if (grid && grid == g) follow_cursor(*grid);
    });
}

void Mywin::announce(int x, int y, bool jumped) {
    const board::Heard heard = board::square_words(*board, *kak, {x, y}, marks.at({x, y}),
                                                   settings::heard_verbosity(), jumped, sound::audible());
    // The sound first: it is over before the words have begun.
    if (heard.sound) sound::play(*heard.sound);
    if (!heard.words.empty()) speak(heard.words);
}

void Mywin::say_square() {
    if (grid && board) announce(grid->GetGridCursorCol(), grid->GetGridCursorRow());
}

void Mywin::jump_to(numora::Pos p) {
    jumping = true;
    grid->SetGridCursor(p[1], p[0]);
    jumping = false;
}
