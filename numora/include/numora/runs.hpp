// SPDX-License-Identifier: GPL-3.0-or-later
// What a solver by ear asks of the board in play: the runs through a square,
// the combinations they still allow, a square's candidates, and what is wrong.
// Every function reads the board as it stands (the player's entries included)
// and returns data; the words are the game's business.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "numora/board.hpp"

namespace numora {

// Bit d-1 stands for digit d.
using DigitSet = std::uint16_t;

enum class Dir { across, down };

// A run of entry squares headed by one non-zero clue sum.
struct RunRef {
    Dir dir = Dir::across;
    Pos clue{};              // the clue cell heading it
    Number sum = 0;
    std::vector<Pos> cells;  // left to right, or top to bottom
};

// For a number cell: the run it belongs to in that direction. For a clue
// cell: the run it heads that way. Nothing for blank cells, for a 0 sum, or
// for a number cell that no clue sum heads that way. On a board the game
// would refuse, a clue's run may have no cells.
std::optional<RunRef> run_at(const Board& b, Pos p, Dir d);

// How a run stands now. A cell holding 0 is empty; any other value (a typed
// 12 too) counts as placed.
struct RunState {
    int empty = 0;                // squares holding 0
    Number placed_sum = 0;        // sum of the values placed
    DigitSet placed = 0;          // digits 1..9 placed, once or more
    std::vector<int> repeated;    // digits placed more than once, rising
    std::vector<int> times;       // how often each of `repeated` stands
    bool out_of_range = false;    // some placed value is not 1..9
};
RunState run_state(const Board& b, const RunRef& r);

// Sets of distinct digits 1..9 with that sum and length that contain every
// digit of must_contain, in rising order of their smallest differing digit
// (as they would be read out: "1 2 6, or 1 3 5").
std::vector<DigitSet> combinations(Number sum, int len, DigitSet must_contain);

// combinations() for a run given the digits placed in it; none when a placed
// value is out of range or repeated.
std::vector<DigitSet> run_combinations(const Board& b, const RunRef& r);

// The digits a square's runs still allow it: for each of its runs, the digits
// of that run's combinations less the digits already placed in the run;
// intersected over its runs. 0 for a square that is not a number cell. The
// square's own entry is left out (what else could go there is the question),
// and a run it does not belong to allows every digit.
DigitSet allowed_candidates(const Board& b, Pos p);

// A check of the board in play.
struct Check {
    bool by_solution = false;  // compared with the one solution, else by the rules
    std::vector<Pos> wrong;    // column first, then row, rising
    int empty = 0;             // number cells holding 0
};
// With the puzzle's one solution: every filled square that differs from it.
// Without (nullptr): the rules alone: a square whose value is not 1..9, whose
// digit stands twice in one of its runs, or that belongs to a full run whose
// sum is wrong.
Check check_board(const Board& b, const Board* solution);

// What placing the value now at p breaks, for a warning: the first of a
// repeat in the across run, a repeat in the down run, a full across run with
// the wrong sum, a full down run with the wrong sum, an across run whose
// digits no combination holds any more, the same down, a value that is not a
// digit 1..9.
struct Warning {
    enum Kind {
        none,
        repeat_across,
        repeat_down,
        sum_across,
        sum_down,
        no_combination_across,
        no_combination_down,
        not_digit
    } kind = none;
    Number sum = 0;  // what the full run adds up to, for the sum kinds; the
                     // run's clue sum, for the combination kinds
    int length = 0;  // the run's squares, for the combination kinds
    DigitSet placed = 0;  // the digits in the run, for the combination kinds
    Number value = 0;  // the value placed
};
Warning placement_warning(const Board& b, Pos p);

// The runs through p that are now full, with no digit twice, no value
// outside 1..9, and add up to their sum: what placing a value at p has
// finished. Across first. Nothing for a square p that is not a number cell.
std::vector<Dir> runs_added_up(const Board& b, Pos p);

}  // namespace numora
