// SPDX-License-Identifier: GPL-3.0-or-later
#include "numora/board.hpp"

#include <cmath>

namespace numora {

// The list runs row by row while Board is indexed column first, so cell (x, y) lands at y * n + x.
// Each column must hold at least n cells.
std::vector<Cell> flatten(const Board& d) {
    const std::size_t n = d.size();
    std::vector<Cell> out;
    out.reserve(n * n);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c) out.push_back(d[c][r]);
    return out;
}

Board convert(const std::vector<Cell>& b) {
    // The root is cut to a whole number, so 10 cells give side 3 and the tenth is dropped.
    const auto side = static_cast<std::size_t>(std::sqrt(static_cast<double>(b.size())));
    Board out(side, Column(side, Cell{Number{0}}));
    // The inverse of flatten: with side 3, k = 5 goes to column 2, row 1.
    for (std::size_t k = 0; k < side * side; ++k) out[k % side][k / side] = b[k];
    return out;
}

bool is_square(const Board& b) {
    for (const auto& col : b)
        if (col.size() != b.size()) return false;
    return true;
}

std::string position_text(int x, int y) {
    return std::to_string(x + 1) + " " + std::to_string(y + 1);
}

std::string cell_text(const Cell& c) {
    if (const auto* n = std::get_if<Number>(&c)) return std::to_string(*n);
    if (const auto* k = std::get_if<Clue>(&c))
        return "[" + std::to_string(k->h) + ", " + std::to_string(k->v) + "]";
    return "";
}

}  // namespace numora
