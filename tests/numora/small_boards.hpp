// SPDX-License-Identifier: GPL-3.0-or-later
// Small boards written row by row, as they look on screen.
#pragma once

#include <vector>

#include "numora/board.hpp"

inline numora::Cell N(numora::Number v) { return v; }
inline numora::Cell K(numora::Number h, numora::Number v) { return numora::Clue{h, v}; }
inline const numora::Cell _{numora::Blank{}};

// rows[y][x] becomes board[x][y].
inline numora::Board rows(const std::vector<std::vector<numora::Cell>>& r) {
    numora::Board b(r.empty() ? 0 : r[0].size());
    for (const auto& row : r)
        for (std::size_t x = 0; x < row.size() && x < b.size(); ++x) b[x].push_back(row[x]);
    return b;
}

// Rows 3 and 7, columns 4 and 6: only 1 2 / 3 4 fits.
inline numora::Board square(numora::Number a, numora::Number b, numora::Number c, numora::Number d) {
    return rows({{_, K(0, 4), K(0, 6)},  //
                 {K(3, 0), N(a), N(b)},
                 {K(7, 0), N(c), N(d)}});
}
