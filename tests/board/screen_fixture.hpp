// SPDX-License-Identifier: GPL-3.0-or-later
// A board screen over a small hand-made board with every kind of cell.
#pragma once

#include <gtest/gtest.h>
#include <wx/grid.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "game_window.hpp"

namespace screen {

using numora::Blank;
using numora::Clue;
using numora::Number;

// board[x][y]; rows as the player meets them (x across, y down):
//   y=0  [0, 0]   [0, 7]  [0, 8]  blank    [0, 5]
//   y=1  [12, 0]  0       7       [12, 7]  12
//   y=2  blank    blank   [3, 0]  0        blank
//   y=3  blank    blank   blank   blank    [0, 4]
//   y=4  blank    blank   blank   [4, 0]   4 (fixed: not an entry square)
// Not symmetric, so a swapped x and y shows.
inline numora::BoardPtr sample_board() {
    auto b = std::make_shared<numora::Board>(5, numora::Column(5, numora::Cell{Blank{}}));
    numora::Board& g = *b;
    g[0][0] = Clue{0, 0};
    g[1][0] = Clue{0, 7};
    g[2][0] = Clue{0, 8};
    g[4][0] = Clue{0, 5};
    g[0][1] = Clue{12, 0};
    g[1][1] = Number{0};
    g[2][1] = Number{7};
    g[3][1] = Clue{12, 7};
    g[4][1] = Number{12};
    g[2][2] = Clue{3, 0};
    g[3][2] = Number{0};
    g[4][3] = Clue{0, 4};
    g[3][4] = Clue{4, 0};
    g[4][4] = Number{4};
    return b;
}

// Every command event the window gets, by identifier. Bound after run_game,
// so it runs before the game's own handlers, and lets them run too.
struct MenuLog {
    explicit MenuLog(Mywin* w) : win(w) { win->Bind(wxEVT_MENU, &MenuLog::on, this); }
    ~MenuLog() { win->Unbind(wxEVT_MENU, &MenuLog::on, this); }
    void on(wxCommandEvent& e) {
        ids.push_back(e.GetId());
        e.Skip();
    }
    Mywin* win;
    std::vector<int> ids;
};

struct Fixture : gt::WindowTest {
    gt::SpeechLog speech;
    gt::Dialogs dialogs;

    // As a loaded game opens: board and puzzle object set, then run_game.
    void start() {
        const numora::BoardPtr board = sample_board();
        auto puzzle = std::make_shared<numora::Numora>(5, board);
        std::erase(puzzle->entry_squares, numora::Pos{4, 4});
        play(board, puzzle);
    }
    std::pair<int, int> cursor() const {  // (column, row)
        return {win->grid->GetGridCursorCol(), win->grid->GetGridCursorRow()};
    }
    void back_home(int key = WXK_ESCAPE, int mods = wxMOD_NONE) {
        gt::press(key, mods);
        ASSERT_TRUE(showing("Main Menu.")) << "the key did not go back to the main menu";
    }
};

}  // namespace screen
