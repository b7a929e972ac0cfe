// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle object the game keeps: a board, its entry squares, the solved test.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "numora/board.hpp"

namespace numora {

class Numora {
public:
    // Rebuilds a puzzle from a board (a saved game's, entries and all): every
    // number cell is an entry square. Throws std::invalid_argument when the
    // board is not a playable puzzle (not n x n, a cell of the wrong kind, a
    // run with no clue heading it, a clue sum with no run after it).
    Numora(int n, BoardPtr board);

    BoardPtr board;
    std::vector<Pos> entry_squares;

    // Judges the board held in `board` now, by the rules alone: every entry
    // square holds 1..9, digits differ within each run, each run adds up to
    // the sum that heads it.
    bool solved() const;

    // Membership by value; a linear scan is plenty for 400 cells.
    bool is_entry(int x, int y) const;
};

// A fresh unique puzzle of side n (5..20), seeded from a random source. Its
// board carries the solution digits. Throws std::invalid_argument for other n.
std::unique_ptr<Numora> gen_random(int n);

// The same puzzle for the same (n, seed).
std::unique_ptr<Numora> gen_seeded(int n, std::uint64_t seed);

}  // namespace numora
