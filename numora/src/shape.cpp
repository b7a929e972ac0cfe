// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.hpp"

#include "combos.hpp"

namespace numora::detail {

namespace {

// Numbers the cells first, then walks each run from its head, so that run_cells and runs_of can
// refer to cells by index. Direction 0 steps along x and direction 1 along y.
template <typename IsCell, typename SumAt>
Shape build(int n, IsCell is_cell, SumAt sum_at) {
    Shape s;
    std::vector<int> index(static_cast<std::size_t>(n) * n, -1);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if (is_cell(x, y)) {
                index[x * n + y] = static_cast<int>(s.cells.size());
                s.cells.push_back({x, y});
            }
    // -1 stays wherever no run covers a cell in that direction.
    s.runs_of.assign(s.cells.size(), {-1, -1});
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            if (is_cell(x, y)) continue;
            for (int dir = 0; dir < 2; ++dir) {
                const long long sum = sum_at(x, y, dir);
                if (!sum) continue;
                Run r;
                r.sum = sum;
                // The cells of all runs lie end to end in run_cells, so a run is the len entries
                // from start on.
                r.start = static_cast<int>(s.run_cells.size());
                const int id = static_cast<int>(s.runs.size());
                for (int cx = x + (dir == 0), cy = y + (dir == 1); cx < n && cy < n && is_cell(cx, cy);
                     cx += dir == 0, cy += dir == 1) {
                    const int c = index[cx * n + cy];
                    s.run_cells.push_back(c);
                    s.runs_of[c][dir] = id;
                    ++r.len;
                }
                // The run is still stored when it cannot be filled, because its id is already in
                // runs_of and must match its place in runs.
                if (r.len == 0 || r.len > max_len || sum < 0 || sum > max_sum) s.hopeless = true;
                s.runs.push_back(r);
            }
        }
    return s;
}

}  // namespace

Shape shape_of(const Board& b) {
    const int n = static_cast<int>(b.size());
    // Squares past the end of a short row count as neither cell nor clue.
    auto is_cell = [&](int x, int y) { return y < static_cast<int>(b[x].size()) && is_number(b[x][y]); };
    return build(
        n, is_cell,
        [&](int x, int y, int dir) -> long long {
            if (y >= static_cast<int>(b[x].size())) return 0;
            const auto* k = std::get_if<Clue>(&b[x][y]);
            return k ? (dir == 0 ? k->h : k->v) : 0;
        });
}

Shape shape_of(const std::vector<std::vector<bool>>& white) {
    const int n = static_cast<int>(white.size());
    // Every black cell before a white one heads that run; its sum comes later.
    return build(
        n, [&](int x, int y) { return white[x][y]; },
        [&](int x, int y, int dir) -> long long {
            // The 1 is a placeholder: build skips a zero sum, and 1 is within range, so only a run
            // longer than max_len makes the shape hopeless.
            const int nx = x + (dir == 0), ny = y + (dir == 1);
            return nx < n && ny < n && white[nx][ny] ? 1 : 0;
        });
}

}  // namespace numora::detail
