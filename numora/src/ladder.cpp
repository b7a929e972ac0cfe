// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>

#include "ladder_steps.hpp"

namespace numora::detail {

namespace {

constexpr Technique medium_techniques[] = {Technique::remaining_sum, Technique::only_square,
                                           Technique::pair_sum};
constexpr Technique hard_techniques[] = {Technique::crossing_combinations, Technique::subset,
                                         Technique::hidden_subset};

// The expert looks a walk takes one step at a time: more than any puzzle the
// game makes or publishes needs (43 at most).
constexpr int one_step_looks = 64;

// Sets larger than this share of a run are seldom seen by eye and add little.
constexpr int largest_subset = 4;

}  // namespace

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
    } else if (t == Technique::hidden_subset) {
        if (v.k < 3) return false;
        // Digits every combination holds must go somewhere in the run: when
        // only as many squares can take a set of them, those squares take
        // nothing else.
        const SumEntry& e = combos(run.sum, run.len);
        Mask must = all_digits;
        bool any = false;
        for (int j = 0; j < e.count; ++j)
            if ((e.sets[j] & v.used) == v.used) must &= e.sets[j], any = true;
        if (!any) return false;
        must &= ~v.used;
        const int top = std::min(largest_subset, v.k - 1);
        for (int size = 2; size <= top; ++size)
            for (Mask set = must; set; set = (set - 1) & must) {
                if (count(set) != size) continue;
                int where[max_len], n = 0;
                Mask reached = 0;
                for (int i = 0; i < v.k; ++i)
                    if (cand[v.open[i]] & set) where[n++] = v.open[i], reached |= cand[v.open[i]] & set;
                // A digit with nowhere to go is a contradiction, told elsewhere.
                if (n != size || reached != set) continue;
                for (int i = 0; i < n; ++i) {
                    const bool go = emit(where[i], set, [&](Step& s) {
                        s.runs.push_back(part(r, v));
                        s.digits = set;
                        for (int j = 0; j < n; ++j) s.squares.push_back(shape.cells[where[j]]);
                    });
                    if (!go) return true;
                }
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
                if (uses(t) && medium(r, v, emit, t)) out.level = std::max(out.level, Level::medium);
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
                if (uses(t) && hard(r, v, emit, t)) out.level = std::max(out.level, Level::hard);
            drain();
            continue;
        }
        if (top < Level::expert) break;
        // A run that cannot be made with a digit in a square: the chain with
        // no link, run by run as the others.
        if (!queue_[2].empty() && uses(Technique::chain)) {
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
        bool changed = uses(Technique::area_sum) && area(emit, false);
        for (int links = 1;
             uses(Technique::chain) && !changed && !broken_ && links <= std::min(chain_links, short_chain);
             ++links)
            changed = chains(links, emit, false);
        if (!changed && !broken_ && long_links > 0 && uses(Technique::long_chain))
            changed = long_chains(emit);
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
    // One set of runs waiting per medium and hard technique.
    static_assert(std::tuple_size_v<decltype(runs_waiting_)> ==
                  std::size(medium_techniques) + std::size(hard_techniques));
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
                changed = uses(medium_techniques[i]) && first_run(runs_waiting_[i], 1, [&](int r) {
                              return medium(r, view(r), emit, medium_techniques[i]);
                          });
        if (changed) {
            out.level = std::max(out.level, Level::medium);
            continue;
        }
        if (top >= Level::hard)
            for (std::size_t i = 0; i < std::size(hard_techniques) && !changed; ++i)
                changed = uses(hard_techniques[i]) &&
                          first_run(runs_waiting_[std::size(medium_techniques) + i], hard_cost,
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
            changed = uses(Technique::area_sum) && area(emit, first_only);
            for (int links = 0; uses(Technique::chain) && !changed && !stopped() &&
                                links <= std::min(chain_links, short_chain);
                 ++links)
                changed = chains(links, emit, first_only);
            if (!changed && !stopped() && long_links > 0 && uses(Technique::long_chain))
                changed = long_chains(emit, first_only);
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
