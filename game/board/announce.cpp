// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/grid.h>

#include "board/board_screen.hpp"
#include "board/square_words.hpp"
#include "settings/settings.hpp"
#include "sound/sound.hpp"
#include "ui/speak.hpp"

namespace board {

void Screen::cell_change(wxGridEvent& event) {
    // Handled here and not skipped: the move goes ahead, and no other
    // handler of the same event speaks it a second time.
    announce(event.GetCol(), event.GetRow(), jumping);
    follow_later();
}

void Screen::announce(int x, int y, bool jumped) {
    const Heard heard = square_words(board(), kak(), {x, y}, marks().at({x, y}),
                                     settings::heard_verbosity(), jumped, sound::audible());
    // The sound first: it is over before the words have begun.
    if (heard.sound) sound::play(*heard.sound);
    if (!heard.words.empty()) speak(heard.words);
}

void Screen::say_square() {
    if (game) announce(grid->GetGridCursorCol(), grid->GetGridCursorRow());
}

void Screen::jump_to(numora::Pos p) {
    jumping = true;
    grid->SetGridCursor(p[1], p[0]);
    jumping = false;
}

}  // namespace board
