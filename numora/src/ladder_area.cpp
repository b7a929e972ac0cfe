// SPDX-License-Identifier: GPL-3.0-or-later
// Area sums: what the runs of a block of whole rows or columns add up to,
// against the runs the other way.
#include <algorithm>
#include <cmath>

#include "ladder_steps.hpp"

namespace numora::detail {

namespace {

// The digits square x may still hold when it and y are the block's last two
// open squares and must add up to `rest`: those whose partner y allows,
// and never one digit twice where the two share a run.
Mask pair_keep(Mask x, Mask y, long long rest, bool shared) {
    Mask keep = 0;
    for (Mask m = x; m; m &= m - 1) {
        const int d = only_digit(m & -m);
        const long long p = rest - d;
        if (valid_digit(p) && (y & digit_bit(static_cast<int>(p))) && !(shared && p == d)) keep |= digit_bit(d);
    }
    return keep;
}

}  // namespace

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
        const Mask keep = pair_keep(cand[x], cand[y], rest, shared);
        if (!emit(x, keep, [&](Step& s) { why(s, x, y); })) break;
    }
    return emit.changed;
}

// Finds the blocks worth a look by one sweep per first line: as the block
// grows a line at a time, it keeps count of the open squares sticking out
// and of those inside on runs that leave, and looks closer only where one or
// two are left; smallest blocks first. The sweep also keeps what area_block
// would add up for the block (the sums, the digits placed, which squares are
// open), so a block whose deduction changes nothing is passed over without
// adding it all up again: most are, and a large block is most of the board.
template <class Emit>
bool Ladder::area(Emit& emit, bool first_only) {
    const int runs = static_cast<int>(shape.runs.size());
    if (mark_.size() != shape.runs.size()) mark_.assign(shape.runs.size(), 0);
    // Per run: its open squares, the digits placed in it, and its open
    // squares' numbers and their squares, which give back one or two of them.
    std::vector<int> open(runs, 0), inner(runs, 0), seen(runs, -1);
    std::vector<long long> placed(runs, 0), inner_placed(runs, 0);
    std::vector<std::uint64_t> ids(runs, 0), squares(runs, 0), inner_ids(runs, 0), inner_squares(runs, 0);
    const auto digit = [&](int c) -> long long { return single(cand[c]) ? only_digit(cand[c]) : 0; };
    for (int r = 0; r < runs; ++r) {
        const Run& run = shape.runs[r];
        for (int i = 0; i < run.len; ++i) {
            const int c = shape.run_cells[run.start + i];
            const auto u = static_cast<std::uint64_t>(c);
            if (single(cand[c])) {
                placed[r] += digit(c);
            } else {
                ++open[r];
                ids[r] += u;
                squares[r] += u * u;
            }
        }
    }
    struct Block {
        int size, a;
        bool rows, outside;
        long long rest;  // what its open squares make, as area_block works it out
        int n;           // how many open squares
        std::uint64_t ids, squares;
    };
    std::vector<Block> blocks;
    for (bool rows : {true, false}) {
        const int k = rows ? 1 : 0, dir = rows ? 1 : 0;  // the cross runs: down for rows
        // The sums of each line's own runs (across runs for rows).
        std::vector<long long> own_sum(lines_, 0);
        for (int v = 0; v < lines_; ++v)
            for (int c : on_line_[k][v])
                if (const int mine = shape.runs_of[c][1 - dir];
                    mine >= 0 && shape.run_cells[shape.runs[mine].start] == c)
                    own_sum[v] += shape.runs[mine].sum;
        // Before each line: the open squares before it on the runs crossing
        // into it, which every block from that line has sticking out.
        std::vector<int> out_before(lines_ + 1, 0);
        for (int r = 0; r < runs; ++r) {
            if (shape.runs_of[shape.run_cells[shape.runs[r].start]][dir] != r) continue;  // the other way
            const Run& run = shape.runs[r];
            int open_so_far = 0;
            for (int i = 0; i < run.len; ++i) {
                const int c = shape.run_cells[run.start + i];
                if (i > 0) out_before[shape.cells[c][k]] += open_so_far;
                open_so_far += !single(cand[c]);
            }
        }
        for (int a = 0; a < lines_; ++a) {
            int out = 0, in = 0;
            int crossing_in = 0;  // open squares in the block on runs from before it: never fewer as it grows
            long long own = 0, cross_all = 0, cross_inside = 0, placed_out = 0, placed_in = 0;
            std::uint64_t ids_out = 0, squares_out = 0, ids_in = 0, squares_in = 0;
            const int sweep = (rows ? 0 : lines_) + a;
            for (int b = a; b < lines_ && whole_line_[k][b]; ++b) {
                own += own_sum[b];
                work += on_line_[k][b].size();
                for (int c : on_line_[k][b]) {
                    const int r = shape.runs_of[c][dir];
                    const int o = !single(cand[c]);
                    const auto u = static_cast<std::uint64_t>(c) * static_cast<std::uint64_t>(o);
                    if (seen[r] != sweep) {
                        seen[r] = sweep;
                        inner[r] = 0;
                        inner_placed[r] = 0;
                        inner_ids[r] = inner_squares[r] = 0;
                        out += open[r];
                        cross_all += shape.runs[r].sum;
                        placed_out += placed[r];
                        ids_out += ids[r];
                        squares_out += squares[r];
                    }
                    out -= o;
                    placed_out -= digit(c);
                    ids_out -= u;
                    squares_out -= u * u;
                    inner[r] += o;
                    inner_placed[r] += digit(c);
                    inner_ids[r] += u;
                    inner_squares[r] += u * u;
                    in += o;
                    if (low_[r] < a) crossing_in += o;
                    placed_in += digit(c);
                    ids_in += u;
                    squares_in += u * u;
                    if (high_[r] == b && low_[r] >= a) {
                        in -= inner[r];
                        placed_in -= inner_placed[r];
                        ids_in -= inner_ids[r];
                        squares_in -= inner_squares[r];
                        cross_inside += shape.runs[r].sum;
                    }
                }
                if (out >= 1 && out <= 2)
                    blocks.push_back(
                        {b - a + 1, a, rows, true, cross_all - own - placed_out, out, ids_out, squares_out});
                if (in >= 1 && in <= 2)
                    blocks.push_back(
                        {b - a + 1, a, rows, false, own - cross_inside - placed_in, in, ids_in, squares_in});
                // Past here a block from line a has more than two squares
                // sticking out and more than two inside on runs leaving it.
                if (out_before[a] > 2 && crossing_in > 2) break;
            }
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Block& x, const Block& y) { return x.size < y.size; });
    bool changed = false;
    for (const Block& bl : blocks) {
        // Until a block has changed the board, the sweep's totals hold.
        if (!changed && !area_changes(bl.rest, bl.n, bl.ids, bl.squares)) continue;
        for (int v = bl.a; v < bl.a + bl.size; ++v) work += on_line_[bl.rows ? 1 : 0][v].size();
        if (area_block(bl.rows, bl.a, bl.a + bl.size - 1, bl.outside, emit)) changed = true;
        if (broken_ || (changed && first_only)) return changed;
    }
    return changed;
}

