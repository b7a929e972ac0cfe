// SPDX-License-Identifier: GPL-3.0-or-later
// A game on the board screen of a real main window, built from a board
// written out row by row, for the entry and navigation tests.
#pragma once

#include <gtest/gtest.h>
#include <wx/grid.h>

#include <functional>
#include <string>
#include <vector>

#include "game_window.hpp"

namespace entry_test {

// One string per cell, rows from the top: "." blank, "c" a clue without
// sums, "h4", "v3", "h4v3" clues, anything else a number.
numora::BoardPtr board_from_rows(const std::vector<std::vector<std::string>>& rows);

// A 5 x 5 puzzle with one solution: 8 5 / 4 2 1 / 9 4 in its three rows.
numora::BoardPtr five_by_five();

// The 4 x 4 board of the navigation cases. Entry squares [1, 1], [1, 2],
// [2, 1], [3, 3]; a fixed 5 at [3, 0] and a fixed 0 at [0, 3]; blanks at
// [0, 0] and [2, 2]; clues [0, 3] at [1, 0], [4, 0] at [0, 1], [0, 0] at [3, 1].
// Solved by 1 at [1, 1], 3 at [2, 1], 2 at [1, 2], 6 at [3, 3].
numora::BoardPtr four_by_four();
inline const std::vector<numora::Pos> four_by_four_entries = {{3, 3}, {1, 1}, {2, 1}, {1, 2}};

// Reads what stdout receives while f runs.
std::string stdout_of(const std::function<void()>& f);

class BoardScreen : public testing::Test, public gt::GameWindow {
protected:
    gt::SpeechLog speech;

    // Puts the board on the board screen as a game does; entries replaces
    // the puzzle object's entry squares when given (fixed number cells).
    void open(numora::BoardPtr board, const std::vector<numora::Pos>* entries = nullptr);
    void TearDown() override { close(); }

    // Puts the cursor on [x, y] and forgets what that move said.
    void go(int x, int y);
    std::string text(int x, int y) const;         // grid text of board[x][y]
    std::vector<std::string> grid_texts() const;  // every cell, column order
    // A real key press, returning what it wrote to stdout.
    std::string press(int keycode, int modifiers = wxMOD_NONE);
};

}  // namespace entry_test
