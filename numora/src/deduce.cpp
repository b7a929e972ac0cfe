#include "numora/deduce.hpp"

#include "ladder.hpp"

namespace numora {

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
            return Level::hard;
        case Technique::area_sum:
        case Technique::chain:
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
        case Technique::area_sum:
            return "area sum";
        case Technique::chain:
            return "chain";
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

Grade grade(const Board& puzzle) {
    detail::Ladder ladder(detail::shape_of(puzzle));
    Grade g;
    const auto out = ladder.walk(Level::expert, g.log);
    g.level = out.solved ? out.level : Level::guessing;
    g.steps = static_cast<int>(g.log.size());
    return g;
}

std::optional<Step> next_step(const Board& board) {
    detail::Ladder ladder(detail::shape_of(board));
    for (std::size_t c = 0; c < ladder.shape.cells.size(); ++c) {
        const Pos& p = ladder.shape.cells[c];
        const Number v = std::get<Number>(board[p[0]][p[1]]);
        if (v < 0 || v > 9) return std::nullopt;
        if (v) ladder.cand[c] = detail::digit_bit(static_cast<int>(v));
    }
    std::vector<Step> log;
    ladder.walk(Level::expert, log, 1);
    if (log.empty()) return std::nullopt;
    return log.front();
}

}  // namespace numora
