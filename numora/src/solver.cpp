#include "numora/solver.hpp"

#include "engine.hpp"

namespace numora {

SolveResult count_solutions(const Board& puzzle, int limit, std::uint64_t node_limit) {
    detail::Engine engine(detail::shape_of(puzzle));
    detail::SearchOptions opt;
    opt.limit = limit < 1 ? 1 : limit;
    opt.node_limit = node_limit;
    const detail::SearchOutcome found = engine.search(opt);

    SolveResult r;
    r.count = found.count;
    r.decided = found.decided;
    if (found.count) {
        r.solution = puzzle;
        for (std::size_t c = 0; c < found.first.size(); ++c) {
            const Pos& p = engine.shape.cells[c];
            r.solution[p[0]][p[1]] = Number{found.first[c]};
        }
    }
    return r;
}

}  // namespace numora
