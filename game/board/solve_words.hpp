// SPDX-License-Identifier: GPL-3.0-or-later
// What the solving keys say, worked out from the engine's answers about the
// board in play. Plain C++: the game speaks these lines, tests read them.
#pragma once

#include <string>
#include <vector>

#include "numora/board.hpp"
#include "numora/runs.hpp"

namespace board {

// "1 3 9": the digits of a set, rising.
std::string digits_text(numora::DigitSet set);

// A: the across run through p, D: the down run. "Across 23 in 3: 9, empty,
// empty. 14 left in 2." / "No across run here."
std::string run_text(const numora::Board& b, numora::Pos p, numora::Dir d);

// C: the combinations still open to both runs through p. "Across 23 in 3:
// 6 8 9. Down 16 in 2: 7 9." / "No runs here."
std::string combinations_text(const numora::Board& b, numora::Pos p);

// K. "No mistakes. 20 squares empty." / "2 mistakes: 4 5, 7 3."
std::string check_text(const numora::Check& c);

// After a digit is placed: "Already in the across run.", ... or "" when the
// placement breaks no rule.
std::string warning_text(const numora::Warning& w);

// A run named within a sentence: "across 10 in 2", "down 16 in 3".
std::string run_words(bool across, long sum, long length);

// The same at the start of a sentence: "Across 10 in 2".
std::string run_heading(bool across, long sum, long length);

// What a run's squares make so far: "Adds up.", "Adds up to 12.", "14 left
// in 2.", "3 over, 1 square empty.".
std::string run_state_text(long sum, long placed_sum, long empty);

// "9 twice.", "9 three times.", "9 4 times.".
std::string repeat_text(numora::Number digit, long times);

// C on a run of more combinations than one holds in mind: "Across 30 in 5:
// 12 combinations, all with 8 and 9." (common 0: "... 12 combinations.").
std::string many_combinations_text(const std::string& run, long count, numora::DigitSet common);

// N: "There are 12 empty squares."
std::string empty_squares_text(long count);

// Ctrl+M: "Candidates marked in 12 squares."
std::string marked_text(long count);

// What an empty square says with its candidates: "empty, candidates 1 3",
// or `said` alone when it has none.
std::string with_candidates(const std::string& said, numora::DigitSet set);

}  // namespace board
