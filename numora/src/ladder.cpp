// SPDX-License-Identifier: GPL-3.0-or-later
#include "ladder.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>

namespace numora::detail {

namespace {

bool valid_digit(long long d) {
    return d >= 1 && d <= 9;
}

// The digits of the run's combinations that hold every digit placed in it.
Mask live_union(const SumEntry& e, Mask used) {
    Mask m = 0;
    for (int j = 0; j < e.count; ++j)
        if ((e.sets[j] & used) == used) m |= e.sets[j];
    return m;
}

void live_sets(const SumEntry& e, Mask used, std::vector<DigitSet>& out) {
    for (int j = 0; j < e.count; ++j)
        if ((e.sets[j] & used) == used) out.push_back(e.sets[j]);
}

constexpr Technique medium_techniques[] = {Technique::remaining_sum, Technique::only_square,
                                           Technique::pair_sum};
constexpr Technique hard_techniques[] = {Technique::crossing_combinations, Technique::subset};

// A chain longer than this no longer fits in two spoken sentences.
constexpr int longest_chain = 3;

// The expert looks a walk takes one step at a time: more than any puzzle the
// game makes or publishes needs (43 at most).
constexpr int one_step_looks = 64;
static_assert(longest_chain >= 0);

// Sets larger than this share of a run are seldom seen by eye and add little.
constexpr int largest_subset = 4;

}  // namespace

// Applies at once, records nothing.
struct Ladder::FastEmit {
    Ladder& l;
    Technique tech = Technique::run_combinations;
    bool changed = false;

    template <class Why>
    bool operator()(int cell, Mask keep, const Why&) {
        if (l.cand[cell] & ~keep) {
            l.restrict(cell, keep);
            changed = true;
        }
        return !l.broken_;
    }
};

// Records each change as a step, then applies it alone: the next easy pass
// passes placed digits on, as a person would.
struct Ladder::LogEmit {
    Ladder& l;
    std::vector<Step>& log;
    std::size_t limit;
    Technique tech = Technique::run_combinations;
    bool changed = false;

