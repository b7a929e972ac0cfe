// SPDX-License-Identifier: GPL-3.0-or-later
// Area sums: what the runs of a block of whole rows or columns add up to,
// against the runs the other way.
#include <algorithm>

#include "ladder_steps.hpp"

namespace numora::detail {

// Area sums on the block of lines a..b: rows (their across runs) or columns
// (their down runs). Every square of the block is on one of its own runs, so
// those make the block's total. The runs the other way that cross the block
// make that total plus the squares sticking out of it (`outside`); those
// wholly inside make it less the squares on the others (not `outside`).
template <class Emit>
bool Ladder::area_block(bool rows, int a, int b, bool outside, Emit& emit) {
    const int k = rows ? 1 : 0;    // the coordinate that names the lines
    const int dir = rows ? 1 : 0;  // the runs the other way: down ones for rows
    for (int v = a; v <= b; ++v)
        if (!whole_line_[k][v]) return false;
    emit.tech = Technique::area_sum;
    emit.changed = false;
    long long own = 0, cross = 0, placed = 0;
    std::vector<int>& own_runs = area_own_;
    std::vector<int>& cross_runs = area_cross_;
    own_runs.clear();
    cross_runs.clear();
    int unknown[2], n = 0;
    const auto take = [&](int c) {
        if (single(cand[c])) {
            placed += only_digit(cand[c]);
            return true;
        }
        if (n == 2) return false;
        unknown[n++] = c;
        return true;
    };
    ++stamp_;
    for (int v = a; v <= b; ++v)
        for (int c : on_line_[k][v]) {
            const int mine = shape.runs_of[c][1 - dir], r = shape.runs_of[c][dir];
            if (mark_[mine] != stamp_) {
                mark_[mine] = stamp_;
                own += shape.runs[mine].sum;
                own_runs.push_back(mine);
            }
            const bool inside = low_[r] >= a && high_[r] <= b;
            if (mark_[r] != stamp_) {
                mark_[r] = stamp_;
                // Outside: every crossing run counts, and only those leaving
                // have squares out. Inside: only those wholly inside count.
                if (outside || inside) cross += shape.runs[r].sum, cross_runs.push_back(r);
                if (outside && !inside) {
                    const Run& run = shape.runs[r];
                    for (int i = 0; i < run.len; ++i) {
                        const int x = shape.run_cells[run.start + i];
                        const int at = shape.cells[x][k];
                        if ((at < a || at > b) && !take(x)) return false;
                    }
                }
            }
            if (!outside && !inside && !take(c)) return false;
        }
    if (n == 0) return false;
    const long long rest = (outside ? cross - own : own - cross) - placed;
    const auto named = [&](std::vector<int>& runs, std::vector<RunId>& out) {
        std::vector<RunId> ids;
        for (int r : runs) ids.push_back(run_ref(r));
        // In reading order of their clues, as a player finds them.
        std::sort(ids.begin(), ids.end(), [](const RunId& a, const RunId& b) {
            return a.clue[1] != b.clue[1] ? a.clue[1] < b.clue[1] : a.clue[0] < b.clue[0];
        });
        out = std::move(ids);
    };
    const auto why = [&](Step& s, int cell, int other) {
        named(own_runs, s.area_own);
        named(cross_runs, s.area_crossing);
        // The square's run the other way: the one that leaves the block.
        s.runs.push_back(part(shape.runs_of[cell][dir], view(shape.runs_of[cell][dir])));
        s.area_rows = rows;
        s.area_first = a;
        s.area_last = b;
        s.area_outside = outside;
        s.area_total = static_cast<int>(own);
        s.area_cross = static_cast<int>(cross);
        s.area_placed = static_cast<int>(placed);
        s.rest_sum = static_cast<int>(rest);
        s.rest_length = n;
        if (other >= 0) s.squares.push_back(shape.cells[other]);
    };
    if (n == 1) {
        const Mask keep = valid_digit(rest) ? digit_bit(static_cast<int>(rest)) : 0;
        emit(unknown[0], keep, [&](Step& s) { why(s, unknown[0], -1); });
        return emit.changed;
    }
    const auto& r0 = shape.runs_of[unknown[0]];
    const auto& r1 = shape.runs_of[unknown[1]];
    const bool shared = r0[0] == r1[0] || r0[1] == r1[1];
    for (int i = 0; i < 2; ++i) {
        const int x = unknown[i], y = unknown[1 - i];
        Mask keep = 0;
        for (Mask m = cand[x]; m; m &= m - 1) {
            const int d = only_digit(m & -m);
            const long long p = rest - d;
            if (valid_digit(p) && (cand[y] & digit_bit(static_cast<int>(p))) && !(shared && p == d))
                keep |= digit_bit(d);
        }
        if (!emit(x, keep, [&](Step& s) { why(s, x, y); })) break;
    }
    return emit.changed;
}

// Finds the blocks worth a look by one sweep per first line: as the block
// grows a line at a time, it keeps count of the open squares sticking out
// and of those inside on runs that leave, and looks closer only where one or
// two are left; smallest blocks first.
template <class Emit>
bool Ladder::area(Emit& emit, bool first_only) {
    const int runs = static_cast<int>(shape.runs.size());
    std::vector<int> open(runs, 0), inner(runs, 0), seen(runs, -1);
    if (mark_.size() != shape.runs.size()) mark_.assign(shape.runs.size(), 0);
    for (int r = 0; r < runs; ++r) {
        const Run& run = shape.runs[r];
        for (int i = 0; i < run.len; ++i) open[r] += !single(cand[shape.run_cells[run.start + i]]);
    }
    struct Block {
        int size, a;
        bool rows, outside;
    };
    std::vector<Block> blocks;
    for (bool rows : {true, false}) {
        const int k = rows ? 1 : 0, dir = rows ? 1 : 0;  // the cross runs: down for rows
        for (int a = 0; a < lines_; ++a) {
            int out = 0, in = 0;
            const int sweep = (rows ? 0 : lines_) + a;
            for (int b = a; b < lines_ && whole_line_[k][b]; ++b) {
                for (int c : on_line_[k][b]) {
                    const int r = shape.runs_of[c][dir];
                    const int o = !single(cand[c]);
                    if (seen[r] != sweep) {
                        seen[r] = sweep;
                        inner[r] = 0;
                        out += open[r] - o;
                    } else {
                        out -= o;
                    }
                    inner[r] += o;
                    in += o;
                    if (high_[r] == b && low_[r] >= a) in -= inner[r];
                }
                if (out >= 1 && out <= 2) blocks.push_back({b - a + 1, a, rows, true});
                if (in >= 1 && in <= 2) blocks.push_back({b - a + 1, a, rows, false});
            }
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Block& x, const Block& y) { return x.size < y.size; });
    bool changed = false;
    for (const Block& bl : blocks) {
        if (area_block(bl.rows, bl.a, bl.a + bl.size - 1, bl.outside, emit)) changed = true;
        if (broken_ || (changed && first_only)) return changed;
    }
    return changed;
}

template bool Ladder::area(FastEmit&, bool);
template bool Ladder::area(LogEmit&, bool);

}  // namespace numora::detail
