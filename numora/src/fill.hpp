// SPDX-License-Identifier: GPL-3.0-or-later
// What every generator needs: how full a board should be, and random digits
// that differ within every run.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "combos.hpp"
#include "layout.hpp"
#include "shape.hpp"

namespace numora::detail {

using Digits = std::vector<std::uint8_t>;

// Distinct digits in every run, chosen at random; a step budget stops an
// unlucky fill that would otherwise backtrack for minutes.
class Filler {
public:
    Filler(const Shape& s, Rng& rng) : s_(s), rng_(rng), used_(s.runs.size(), 0) {}

    bool fill(Digits& out, long budget) {
        out.assign(s_.cells.size(), 0);
        std::fill(used_.begin(), used_.end(), 0);
        budget_ = budget;
        return place(0, out);
    }

private:
    const Shape& s_;
    Rng& rng_;
    std::vector<Mask> used_;
    long budget_ = 0;

    bool place(std::size_t c, Digits& out) {
        if (c == out.size()) return true;
        if (--budget_ < 0) return false;
        const auto [h, v] = s_.runs_of[c];
        Mask free = all_digits & ~(h >= 0 ? used_[h] : 0) & ~(v >= 0 ? used_[v] : 0);
        while (free) {
            int pick = below(rng_, count(free));
            Mask bit = free;
            while (pick--) bit &= bit - 1;
            bit &= -bit;
            free &= ~bit;
            if (h >= 0) used_[h] |= bit;
            if (v >= 0) used_[v] |= bit;
            out[c] = static_cast<std::uint8_t>(only_digit(bit));
            if (place(c + 1, out)) return true;
            if (h >= 0) used_[h] &= ~bit;
            if (v >= 0) used_[v] &= ~bit;
            if (budget_ < 0) return false;
        }
        return false;
    }
};

// Number cells wanted: published books run at 0.57 to 0.65 of all cells from
// size 10 up; small boards cannot be that full and still have short runs.
inline int white_target(int n) {
    const double share = n >= 10 ? 0.59 : 0.52;
    return static_cast<int>(std::ceil(share * n * n));
}

// The digits a run holds, leaving out cell `except`; none for no run (-1).
inline Mask run_digits(const Shape& s, const Digits& sol, int run, int except) {
    if (run < 0) return 0;
    const Run& r = s.runs[run];
    Mask m = 0;
    for (int i = 0; i < r.len; ++i)
        if (s.run_cells[r.start + i] != except) m |= digit_bit(sol[s.run_cells[r.start + i]]);
    return m;
}

// Puts digit into cell and moves the sums of its runs with it, so the layout
// stays a puzzle whose solution is sol.
inline void set_digit(Shape& s, Digits& sol, int cell, int digit) {
    const int delta = digit - sol[cell];
    sol[cell] = static_cast<std::uint8_t>(digit);
    for (int r : s.runs_of[cell])
        if (r >= 0) s.runs[r].sum += delta;
}

// The board of a filled layout: the digits in their cells, clues heading the runs.
inline BoardPtr board_of(int n, const Shape& s, const Digits& sol) {
    auto b = std::make_shared<Board>(n, Column(n, Cell{Blank{}}));
    for (std::size_t c = 0; c < s.cells.size(); ++c) (*b)[s.cells[c][0]][s.cells[c][1]] = Number{sol[c]};
    for (std::size_t r = 0; r < s.runs.size(); ++r) {
        const int first = s.run_cells[s.runs[r].start];
        const bool across = s.runs_of[first][0] == static_cast<int>(r);
        Cell& head = (*b)[s.cells[first][0] - across][s.cells[first][1] - !across];
        if (is_blank(head)) head = Clue{};
        (across ? std::get<Clue>(head).h : std::get<Clue>(head).v) = s.runs[r].sum;
    }
    return b;
}

}  // namespace numora::detail