    template <class Why>
    bool operator()(int cell, Mask keep, const Why& why) {
        const Mask before = l.cand[cell];
        const Mask removed = before & ~keep;
        if (!removed) return true;
        if (single(before) || !(before & keep)) {
            // A placed digit ruled out, or a square left with nothing.
            l.broken_ = true;
            return false;
        }
        Step s;
        s.technique = tech;
        s.level = level_of(tech);
        s.at = l.shape.cells[cell];
        s.removed = removed;
        s.left = before & keep;
        if (single(s.left)) s.placed = only_digit(s.left);
        why(s);
        log.push_back(std::move(s));
        l.cand[cell] = before & keep;
        if (single(l.cand[cell])) --l.open_;
        l.touched(cell);
        changed = true;
        return !(limit && log.size() >= limit);
    }
};

Ladder::Ladder(Shape s) : shape(std::move(s)) {
    const int runs = static_cast<int>(shape.runs.size());
    across_.resize(runs);
    for (int r = 0; r < runs; ++r) {
        const Run& run = shape.runs[r];
        across_[r] = run.len > 0 && shape.runs_of[shape.run_cells[run.start]][0] == r;
    }
    order_.resize(shape.cells.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::sort(order_.begin(), order_.end(), [&](int a, int b) {
        const Pos &p = shape.cells[a], &q = shape.cells[b];
        return p[1] != q[1] ? p[1] < q[1] : p[0] < q[0];
    });
    place_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) place_[order_[i]] = static_cast<int>(i);
    for (auto& q : queued_) q.assign(runs, 0);
    for (const Pos& p : shape.cells) lines_ = std::max({lines_, p[0] + 1, p[1] + 1});
    line_.assign(runs, 0);
    low_.assign(runs, 0);
    high_.assign(runs, 0);
    for (int r = 0; r < runs; ++r) {
        const Run& run = shape.runs[r];
        if (!run.len) continue;
        // Across runs lie on a row (y) and cross columns (x).
        const int along = across_[r] ? 0 : 1;
        const Pos& first = shape.cells[shape.run_cells[run.start]];
        const Pos& last = shape.cells[shape.run_cells[run.start + run.len - 1]];
        line_[r] = first[1 - along];
        low_[r] = first[along];
        high_[r] = last[along];
    }
    for (int k = 0; k < 2; ++k) {
        whole_line_[k].assign(lines_, 1);
        on_line_[k].assign(lines_, {});
    }
    for (int c : order_)
        for (int k = 0; k < 2; ++k) on_line_[k][shape.cells[c][k]].push_back(c);
    for (std::size_t c = 0; c < shape.cells.size(); ++c)
        if (shape.runs_of[c][0] < 0 || shape.runs_of[c][1] < 0)
            for (int k = 0; k < 2; ++k) whole_line_[k][shape.cells[c][k]] = 0;
    reset();
}

void Ladder::reset() {
    cand.assign(shape.cells.size(), all_digits);
}

void Ladder::Sweep::reset(int n) {
    marked_.assign(static_cast<std::size_t>(n), 1);
    ahead_.resize(static_cast<std::size_t>(n));
    std::iota(ahead_.begin(), ahead_.end(), 0);  // in order: a heap already
    later_.clear();
    at_ = std::numeric_limits<int>::max();
}

void Ladder::Sweep::mark(int place) {
    if (marked_[place]) return;
    marked_[place] = 1;
    if (place > at_) {
        ahead_.push_back(place);
        std::push_heap(ahead_.begin(), ahead_.end(), std::greater<>());
    } else {
        later_.push_back(place);
    }
}

void Ladder::Sweep::start() {
    for (int place : later_) {
        ahead_.push_back(place);
        std::push_heap(ahead_.begin(), ahead_.end(), std::greater<>());
    }
    later_.clear();
    at_ = -1;
}

int Ladder::Sweep::next() {
    while (!ahead_.empty()) {
        std::pop_heap(ahead_.begin(), ahead_.end(), std::greater<>());
        const int place = ahead_.back();
        ahead_.pop_back();
        if (!marked_[place]) continue;
        marked_[place] = 0;
        at_ = place;
        return place;
    }
    at_ = std::numeric_limits<int>::max();
    return -1;
}

// A square's candidates changed: the easy passes look at it again and, once
// it holds one digit, at every square of its runs (the digit leaves them);
// every harder technique looks at its runs again.
void Ladder::touched(int cell) {
    const bool placed = single(cand[cell]);
    for (Sweep& s : squares_) s.mark(place_[cell]);
    for (int r : shape.runs_of[cell]) {
        if (r < 0) continue;
        for (Sweep& s : runs_waiting_) s.mark(r);
        if (!placed) continue;
        const Run& run = shape.runs[r];
        for (int i = 0; i < run.len; ++i)
            for (Sweep& s : squares_) s.mark(place_[shape.run_cells[run.start + i]]);
    }
}

RunId Ladder::run_ref(int r) const {
    const Run& run = shape.runs[r];
    RunId ref;
    ref.across = across_[r];
    ref.sum = static_cast<int>(run.sum);
    ref.length = run.len;
    if (run.len) {
        const Pos& first = shape.cells[shape.run_cells[run.start]];
        ref.clue = {first[0] - ref.across, first[1] - !ref.across};
    }
    return ref;
}

Ladder::View Ladder::view(int r) const {
    View v;
    const Run& run = shape.runs[r];
    v.rest = run.sum;
    for (int i = 0; i < run.len; ++i) {
        const int c = shape.run_cells[run.start + i];
        const Mask m = cand[c];
        if (single(m)) {
            if (v.used & m) v.bad = true;
            v.used |= m;
            v.rest -= only_digit(m);
        } else {
            v.open[v.k++] = c;
        }
    }
    return v;
}

RunPart Ladder::part(int r, const View& v) const {
    RunPart p;
    p.run = run_ref(r);
    p.used = v.used;
    return p;
}

// What the clues and the placed digits allow at a glance: no run with a digit
// twice, with placed digits no combination holds, or full with the wrong sum.
bool Ladder::consistent() const {
    if (shape.hopeless) return false;
    for (Mask m : cand)
        if (!m) return false;
    for (int r = 0; r < static_cast<int>(shape.runs.size()); ++r) {
        const View v = view(r);
        const Run& run = shape.runs[r];
        if (v.bad || !combos(run.sum, run.len).subset_ok(v.used)) return false;
        if (v.k == 0 && v.rest != 0) return false;
    }
    return true;
}

bool Ladder::solved() const {
    if (open_ || broken_ || shape.hopeless) return false;
    for (int r = 0; r < static_cast<int>(shape.runs.size()); ++r) {
        const View v = view(r);
        if (v.bad || v.rest != 0) return false;
    }
    return true;
}

void Ladder::count_open() {
    open_ = 0;
    for (Mask m : cand) open_ += !single(m);
}

void Ladder::mark(int cell) {
    for (int r : shape.runs_of[cell]) {
        if (r < 0) continue;
        for (int q = 0; q < queues_; ++q)
            if (!queued_[q][r]) {
                queued_[q][r] = 1;
                queue_[q].push_back(r);
            }
    }
}

void Ladder::restrict(int cell, Mask keep) {
    const Mask m = cand[cell] & keep;
    if (m == cand[cell]) return;
    const bool was_open = !single(cand[cell]);
    cand[cell] = m;
    if (!m) {
        broken_ = true;
        return;
    }
    mark(cell);
    if (single(m)) {
        open_ -= was_open;
        stack_.push_back(cell);
    }
}

// A placed digit narrows both its runs: it leaves their other squares, and
// their combinations must hold it.
void Ladder::drain() {
    while (!stack_.empty() && !broken_) {
        const int c = stack_.back();
        stack_.pop_back();
        for (int r : shape.runs_of[c]) {
            if (r < 0) continue;
            const View v = view(r);
            if (v.bad || (v.k == 0 && v.rest != 0)) {
                broken_ = true;
                break;
            }
            const Run& run = shape.runs[r];
            const Mask allowed = live_union(combos(run.sum, run.len), v.used) & ~v.used;
            for (int i = 0; i < v.k; ++i) restrict(v.open[i], allowed);
        }
    }
    stack_.clear();
}

// Easy: each open square keeps the digits that some combination of each of
// its runs has, among those holding the digits already placed in the run,
// and that the run does not hold yet. With `placements_only`, only the
// squares this leaves with one digit.
template <class Emit>
bool Ladder::easy_pass(Emit& emit, bool placements_only) {
    emit.tech = Technique::run_combinations;
    emit.changed = false;
    Sweep& sweep = squares_[placements_only ? 0 : 1];
    sweep.start();
    for (int place; (place = sweep.next()) >= 0;) {
        if (out_of_work()) return true;
        if (!easy_square(order_[place], emit, placements_only)) return true;
    }
    return emit.changed;
}

template <class Emit>
bool Ladder::easy_square(int c, Emit& emit, bool placements_only) {
    if (single(cand[c])) return true;
    ++work;
    Mask keep = all_digits;
    View views[2];
    for (int dir = 0; dir < 2; ++dir) {
        const int r = shape.runs_of[c][dir];
        if (r < 0) continue;
        views[dir] = view(r);
        const SumEntry& e = combos(shape.runs[r].sum, shape.runs[r].len);
        keep &= live_union(e, views[dir].used) & ~views[dir].used;
    }
    if (placements_only && !single(cand[c] & keep)) return true;
    return emit(c, keep, [&](Step& s) {
        // The run whose combinations rule out more goes first.
        int score[2] = {-1, -1};
        for (int dir = 0; dir < 2; ++dir) {
            const int r = shape.runs_of[c][dir];
            if (r < 0) continue;
            const SumEntry& t = combos(shape.runs[r].sum, shape.runs[r].len);
            const Mask used = views[dir].used;
            score[dir] = count(s.removed & ~(live_union(t, used) & ~used)) * 16 - count(s.removed & used);
        }
        const int first = score[1] > score[0] ? 1 : 0;
        for (int dir : {first, 1 - first}) {
            const int r = shape.runs_of[c][dir];
            if (r < 0) continue;
            RunPart p = part(r, views[dir]);
            live_sets(combos(shape.runs[r].sum, shape.runs[r].len), views[dir].used, p.combos);
            s.runs.push_back(std::move(p));
        }
    });
}

template <class Emit>
bool Ladder::medium(int r, const View& v, Emit& emit, Technique t) {
    // The view may be older than the candidates (the fast mode takes one per
    // run for all three): its open squares then include some now placed,
    // which still add up to its rest, so every conclusion holds.
    emit.tech = t;
    emit.changed = false;
    if (v.k == 0) return false;
    const Run& run = shape.runs[r];
    if (t == Technique::remaining_sum) {
        if (v.k < 2) return false;
        // Each square needs the rest of the sum from the others, which make
        // at least the sum of their smallest digits and at most of their largest.
        int lo = 0, hi = 0;
        const auto bounds = [&] {
            lo = hi = 0;
            for (int i = 0; i < v.k; ++i) {
                lo += only_digit(cand[v.open[i]] & -cand[v.open[i]]);
                hi += std::bit_width(static_cast<unsigned>(cand[v.open[i]]));
            }
        };
        bounds();
        for (int i = 0; i < v.k; ++i) {
            const Mask m = cand[v.open[i]];
            const int others_lo = lo - only_digit(m & -m),
                      others_hi = hi - std::bit_width(static_cast<unsigned>(m));
            Mask keep = 0;
            for (int d = 1; d <= 9; ++d)
                if (v.rest - d >= others_lo && v.rest - d <= others_hi) keep |= digit_bit(d);
            const bool go = emit(v.open[i], keep, [&](Step& s) {
                s.runs.push_back(part(r, v));
                s.rest_sum = static_cast<int>(v.rest);
                s.rest_length = v.k;
                s.others_low = others_lo;
                s.others_high = others_hi;
                for (int j = 0; j < v.k; ++j)
                    if (j != i) s.squares.push_back(shape.cells[v.open[j]]);
            });
            if (!go) break;
            if (cand[v.open[i]] != m) bounds();
        }
    } else if (t == Technique::only_square) {
        const SumEntry& e = combos(run.sum, run.len);
        Mask must = all_digits;
        for (int j = 0; j < e.count; ++j)
            if ((e.sets[j] & v.used) == v.used) must &= e.sets[j];
        must &= ~v.used;
        if (!live_union(e, v.used)) must = 0;
        for (Mask m = must; m; m &= m - 1) {
            const Mask bit = m & -m;
            int where = -1, n = 0;
            for (int i = 0; i < v.k; ++i)
                if (cand[v.open[i]] & bit) where = v.open[i], ++n;
            if (n == 0) {
                // Nowhere to go: a contradiction, which emptying a square reports.
                emit(v.open[0], 0, [](Step&) {});
                break;
            }
            if (n > 1) continue;
            const bool go = emit(where, bit, [&](Step& s) {
                RunPart p = part(r, v);
                live_sets(e, v.used, p.combos);
                s.runs.push_back(std::move(p));
                s.digits = bit;
            });
            if (!go) break;
        }
    } else if (t == Technique::pair_sum) {
        if (v.k != 2) return false;
        for (int i = 0; i < 2; ++i) {
            const int a = v.open[i], b = v.open[1 - i];
            Mask keep = 0, partners = 0;
            for (Mask m = cand[a]; m; m &= m - 1) {
                const int d = only_digit(m & -m);
                const long long p = v.rest - d;
                if (valid_digit(p) && p != d && (cand[b] & digit_bit(static_cast<int>(p))))
                    keep |= digit_bit(d);
                else if (valid_digit(p))
                    partners |= digit_bit(static_cast<int>(p));
            }
            const bool go = emit(a, keep, [&](Step& s) {
                s.runs.push_back(part(r, v));
                s.rest_sum = static_cast<int>(v.rest);
                s.rest_length = 2;
                s.digits = partners;
                s.squares.push_back(shape.cells[b]);
            });
            if (!go) break;
        }
    }
    return emit.changed;
}

template <class Emit>
bool Ladder::hard(int r, const View& v, Emit& emit, Technique t) {
    emit.tech = t;
    emit.changed = false;
    if (v.k < 2) return false;
    const Run& run = shape.runs[r];
    if (t == Technique::crossing_combinations) {
        Mask takes = 0;
        for (int i = 0; i < v.k; ++i) takes |= cand[v.open[i]];
        const SumEntry& e = combos(run.sum, run.len);
        Mask allowed = 0, missing = 0;
        for (int j = 0; j < e.count; ++j) {
            const Mask set = e.sets[j];
            if ((set & v.used) != v.used) continue;
            const Mask lacking = set & ~v.used & ~takes;
            if (lacking)
                missing |= lacking;
            else
                allowed |= set;
        }
        if (!missing) return false;
        allowed &= ~v.used;
        for (int i = 0; i < v.k; ++i) {
            const bool go = emit(v.open[i], allowed, [&](Step& s) {
                RunPart p = part(r, v);
                for (int j = 0; j < e.count; ++j) {
                    const Mask set = e.sets[j];
                    if ((set & v.used) == v.used && !(set & ~v.used & ~takes)) p.combos.push_back(set);
                }
                s.runs.push_back(std::move(p));
                s.digits = missing;
            });
            if (!go) break;
        }
    } else if (t == Technique::subset) {
        if (v.k < 3) return false;
        const int top = std::min(largest_subset, v.k - 1);
        for (unsigned sub = 3; sub < (1u << v.k); ++sub) {
            const int size = std::popcount(sub);
            if (size < 2 || size > top) continue;
            Mask uni = 0;
            for (int i = 0; i < v.k; ++i)
                if (sub >> i & 1) uni |= cand[v.open[i]];
            if (count(uni) != size) continue;
            for (int i = 0; i < v.k; ++i) {
                if (sub >> i & 1) continue;
                const bool go = emit(v.open[i], static_cast<Mask>(~uni), [&](Step& s) {
                    s.runs.push_back(part(r, v));
                    s.digits = uni;
                    for (int j = 0; j < v.k; ++j)
                        if (sub >> j & 1) s.squares.push_back(shape.cells[v.open[j]]);
                });
                if (!go) return true;
            }
        }
    }
    return emit.changed;
}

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
            }
            const bool inside = low_[r] >= a && high_[r] <= b;
            if (mark_[r] != stamp_) {
                mark_[r] = stamp_;
                // Outside: every crossing run counts, and only those leaving
                // have squares out. Inside: only those wholly inside count.
                if (outside || inside) cross += shape.runs[r].sum;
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
    const auto why = [&](Step& s, int cell, int other) {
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
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& x, const Block& y) { return x.size < y.size; });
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
        Mask keep = 0;
        for (Mask m = cand[x]; m; m &= m - 1) {
            const int d = only_digit(m & -m);
            const long long p = rest - d;
            if (valid_digit(p) && (cand[y] & digit_bit(static_cast<int>(p))) && !(shared && p == d))
                keep |= digit_bit(d);
        }
        if (cand[x] & ~keep) return true;
    }
    return false;
}

