// SPDX-License-Identifier: GPL-3.0-or-later
#include "numora/solver.hpp"

#include <algorithm>

#include "engine.hpp"

namespace numora {

namespace {

using namespace detail;

struct Part {
    int found = 0;  // solutions found so far, at most the limit
    bool decided = false;
    std::vector<std::uint8_t> first;
};

// Every part has a solution and together they make at least `limit`.
bool enough(const std::vector<Part>& parts, int limit) {
    long long product = 1;
    for (const Part& p : parts) {
        if (!p.found) return false;
        product = std::min<long long>(product * p.found, limit);
    }
    return product >= limit;
}

}  // namespace

SolveResult count_solutions(const Board& puzzle, int limit, std::uint64_t node_limit) {
    limit = std::max(limit, 1);
    Engine engine(shape_of(puzzle));
    SolveResult r;
    std::vector<std::vector<int>> cells;
    if (!engine.propagate_from_scratch() || !engine.groups(cells)) return r;
    std::vector<Part> parts(cells.size());

    // One part with no solution settles the whole board, however hard the
    // others are. So every open part gets a small budget in turn, then all get
    // a larger one, and so on: a dead part is found at about the cost of
    // searching it alone, and repeating the cheap rounds costs at most a third
    // more than the last.
    std::uint64_t spent = 0;
    bool open = !enough(parts, limit);
    for (std::uint64_t round = 256; open; round = round < (std::uint64_t{1} << 60) ? round * 4 : 0) {
        open = false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            Part& p = parts[i];
            if (p.decided) continue;
            std::uint64_t budget = round;
            if (node_limit) {
                if (spent >= node_limit) break;
                budget = std::min(round ? round : node_limit, node_limit - spent);
            }
            SearchOutcome o = engine.count_group(cells[i], limit, budget);
            spent += o.nodes;
            if (o.count > p.found) p.found = o.count;
            if (p.first.empty() && o.count) p.first = std::move(o.first);
            p.decided = o.decided;
            if (p.decided && p.found == 0) {
                r.nodes = spent;
                return r;
            }
            if (enough(parts, limit)) break;
            open = open || !p.decided;
        }
        if (enough(parts, limit) || (node_limit && spent >= node_limit)) break;
    }

    r.nodes = spent;
    r.decided = std::all_of(parts.begin(), parts.end(), [](const Part& p) { return p.decided; }) ||
                enough(parts, limit);
    long long count = 1;
    for (const Part& p : parts) count = std::min<long long>(count * p.found, limit);
    r.count = static_cast<int>(count);
    if (r.count) {
        r.solution = puzzle;
        for (std::size_t c = 0; c < engine.dom.size(); ++c) {
            const Pos& at = engine.shape.cells[c];
            r.solution[at[0]][at[1]] = Number{only_digit(engine.dom[c])};
        }
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t k = 0; k < cells[i].size(); ++k) {
                const Pos& at = engine.shape.cells[cells[i][k]];
                r.solution[at[0]][at[1]] = Number{parts[i].first[k]};
            }
    }
    return r;
}

}  // namespace numora
