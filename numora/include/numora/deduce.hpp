// SPDX-License-Identifier: GPL-3.0-or-later
// Solving as a person does: named techniques on candidate sets, easiest
// first, each step recorded with what it did and why. Grades puzzles and
// finds the next step for a hint.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "numora/board.hpp"
#include "numora/document.hpp"
#include "numora/puzzle.hpp"

namespace numora {

// Bit d-1 stands for digit d.
using DigitSet = std::uint16_t;

// The levels a puzzle is graded at: the hardest technique its solution needs.
enum class Level { easy, medium, hard, expert, guessing };

// The techniques, easiest first. Each step changes one square.
enum class Technique {
    // easy: the square's runs, each by its combinations that hold the digits
    // already placed in it (so the last open square of a run is its sum less
    // the others), and the digits already placed.
    run_combinations,
    // medium: what a run's open squares still have to make: the other open
    // squares make at least their smallest digits, at most their largest.
    remaining_sum,
    // medium: a digit every combination of the run has fits one square only.
    only_square,
    // medium: the run's two open squares make a known total, so a digit stays
    // only while its partner can go in the other square.
    pair_sum,
    // hard: combinations of the run that need a digit none of its open
    // squares can take are out.
    crossing_combinations,
    // hard: two to four open squares of a run that can hold only as many
    // digits between them keep those digits from the run's other squares.
    subset,
    // hard: two to four digits that every combination of the run has, which
    // only as many of its open squares can take, leave those squares no
    // other digit.
    hidden_subset,
    // expert: a block of whole rows (or columns) holds what its across (down)
    // runs add up to; the runs the other way that cross it add up to more, or
    // those inside it to less, and the difference is what the one or two
    // open squares sticking out of it (or left over inside it) make.
    area_sum,
    // expert: if this square held the digit, a run could not be made from
    // the digits its squares can take: one of its own at once, or another
    // after a short chain of runs each forcing a digit into one square.
    // Where no simpler step is left, a chain has no link or at least three:
    // a run fails only where it meets two supposed squares, and the shortest
    // loop of crossing runs passes four squares.
    chain,
    // expert: the same when no chain of three links does it: everything the
    // digit would force, followed at once, until a run cannot be made; told
    // by the fewest links it rests on. A link that only narrows a square is
    // used where forced squares alone find nothing.
    long_chain,
};

Level level_of(Technique t);
const char* name_of(Technique t);  // "run combinations", ...
const char* name_of(Level l);      // "easy", "medium", "hard", "expert", "guessing"

// A run named as the player finds it: by the clue square that heads it.
struct RunId {
    Pos clue{};
    bool across = true;
    int sum = 0;
    int length = 0;
    bool operator==(const RunId&) const = default;
};

// One run's part in a step's reason.
struct RunPart {
    RunId run;
    // The combinations the step went by, as digit sets (see Step).
    std::vector<DigitSet> combos;
    // Digits already placed in the run when the step was taken.
    DigitSet used = 0;
    bool operator==(const RunPart&) const = default;
};

struct Step {
    Technique technique = Technique::run_combinations;
    Level level = Level::easy;
    Pos at{};              // the square the step is about
    int placed = 0;        // the digit it places there; 0 when it only rules digits out
    DigitSet removed = 0;  // the digits it rules out there (for a placement, the others still open)
    DigitSet left = 0;     // the square's candidates after the step
    // The runs of the reason, the one it turns on first.
    //  run_combinations: the square's runs (one or two) with their
    //    combinations that hold the run's placed digits; a digit is out when
    //    none of a run's has it or when it is already in that run.
    //  remaining_sum: the run; combos empty.
    //  only_square: the run, its combinations that hold its placed digits
    //    (every one has `digits`).
    //  pair_sum: the run; combos empty.
    //  crossing_combinations: the run, the combinations still possible.
    //  subset: the run; combos empty.
    //  area_sum: the square's run that leaves the block (or crosses out of
    //    it); combos empty.
    //  chain, long_chain: the run of each link in turn, then the run that
    //    cannot be made; combos empty.
    //  hidden_subset: the run; combos empty.
    std::vector<RunPart> runs;
    int rest_sum = 0;     // remaining_sum, pair_sum: what the run's open squares make
    int rest_length = 0;  // ... and how many they are
    int others_low = 0;   // remaining_sum: the least and the most the other open
    int others_high = 0;  // squares (`squares`) can make
    //  only_square: the digit; pair_sum: the partners the other square cannot
    //  take; crossing_combinations: the digits no open square can take;
    //  subset: the digits the squares hold between them; hidden_subset: the
    //  digits the run needs that only `squares` can take.
    DigitSet digits = 0;
    //  remaining_sum: the run's other open squares; pair_sum: the other open
    //  square; subset: the squares holding `digits`; area_sum: the other open
    //  square that makes `rest_sum` with this one, if any; chain, long_chain:
    //  the square of each link in turn; hidden_subset: the squares that can
    //  take `digits`.
    std::vector<Pos> squares;
    //  chain, long_chain: the digits each link leaves its square, one where
    //  the link forces it.
    std::vector<DigitSet> values;
    //  chain, long_chain: what each square of the run that cannot be made
    //  could take then, in the run's order, leaving out this square.
    std::vector<DigitSet> takes;
    //  area_sum: the block of lines, rows (y) or columns (x), first to last,
    //  counted from 0; `rest_sum` is what this square (and `squares`) make.
    bool area_rows = true;
    int area_first = 0, area_last = 0;
    //  ... whether the squares stick out of the block (else they are inside
    //  it, on runs the other way that leave it); the block's own runs' total
    //  (across runs for rows); the other way's runs' total (through the block
    //  when outside, wholly inside it when not); and the digits already
    //  placed among the squares counted with this one.
    bool area_outside = false;
    int area_total = 0, area_cross = 0, area_placed = 0;
    //  ... the runs making area_total and area_cross, in reading order of
    //  their clues.
    std::vector<RunId> area_own, area_crossing;
    bool operator==(const Step&) const = default;
};

struct Grade {
    Level level = Level::easy;  // guessing when the ladder does not finish
    int steps = 0;
    std::vector<Step> log;
    bool decided = true;     // false when the work budget ran out first
    std::uint64_t work = 0;  // in the units of grade's work_limit
};

// Grades a puzzle as a player meets it (number cells are unknowns whatever
// they hold), in one walk of the ladder. work_limit bounds the work, counted
// as squares and runs looked over; a step looks again only at what the steps
// before it changed, so the work grows with the board, but for the expert
// techniques' looks over the whole of it (a board needing hundreds of expert
// steps has them taken several to a look; see Ladder::walk). 0 means no
// budget; past it the grade is undecided.
// `without`: techniques left out, a bit each (1u << Technique), to measure
// what each one adds; a puzzle that needs one is then graded guessing.
Grade grade(const Board& puzzle, std::uint64_t work_limit = 0, unsigned without = 0);

// The budget of numora grade: boards of side 100 tiled from generated
// puzzles take most of it (numora bench --grade), half a second or less; at
// side 200 the grade stops at it, undecided, within about as long.
inline constexpr std::uint64_t grade_work_limit = 20'000'000;

// The next step from the board as it stands: the player's digits taken as
// given, every empty (0) square starting from all nine digits. Nothing when
// the ladder finds no step, the board is full, a square holds a value outside
// 0..9, or the digits contradict the clues.
std::optional<Step> next_step(const Board& board);

// The same from the player's candidates: an empty square with candidates
// starts from them (the caller makes sure they hold the square's solution
// digit, else the step may be wrong). A square marked with one digit starts
// from all nine, since one digit reads as placed; a step that only rules
// digits out of it would change nothing the player sees, so it is passed over.
// Candidates of filled squares and of other cells are ignored.
std::optional<Step> next_step(const Board& board, const std::vector<Marked>& candidates);

// Unique, symmetric puzzles that the ladder solves with no guessing, needing
// that level's techniques and none harder (at least one step at the level for
// medium, hard and expert). Throws std::invalid_argument for n outside 5..20 or for
// Level::guessing.
std::unique_ptr<Numora> gen_random(int n, Level level);
std::unique_ptr<Numora> gen_seeded(int n, std::uint64_t seed, Level level);

}  // namespace numora