bool Ladder::fill_run(int r, const std::vector<Mask>& cm, Mask* out) const {
    const Run& run = shape.runs[r];
    int open[max_len], index[max_len], k = 0;
    Mask used = 0;
    for (int i = 0; i < run.len; ++i) {
        const int c = shape.run_cells[run.start + i];
        const Mask m = cm[c];
        if (!m) return false;
        if (single(m)) {
            if (used & m) return false;
            used |= m;
            out[i] = m;
        } else {
            open[k] = c;
            index[k++] = i;
            out[i] = 0;
        }
    }
    const SumEntry& e = combos(run.sum, run.len);
    std::array<std::uint8_t, 512> target{}, f{}, g{};
    Mask reach = 0;
    bool any = false;
    for (int j = 0; j < e.count; ++j)
        if ((e.sets[j] & used) == used) {
            const Mask rest = e.sets[j] & ~used;
            target[rest] = 1;
            reach |= rest;
            any = true;
        }
    if (!any) return false;
    if (k == 0) return true;
    // Ways of filling the first i open squares with the digits of `mask`,
    // then back from the digit sets a combination leaves.
    f[0] = 1;
    for (unsigned mask = 0; mask < 512; ++mask) {
        if (!f[mask] || (mask & ~reach)) continue;
        const int i = count(static_cast<Mask>(mask));
        if (i >= k) continue;
        for (Mask d = cm[open[i]] & reach & ~mask; d; d &= d - 1) f[mask | (d & -d)] = 1;
    }
    for (int mask = 511; mask >= 0; --mask) {
        if (!f[mask]) continue;
        const int i = count(static_cast<Mask>(mask));
        if (i == k) {
            g[mask] = target[mask];
            continue;
        }
        for (Mask d = cm[open[i]] & reach & ~mask; d; d &= d - 1) {
            const Mask bit = d & -d;
            if (g[mask | bit]) {
                g[mask] = 1;
                out[index[i]] |= bit;
            }
        }
    }
    return g[0];
}

