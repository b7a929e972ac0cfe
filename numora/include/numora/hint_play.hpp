// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle played by H alone, as a player who follows every hint plays it:
// what the hints are worth from the first square to the last.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "numora/board.hpp"
#include "numora/deduce.hpp"

namespace numora {

struct HintPlay {
    bool finished = false;          // every square filled, each with its solution digit
    int hints = 0;                  // steps taken
    int placed = 0;                 // ... of which placed a digit
    int wrong = 0;                  // steps that placed a digit other than the solution's or ruled it out
    int empty_left = 0;             // squares still empty when the hints stopped
    std::array<int, 4> by_level{};  // steps taken at each level, easy to expert
    std::vector<double> ms;         // the time each hint took, milliseconds of wall clock
    std::vector<double> cpu;        // ... and by `cpu_clock`, when one is given
};

// Starts from the puzzle with every number cell empty and no candidates, and
// asks next_step with the candidates at each turn. A step that places a digit
// puts it in and takes it from the candidates of the squares of its runs, as
// the game does; a step that only rules digits out takes them out of the
// square's candidates (all nine when it had none). Stops when no step is
// found, or at the first wrong one. `solution`: the puzzle with its digits;
// `cpu_clock`: milliseconds of processor time, for a benchmark on a machine
// shared with others; `said`: when given, each step taken with the
// candidates it left its square (0 for one that places a digit), as the
// game's H says them.
HintPlay play_by_hints(const Board& solution, double (*cpu_clock)() = nullptr,
                       std::vector<std::pair<Step, DigitSet>>* said = nullptr);

}  // namespace numora
