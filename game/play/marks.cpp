// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/marks.hpp"

#include <algorithm>

namespace play {

void Marks::reset(std::size_t side) {
    sets_.assign(side, std::vector<numora::DigitSet>(side, 0));
    taken_.clear();
}

bool Marks::inside(numora::Pos p) const {
    return p[0] >= 0 && p[1] >= 0 && static_cast<std::size_t>(p[0]) < sets_.size() &&
           static_cast<std::size_t>(p[1]) < sets_[p[0]].size();
}

numora::DigitSet Marks::at(numora::Pos p) const {
    return inside(p) ? sets_[p[0]][p[1]] : 0;
}

void Marks::set(numora::Pos p, numora::DigitSet digits) {
    if (inside(p)) sets_[p[0]][p[1]] = digits;
}

void Marks::placed(const numora::Board& b, numora::Pos p, numora::Number value) {
    taken_.erase(p);
    if (value < 1 || value > 9) return;
    const auto bit = static_cast<numora::DigitSet>(1u << (value - 1));
    Taken t{value, {}};
    for (numora::Dir d : {numora::Dir::across, numora::Dir::down})
        if (const std::optional<numora::RunRef> r = numora::run_at(b, p, d))
            for (const numora::Pos& q : r->cells)
                if (q != p && (at(q) & bit)) {
                    set(q, at(q) & ~bit);
                    t.from.push_back(q);
                }
    if (!t.from.empty()) taken_[p] = std::move(t);
}

void Marks::cleared(const numora::Board& b, numora::Pos p, numora::Number value) {
    const auto it = taken_.find(p);
    if (it == taken_.end() || it->second.digit != value) return;
    const auto bit = static_cast<numora::DigitSet>(1u << (value - 1));
    const std::vector<numora::Pos> from = it->second.from;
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
        Taken& t = taken_[*holder];
        if (t.digit != value) t = {value, {}};
        if (std::find(t.from.begin(), t.from.end(), q) == t.from.end()) t.from.push_back(q);
    }
}

std::vector<numora::Marked> Marks::list() const {
    std::vector<numora::Marked> out;
    for (std::size_t x = 0; x < sets_.size(); ++x)
        for (std::size_t y = 0; y < sets_[x].size(); ++y)
            if (sets_[x][y]) out.push_back({{static_cast<int>(x), static_cast<int>(y)}, sets_[x][y]});
    return out;
}

void Marks::load(const std::vector<numora::Marked>& marks) {
    for (const numora::Marked& m : marks) set(m.at, m.digits);
}

}  // namespace play