// Only the runs of the square just supposed can change: every other run
// forces what it forced before, so its links come down from the caller
// (`pending`). Each set of links is tried once, in the order found.
bool Ladder::refute(int cell, int links, const Link* pending, int pending_count, std::vector<Link>& path,
                    int& fails) {
    constexpr int most = 2 * max_len * (longest_chain + 1);
    Link next[most];
    int n = 0;
    for (int i = 0; i < pending_count; ++i)
        if (!single(trial_[pending[i].cell])) next[n++] = pending[i];
    Mask out[max_len];
    for (int r : shape.runs_of[cell]) {
        if (r < 0) continue;
        work += hard_cost;
        if (!fill_run(r, trial_, out)) {
            fails = r;
            return true;
        }
        if (!links) continue;
        const Run& run = shape.runs[r];
        for (int j = 0; j < run.len && n < most; ++j) {
            const int c = shape.run_cells[run.start + j];
            if (single(trial_[c]) || !single(out[j])) continue;
            bool seen = false;
            for (int i = 0; i < n && !seen; ++i) seen = next[i].cell == c;
            if (!seen) next[n++] = {c, only_digit(out[j]), r};
        }
    }
    for (int i = 0; links && i < n; ++i) {
        const Link& l = next[i];
        const Mask was = trial_[l.cell];
        trial_[l.cell] = digit_bit(l.digit);
        path.push_back(l);
        const bool found = refute(l.cell, links - 1, next + i + 1, n - i - 1, path, fails);
        trial_[l.cell] = was;
        if (found) return true;
        path.pop_back();
    }
    return false;
}

