// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the solutions of a cross-sum puzzle, stopping at a limit.
#pragma once

#include <cstdint>

#include "numora/board.hpp"

namespace numora {

struct SolveResult {
    int count = 0;            // solutions found, at most the limit asked for
    bool decided = true;      // false when the node budget ran out first
    Board solution;           // the first solution found (empty when none)
    std::uint64_t nodes = 0;  // search work done, in the units of node_limit
};

// Number cells are unknowns whatever they hold; clue cells head the runs.
// node_limit bounds the search work: a node is a digit tried in a square, a
// run's candidates narrowed, or 64 squares looked over, each about the same
// time; 0 means no budget. Parts of the board that no run joins are searched
// apart, the small ones first, so one part with no solution answers for the
// whole board however many solutions the rest has. Undecided (with the count
// of solutions found so far) only when no part was shown to have none and
// the budget ran out before the count reached the limit or was settled.
SolveResult count_solutions(const Board& puzzle, int limit = 2, std::uint64_t node_limit = 0);

// The budget for a check or a hint while the player waits. On the boards the
// game loads (side up to 50) a call takes at most about 35 ms of processor
// time in an optimised build, on the densest random boards, which use all
// of it; every published puzzle is decided within a fifteenth of it (2002
// nodes at most). numora bench --check measures both. The game starts the
// call in the background as a board appears, so K and H seldom wait for it.
inline constexpr std::uint64_t game_node_limit = 30000;

}  // namespace numora
