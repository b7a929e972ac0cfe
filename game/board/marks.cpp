/*
 * Holds a square grid of digit sets, column first, with digit d at bit d - 1. Single reads and
 * writes share one bounds check, so a position off the grid reads as 0 and is never written.
 */
#include "board/marks.hpp"

namespace board {

void Marks::reset(std::size_t side) { sets_.assign(side, std::vector<numora::DigitSet>(side, 0)); }

bool Marks::inside(numora::Pos p) const {
    return p[0] >= 0 && p[1] >= 0 && static_cast<std::size_t>(p[0]) < sets_.size() &&
           static_cast<std::size_t>(p[1]) < sets_[p[0]].size();
}

numora::DigitSet Marks::at(numora::Pos p) const { return inside(p) ? sets_[p[0]][p[1]] : 0; }

void Marks::set(numora::Pos p, numora::DigitSet digits) {
    if (inside(p)) sets_[p[0]][p[1]] = digits;
}

void Marks::placed(const numora::Board& b, numora::Pos p, numora::Number value) {
    // Other values have no bit in the set, and 0 would make the shift below invalid.
    if (value < 1 || value > 9) return;
    const auto bit = static_cast<numora::DigitSet>(1u << (value - 1));
    for (numora::Dir d : {numora::Dir::across, numora::Dir::down})
        if (const std::optional<numora::RunRef> r = numora::run_at(b, p, d))
            for (const numora::Pos& q : r->cells)
                if (q != p) set(q, at(q) & ~bit);
}

std::vector<numora::Marked> Marks::list() const {
    std::vector<numora::Marked> out;
    for (std::size_t x = 0; x < sets_.size(); ++x)
        for (std::size_t y = 0; y < sets_[x].size(); ++y)
            if (sets_[x][y]) out.push_back({{static_cast<int>(x), static_cast<int>(y)}, sets_[x][y]});
    return out;
}

// Squares not listed keep their old candidates, and marks outside the current size are dropped, so
// reset to the right side first.
void Marks::load(const std::vector<numora::Marked>& marks) {
    for (const numora::Marked& m : marks) set(m.at, m.digits);
}

}  // namespace board