template <class Emit>
bool Ladder::chains(int links, Emit& emit, bool first_only) {
    emit.tech = Technique::chain;
    emit.changed = false;
    if (links == 0) {
        // No link: the square's own run cannot be made with the digit, which
        // one look at each run tells for all its squares and digits at once.
        Mask out[max_len];
        for (int c : order_) {
            for (int r : shape.runs_of[c]) {
                if (r < 0 || single(cand[c])) continue;
                work += hard_cost;
                if (!fill_run(r, cand, out)) {
                    emit(c, 0, [](Step&) {});
                    return true;
                }
                const Run& run = shape.runs[r];
                const int i = static_cast<int>(
                    std::find(shape.run_cells.begin() + run.start, shape.run_cells.begin() + run.start + run.len, c) -
                    (shape.run_cells.begin() + run.start));
                const bool go = emit(c, out[i], [&](Step& s) { s.runs.push_back(part(r, view(r))); });
                if (!go || broken_) return true;
                if (first_only && emit.changed) return true;
            }
        }
        return emit.changed;
    }
    trial_ = cand;
    std::vector<Link> path;
    for (int c : order_) {
        for (Mask m = cand[c]; m && !single(cand[c]); m &= m - 1) {
            const Mask bit = m & -m;
            if (!(cand[c] & bit)) continue;
            trial_[c] = bit;
            path.clear();
            int fails = -1;
            const bool found = refute(c, links, nullptr, 0, path, fails);
            trial_[c] = cand[c];
            if (!found) continue;
            const bool go = emit(c, static_cast<Mask>(all_digits & ~bit), [&](Step& s) {
                for (const Link& l : path) {
                    s.runs.push_back(part(l.run, view(l.run)));
                    s.squares.push_back(shape.cells[l.cell]);
                    s.values.push_back(l.digit);
                }
                s.runs.push_back(part(fails, view(fails)));
            });
            trial_[c] = cand[c];
            if (!go || broken_) return true;
            if (first_only) return true;
        }
    }
    return emit.changed;
}

