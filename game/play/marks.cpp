// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/marks.hpp"

#include <algorithm>

namespace play {

void Marks::reset(std::size_t side) {
    sets_.assign(side, std::vector<numora::DigitSet>(side, 0));
    // These entries name squares of the board being replaced.
    taken_.clear();
}

bool Marks::inside(numora::Pos p) const {
    return p[0] >= 0 && p[1] >= 0 && static_cast<std::size_t>(p[0]) < sets_.size() &&
           static_cast<std::size_t>(p[1]) < sets_[p[0]].size();
}

// Outside the board this reads as no candidates, and set() does nothing there.
numora::DigitSet Marks::at(numora::Pos p) const {
    return inside(p) ? sets_[p[0]][p[1]] : 0;
}

void Marks::set(numora::Pos p, numora::DigitSet digits) {
    if (inside(p)) sets_[p[0]][p[1]] = digits;
}

void Marks::placed(const numora::Board& b, numora::Pos p, numora::Number value) {
    if (value < 1 || value > 9) return;
    // If nothing is taken this time, an old entry left here would make cleared() give back too
    // much.
    taken_.erase({p, value});
    // Digit 1 is bit 0, so 5 gives 1u << 4, which is 16.
    const auto bit = static_cast<numora::DigitSet>(1u << (value - 1));
    std::vector<numora::Pos> from;
    for (numora::Dir d : {numora::Dir::across, numora::Dir::down})
        if (const std::optional<numora::RunRef> r = numora::run_at(b, p, d))
            for (const numora::Pos& q : r->cells)
                if (q != p && (at(q) & bit)) {
                    set(q, at(q) & ~bit);
                    from.push_back(q);
                }
    if (!from.empty()) taken_[{p, value}] = std::move(from);
}

void Marks::cleared(const numora::Board& b, numora::Pos p, numora::Number value) {
    const auto it = taken_.find({p, value});
    if (it == taken_.end()) return;
    const auto bit = static_cast<numora::DigitSet>(1u << (value - 1));
    // A copy, because taken_ is added to inside the loop.
    const std::vector<numora::Pos> from = it->second;
    for (const numora::Pos& q : from) {
        std::optional<numora::Pos> holder;
        for (numora::Dir d : {numora::Dir::across, numora::Dir::down})
            if (const std::optional<numora::RunRef> r = numora::run_at(b, q, d))
                for (const numora::Pos& o : r->cells)
                    if (!holder && o != q && numora::number_at(b, o) == value) holder = o;
        if (!holder) {
            set(q, at(q) | bit);
            continue;
        }
        // The same digit still stands in one of q's runs: q gets it back once
        // that one is cleared too.
        std::vector<numora::Pos>& held = taken_[{*holder, value}];
        // placed() did not list q under the holder if q had already lost the digit. With 5 at A
        // and then at B, both in runs of q, clearing A moves q to B's entry, and clearing B
        // restores the 5. The entry for p is kept, so a second clearing may find q already listed.
        if (std::find(held.begin(), held.end(), q) == held.end()) held.push_back(q);
    }
}

// Cells that hold no number are left alone. p must lie on the board, as it is indexed unchecked. A
// value of 0 only clears, since placed() ignores it.
void Marks::typed(numora::Board& b, numora::Pos p, numora::Number value) {
    auto* cell = std::get_if<numora::Number>(&b[p[0]][p[1]]);
    if (!cell) return;
    if (const numora::Number was = *cell; was != 0) {
        *cell = 0;
        // The cell must be emptied first, or cleared() would find p itself still holding the digit
        // and give nothing back.
        cleared(b, p, was);
    }
    *cell = value;
    placed(b, p, value);
}

std::vector<numora::Marked> Marks::list() const {
    std::vector<numora::Marked> out;
    for (std::size_t x = 0; x < sets_.size(); ++x)
        for (std::size_t y = 0; y < sets_[x].size(); ++y)
            if (sets_[x][y]) out.push_back({{static_cast<int>(x), static_cast<int>(y)}, sets_[x][y]});
    return out;
}

// Squares not listed keep what they have, so reset() comes first, as in Game::saved(). It also
// sets the side, without which set() would drop every mark.
void Marks::load(const std::vector<numora::Marked>& marks) {
    for (const numora::Marked& m : marks) set(m.at, m.digits);
}

}  // namespace play
