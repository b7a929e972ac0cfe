#include "numora/deduce.hpp"

#include <algorithm>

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
        case Level::guessing:
            return "guessing";
    }
    return "?";
}

Grade grade(const Board& puzzle, std::uint64_t work_limit) {
    detail::Ladder ladder(detail::shape_of(puzzle));
    Grade g;
    // Each step looks the board over again from its start, so the work grows
    // with the steps times the squares: walked a few steps at a time, the
    // budget is checked between them (a walk picks up where the last stopped).
    // A step found by a harder technique has first tried the easier ones on
    // every run, and the hard ones cost several times more a run; the last
    // look, which finds nothing, tries them all.
    constexpr std::size_t chunk = 16;
    constexpr std::uint64_t hard_weight = 16;
    const std::uint64_t cells = ladder.shape.cells.size(), runs = ladder.shape.runs.size();
    const auto cost = [&](Level l) {
        return cells + (l >= Level::medium ? runs : 0) + (l >= Level::hard ? hard_weight * runs : 0) + 1;
    };
    Level level = Level::easy;
    for (;;) {
        const std::size_t before = g.log.size();
        const auto out = ladder.walk(Level::hard, g.log, chunk);
        const std::size_t taken = g.log.size() - before;
        if (taken) level = std::max(level, out.level);
        for (std::size_t i = before; i < g.log.size(); ++i) g.work += cost(g.log[i].level);
        if (taken < chunk) g.work += cost(Level::hard);
        if (taken < chunk || out.broken || out.solved) {
            g.level = out.solved ? level : Level::guessing;
            break;
        }
        if (work_limit && g.work > work_limit) {
            g.decided = false;
            g.level = Level::guessing;
            break;
        }
    }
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
    ladder.walk(Level::hard, log, 1);
    if (log.empty()) return std::nullopt;
    return log.front();
}

}  // namespace numora