// Whether area_block's deduction, from what the block's open squares make
// (`rest`) and which they are (their numbers' sum and sum of squares, which
// give one or two numbers back), takes any digit from them. True when in
// doubt: area_block then works it out in full.
bool Ladder::area_changes(long long rest, int n, std::uint64_t ids, std::uint64_t squares) const {
    const auto cells = static_cast<std::uint64_t>(cand.size());
    int u[2];
    if (n == 1) {
        if (ids >= cells) return true;
        u[0] = static_cast<int>(ids);
    } else {
        // (u0 - u1)^2 = 2 (u0^2 + u1^2) - (u0 + u1)^2
        const std::uint64_t gap2 = 2 * squares - ids * ids;
        auto gap = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(gap2)));
        while (gap * gap > gap2) --gap;
        while ((gap + 1) * (gap + 1) <= gap2) ++gap;
        if (gap * gap != gap2 || gap == 0 || gap > ids || (ids - gap) % 2 || (ids + gap) / 2 >= cells)
            return true;
        u[0] = static_cast<int>((ids - gap) / 2);
        u[1] = static_cast<int>((ids + gap) / 2);
    }
    for (int i = 0; i < n; ++i)
        if (single(cand[u[i]])) return true;
    if (n == 1) {
        const Mask keep = valid_digit(rest) ? digit_bit(static_cast<int>(rest)) : 0;
        return cand[u[0]] & ~keep;
    }
    const auto& r0 = shape.runs_of[u[0]];
    const auto& r1 = shape.runs_of[u[1]];
    const bool shared = r0[0] == r1[0] || r0[1] == r1[1];
    for (int i = 0; i < 2; ++i) {
        const int x = u[i], y = u[1 - i];
        if (cand[x] & ~pair_keep(cand[x], cand[y], rest, shared)) return true;
    }
    return false;
}

template bool Ladder::area(FastEmit&, bool);
template bool Ladder::area(LogEmit&, bool);

}  // namespace numora::detail
