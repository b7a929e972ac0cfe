// Counting the solutions of a cross-sum puzzle, stopping at a limit.
#pragma once

#include <cstdint>

#include "numora/board.hpp"

namespace numora {

struct SolveResult {
    int count = 0;          // solutions found, at most the limit asked for
    bool decided = true;    // false when the node budget ran out first
    Board solution;         // the first solution found (empty when none)
};

// Number cells are unknowns whatever they hold; clue cells head the runs.
// node_limit 0 means no budget.
SolveResult count_solutions(const Board& puzzle, int limit = 2, std::uint64_t node_limit = 0);

// The budget for a check or a hint while the player waits: on any board the
// game loads (side up to 50) a call stays well under a tenth of a second,
// and every published puzzle is decided with many times the nodes it needs
// (numora bench --check measures both).
inline constexpr std::uint64_t game_node_limit = 40000;

}  // namespace numora
