// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle reduced to what the search needs: unknown cells and the runs over them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "numora/board.hpp"

namespace numora::detail {

struct Run {
    long long sum = 0;
    int start = 0;  // into Shape::run_cells
    int len = 0;
};

struct Shape {
    std::vector<Pos> cells;                   // the number cells, column by column
    std::vector<std::array<int, 2>> runs_of;  // per cell: horizontal, vertical run (-1: none)
    std::vector<Run> runs;
    std::vector<int> run_cells;
    // A sum no run can ever meet (no cells after it, more than nine, a sum
    // outside 0..45):
    // the puzzle has no solution whatever the digits.
    bool hopeless = false;
};

// Runs are headed by clue cells with a non-zero sum; number cells outside any
// run in one direction are free in that direction.
Shape shape_of(const Board& b);

// The same from a layout of white cells (white[x][y]); sums are left 0.
Shape shape_of(const std::vector<std::vector<bool>>& white);

}  // namespace numora::detail
