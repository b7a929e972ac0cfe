// SPDX-License-Identifier: GPL-3.0-or-later
#include "numora/deduce.hpp"

#include <algorithm>

#include "ladder.hpp"

namespace numora {

// The switch has no default; a value that matches no case falls through to guessing.
Level level_of(Technique t) {
    switch (t) {
        case Technique::run_combinations:
            return Level::easy;
        case Technique::remaining_sum:
        case Technique::only_square:
        case Technique::pair_sum:
            return Level::medium;
        case Technique::crossing_combinations:
        case Technique::subset:
        case Technique::hidden_subset:
            return Level::hard;
        case Technique::area_sum:
        case Technique::chain:
        case Technique::long_chain:
            return Level::expert;
    }
    return Level::guessing;
}

const char* name_of(Technique t) {
    switch (t) {
        case Technique::run_combinations:
            return "run combinations";
        case Technique::remaining_sum:
            return "remaining sum";
        case Technique::only_square:
            return "only square";
        case Technique::pair_sum:
            return "pair sum";
        case Technique::crossing_combinations:
            return "crossing combinations";
        case Technique::subset:
            return "subset";
        case Technique::hidden_subset:
            return "hidden subset";
        case Technique::area_sum:
            return "area sum";
        case Technique::chain:
            return "chain";
        case Technique::long_chain:
            return "long chain";
    }
    return "?";
}

const char* name_of(Level l) {
    switch (l) {
        case Level::easy:
            return "easy";
        case Level::medium:
            return "medium";
        case Level::hard:
            return "hard";
        case Level::expert:
            return "expert";
        case Level::guessing:
            return "guessing";
    }
    return "?";
}

// Walks the whole ladder once, up to expert, and reads the grade off the outcome; the log it fills
// gives the number of steps. The limits are set on the ladder before the walk starts.
Grade grade(const Board& puzzle, std::uint64_t work_limit, unsigned without) {
    detail::Ladder ladder(detail::shape_of(puzzle));
    ladder.without = without;
    ladder.work_limit = work_limit;
    Grade g;
    const detail::Ladder::Outcome out = ladder.walk(Level::expert, g.log);
    g.work = ladder.work;
    // An unsolved walk grades as guessing whether the techniques or the work ran out; `decided` is
    // false only in the second case.
    g.level = out.solved ? out.level : Level::guessing;
    g.decided = out.solved || !out.out_of_work;
    g.steps = static_cast<int>(g.log.size());
    return g;
}

std::optional<Step> next_step(const Board& board) {
    return next_step(board, {});
}

// Loads the board and the marks into a ladder, then walks it until a step turns up that is worth
// telling the player.
std::optional<Step> next_step(const Board& board, const std::vector<Marked>& candidates) {
    detail::Ladder ladder(detail::shape_of(board));
    // Maps a board position to its cell number in the ladder. It stays -1 for clues, blanks and
    // filled squares, so marks left on those are ignored below.
    std::vector<std::vector<int>> index(board.size());
    for (std::size_t x = 0; x < board.size(); ++x) index[x].assign(board[x].size(), -1);
    for (std::size_t c = 0; c < ladder.shape.cells.size(); ++c) {
        const Pos& p = ladder.shape.cells[c];
        const Number v = number_at(board, p);
        // Only 1..9 has a digit bit, so a typed 12 anywhere ends the search with no hint.
        if (v < 0 || v > 9) return std::nullopt;
        // A filled square becomes a square with one candidate, taken as it stands even if the
        // digit is wrong.
        if (v)
            ladder.cand[c] = detail::digit_bit(static_cast<int>(v));
        else
            index[p[0]][p[1]] = static_cast<int>(c);
    }
    // Squares the player has marked down to one digit. In `cand` a single digit is how a filled
    // square looks, so such a mark is only flagged here and the ladder keeps its own candidates
    // for the square.
    std::vector<char> pinned(ladder.shape.cells.size(), 0);
    for (const Marked& m : candidates) {
        if (m.at[0] < 0 || m.at[0] >= static_cast<int>(index.size()) || m.at[1] < 0 ||
            m.at[1] >= static_cast<int>(index[m.at[0]].size()))
            continue;
        const int c = index[m.at[0]][m.at[1]];
        const detail::Mask digits = m.digits & detail::all_digits;
        // A mark with no digits would leave the square nothing to hold, so it is passed over.
        if (c < 0 || !digits) continue;
        if (detail::single(digits))
            pinned[c] = 1;
        else
            ladder.cand[c] = digits;
    }
    std::vector<Step> log;
    // The same ladder and log serve every turn, and a turn that adds nothing to the log ends the
    // search.
    for (;;) {
        const std::size_t before = log.size();
        ladder.walk(Level::expert, log, 1);
        if (log.size() == before) return std::nullopt;
        const Step& s = log.back();
        // Ruling digits out of a pinned square tells the player nothing new. If a square is marked
        // with 4 alone, a step that takes 7 from it is skipped, while one that places a digit
        // there is returned.
        if (s.placed || !pinned[index[s.at[0]][s.at[1]]]) return s;
    }
}

}  // namespace numora
