// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/grid.h>

#include <string>

#include "board/board_screen.hpp"
#include "board/solve_words.hpp"
#include "ui/speak.hpp"

namespace board {

// The moves walk the board down each column in turn, never wrapping round,
// and say nothing themselves: moving the cursor raises the selection event,
// whose announcement tells the player where they landed.

void Screen::nextsum() {
    const int cx = grid->GetGridCursorCol(), cy = grid->GetGridCursorRow();
    const numora::Board& b = board();
    for (int x = cx; x < static_cast<int>(b.size()); ++x)
        for (int y = x == cx ? cy + 1 : 0; y < static_cast<int>(b[x].size()); ++y)
            if (kak().is_entry(x, y)) {
                jump_to({x, y});
                GetParent()->Refresh();
                return;
            }
}

void Screen::prevsum() {
    const int cx = grid->GetGridCursorCol(), cy = grid->GetGridCursorRow();
    const numora::Board& b = board();
    for (int x = cx; x >= 0; --x)
        for (int y = (x == cx ? cy : static_cast<int>(b[x].size())) - 1; y >= 0; --y)
            if (kak().is_entry(x, y)) {
                jump_to({x, y});
                GetParent()->Refresh();
                return;
            }
}

// Over the entry squares alone: asking of every cell whether it is one
// looks the whole list over each time, a fifth of a second on a 50 x 50 board.
void Screen::numb() {
    int count = 0;
    const numora::Board& b = board();
    for (const numora::Pos& p : kak().entry_squares)
        if (b[p[0]][p[1]] == numora::Cell{numora::Number{0}}) ++count;
    speak(board::empty_squares_text(count));
}

}  // namespace board