Ladder::Outcome Ladder::close(Level top) {
    Outcome out;
    broken_ = !consistent();
    count_open();
    // The third queue, runs to fill exactly, only serves the expert level.
    queues_ = top >= Level::expert ? 3 : 2;
    for (int q = 0; q < 3; ++q) {
        queue_[q].clear();
        std::fill(queued_[q].begin(), queued_[q].end(), 0);
    }
    stack_.clear();
    if (broken_) {
        out.broken = true;
        return out;
    }
    for (int c = 0; c < static_cast<int>(cand.size()); ++c) {
        if (single(cand[c])) stack_.push_back(c);
        for (int r : shape.runs_of[c])
            if (r >= 0) restrict(c, combos(shape.runs[r].sum, shape.runs[r].len).any);
    }
    // Placed digits as given count like placed ones.
    drain();
    for (int q = 0; q < queues_; ++q) {
        queue_[q].resize(shape.runs.size());
        std::iota(queue_[q].begin(), queue_[q].end(), 0);
        std::fill(queued_[q].begin(), queued_[q].end(), 1);
    }
    FastEmit emit{*this};
    // Medium techniques run dry before each hard one is tried.
    while (!broken_ && open_ && top != Level::easy) {
        if (!queue_[0].empty()) {
            const int r = queue_[0].back();
            queue_[0].pop_back();
            queued_[0][r] = 0;
            const View v = view(r);
            for (Technique t : medium_techniques)
                if (medium(r, v, emit, t)) out.level = std::max(out.level, Level::medium);
            drain();
            continue;
        }
        if (top < Level::hard) break;
        if (!queue_[1].empty()) {
            const int r = queue_[1].back();
            queue_[1].pop_back();
            queued_[1][r] = 0;
            const View v = view(r);
            for (Technique t : hard_techniques)
                if (hard(r, v, emit, t)) out.level = std::max(out.level, Level::hard);
            drain();
            continue;
        }
        if (top < Level::expert) break;
        // A run that cannot be made with a digit in a square: the chain with
        // no link, run by run as the others.
        if (!queue_[2].empty()) {
            const int r = queue_[2].back();
            queue_[2].pop_back();
            queued_[2][r] = 0;
            Mask fit[max_len];
            const Run& run = shape.runs[r];
            if (!fill_run(r, cand, fit)) {
                broken_ = true;
                break;
            }
            for (int i = 0; i < run.len; ++i) {
                const int c = shape.run_cells[run.start + i];
                if (cand[c] & ~fit[i]) {
                    restrict(c, fit[i]);
                    out.level = Level::expert;
                }
            }
            drain();
            continue;
        }
        // Area sums and longer chains look at the whole board: only once the
        // others are dry.
        bool changed = area(emit, false);
        for (int links = 1; !changed && !broken_ && links <= std::min(chain_links, longest_chain); ++links)
            changed = chains(links, emit, false);
        if (!changed) break;
        out.level = Level::expert;
        drain();
    }
    out.broken = broken_;
    out.solved = solved();
    return out;
}

