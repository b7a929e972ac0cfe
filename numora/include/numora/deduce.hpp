// Solving as a person does: named techniques on candidate sets, easiest
// first, each step recorded with what it did and why. Grades puzzles and
// finds the next step for a hint.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "numora/board.hpp"
#include "numora/puzzle.hpp"

namespace numora {

// Bit d-1 stands for digit d.
using DigitSet = std::uint16_t;

// The levels a puzzle is graded at: the hardest technique its solution needs.
enum class Level { easy, medium, hard, guessing };

struct Step {
    // Which technique; the set is the engine's own (see deduce.cpp), each
    // with its level.
    int technique = 0;
    Level level = Level::easy;
    // The square the step places a digit in, if it places one.
    std::optional<Pos> placed_at;
    int placed = 0;
    // Squares and the digits ruled out of each (empty when it only places).
    std::vector<std::pair<Pos, DigitSet>> removed;
    // The reason, as data the game puts into words: the runs involved and
    // the digits and combinations that decided it. Filled in by the engine;
    // see the field comments in the implementation's header for each technique.
};

struct Grade {
    Level level = Level::easy;   // guessing when the ladder does not finish
    int steps = 0;
    std::vector<Step> log;
};

// Grades a puzzle as a player meets it (number cells are unknowns whatever
// they hold).
Grade grade(const Board& puzzle);

// The next step from the board as it stands: the player's digits taken as
// given, every empty square starting from all nine digits. Nothing when the
// ladder finds no step (or the board is full).
std::optional<Step> next_step(const Board& board);

// Unique, symmetric puzzles that the ladder solves with no guessing, needing
// that level's techniques and none harder (at least one step at the level for
// medium and hard). Throws std::invalid_argument for n outside 5..20 or for
// Level::guessing.
std::unique_ptr<Numora> gen_random(int n, Level level);
std::unique_ptr<Numora> gen_seeded(int n, std::uint64_t seed, Level level);

}  // namespace numora
