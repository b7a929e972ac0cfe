// SPDX-License-Identifier: GPL-3.0-or-later
// The one representation of a cross-sum board: columns of cells, board[x][y].
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace numora {

// Typed numbers have no upper bound in the game, so cells hold 64 bits and
// callers refuse what does not fit.
using Number = std::int64_t;

// Element 0 (h) heads the run to the right, element 1 (v) the run below.
// Both are kept even when 0; [0, 0] is still a clue cell.
struct Clue {
    Number h = 0;
    Number v = 0;
    bool operator==(const Clue&) const = default;
};

struct Blank {
    bool operator==(const Blank&) const = default;
};

using Cell = std::variant<Number, Clue, Blank>;
using Column = std::vector<Cell>;
using Board = std::vector<Column>;  // board[x][y]: column x, row y
using BoardPtr = std::shared_ptr<Board>;
using Pos = std::array<int, 2>;  // [x, y], compared by value

inline bool is_number(const Cell& c) { return std::holds_alternative<Number>(c); }
inline bool is_clue(const Cell& c) { return std::holds_alternative<Clue>(c); }
inline bool is_blank(const Cell& c) { return std::holds_alternative<Blank>(c); }

// The number in square p, which must be a number cell (0 when empty).
inline Number number_at(const Board& b, Pos p) {
    return std::get<Number>(b[p[0]][p[1]]);
}

// Reading order: row 0 left to right, then row 1, ...; cell [x, y] at y*N + x.
std::vector<Cell> flatten(const Board& d);
// Side is the truncated square root of the length; cells past side*side are dropped.
Board convert(const std::vector<Cell>& b);

// True when every column is as long as the board is wide (N x N, N >= 0).
bool is_square(const Board& b);

// "x+1 y+1": what the player hears, column first, counted from 1.
std::string position_text(int x, int y);

// What the board screen shows: "7", "[12, 0]", "" for a blank cell.
std::string cell_text(const Cell& c);

}  // namespace numora