Ladder::Outcome Ladder::walk(Level top, std::vector<Step>& log, std::size_t limit) {
    Outcome out;
    broken_ = !consistent();
    count_open();
    LogEmit emit{*this, log, limit};
    const std::size_t start = log.size();
    const auto stopped = [&] { return broken_ || out_of_work() || (limit && log.size() - start >= limit); };
    emit.limit = limit ? start + limit : 0;
    const int runs = static_cast<int>(shape.runs.size());
    for (Sweep& s : squares_) s.reset(static_cast<int>(order_.size()));
    for (Sweep& s : runs_waiting_) s.reset(runs);
    int expert_looks = 0;
    // The runs in order, up to the first where `look` changes anything; those
    // it finds nothing in are not looked at again until a square of theirs
    // changes.
    const auto first_run = [&](Sweep& waiting, std::uint64_t cost, auto&& look) {
        waiting.start();
        for (int r; !out_of_work() && (r = waiting.next()) >= 0;) {
            work += cost;
            if (look(r)) return true;
        }
        return false;
    };
    while (!stopped() && open_) {
        // Placing comes before ruling out: it is what a player is after.
        if (easy_pass(emit, true) || easy_pass(emit, false)) continue;
        bool changed = false;
        if (top >= Level::medium)
            for (std::size_t i = 0; i < std::size(medium_techniques) && !changed; ++i)
                changed = first_run(runs_waiting_[i], 1,
                                    [&](int r) { return medium(r, view(r), emit, medium_techniques[i]); });
        if (changed) {
            out.level = std::max(out.level, Level::medium);
            continue;
        }
        if (top >= Level::hard)
            for (std::size_t i = 0; i < std::size(hard_techniques) && !changed; ++i)
                changed = first_run(runs_waiting_[std::size(medium_techniques) + i], hard_cost,
                                    [&](int r) { return hard(r, view(r), emit, hard_techniques[i]); });
        if (changed) {
            out.level = std::max(out.level, Level::hard);
            continue;
        }
        if (out_of_work()) break;
        // The shortest chain first: a longer one is harder to follow. These
        // look over the whole board, so only once the others are dry, and a
        // look takes the first step there is, as a hint does. Past
        // one_step_looks looks a whole walk (a grade) takes every step a look
        // finds, as close() does: the board ends the same whatever their
        // order, and a board that needs thousands of them is looked over a
        // few more times rather than once per step.
        if (top >= Level::expert) {
            const bool first_only = limit != 0 || expert_looks++ < one_step_looks;
            changed = area(emit, first_only);
            for (int links = 0; !changed && !stopped() && links <= std::min(chain_links, longest_chain); ++links)
                changed = chains(links, emit, first_only);
        }
        if (!changed) break;
        out.level = Level::expert;
    }
    out.broken = broken_;
    out.solved = solved();
    out.out_of_work = out_of_work();
    return out;
}

}  // namespace numora::detail
