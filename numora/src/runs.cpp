// SPDX-License-Identifier: GPL-3.0-or-later
#include "numora/runs.hpp"

#include <algorithm>
#include <limits>

#include "combos.hpp"

namespace numora {

namespace {

using detail::digit_bit;

// Uses the length of row x itself, so rows may differ in length; x must be tested before b[x] is
// touched.
bool inside(const Board& b, int x, int y) {
    return x >= 0 && y >= 0 && x < static_cast<int>(b.size()) && y < static_cast<int>(b[x].size());
}

// Null for a square off the board as well as for one that is not a number cell, so callers need a
// single test.
const Number* number_in(const Board& b, Pos p) {
    return inside(b, p[0], p[1]) ? std::get_if<Number>(&b[p[0]][p[1]]) : nullptr;
}

Number sum_of(const Clue& k, Dir d) {
    return d == Dir::across ? k.h : k.v;
}

bool is_digit(Number v) {
    return v >= 1 && v <= 9;
}

// Typed numbers have no upper bound, so a run of huge ones must not wrap
// round to the right sum.
Number add(Number a, Number b) {
    Number s;
    if (!__builtin_add_overflow(a, b, &s)) return s;
    // Overflow needs both terms to have the same sign, so the sign of b tells which end of the
    // range to stop at.
    return b > 0 ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::min();
}

// The run as it stands, leaving out the square at `skip` (a square's own
// entry says nothing about what else it could hold).
RunState state_of(const Board& b, const RunRef& r, const Pos* skip) {
    // Squares holding 5, 0, 5 and 12 give empty 1, placed_sum 22, out_of_range set, only the 5 in
    // placed, and 5 in repeated with 2 at the same index of times.
    RunState s;
    std::array<int, 10> seen{};
    for (const Pos& p : r.cells) {
        const Number* v = number_in(b, p);
        // The skipped square is not counted as empty either.
        if (!v || (skip && p == *skip)) continue;
        if (*v == 0) {
            ++s.empty;
            continue;
        }
        // Added before the range test, so placed_sum covers numbers that are not digits too.
        s.placed_sum = add(s.placed_sum, *v);
        if (!is_digit(*v)) {
            s.out_of_range = true;
            continue;
        }
        s.placed |= digit_bit(static_cast<int>(*v));
        ++seen[*v];
    }
    for (int d = 1; d <= 9; ++d)
        if (seen[d] > 1) {
            s.repeated.push_back(d);
            s.times.push_back(seen[d]);
        }
    return s;
}

std::vector<DigitSet> combinations_given(const RunRef& r, const RunState& s) {
    // placed holds one bit per digit however often it occurs, so a repeat has to be ruled out
    // here; the lookup by mask would not notice it.
    if (s.out_of_range || !s.repeated.empty()) return {};
    return combinations(r.sum, static_cast<int>(r.cells.size()), s.placed);
}

// Digits some combination still offers the run's empty squares.
DigitSet open_digits(const RunRef& r, const RunState& s) {
    // For a sum of 4 in two squares the only set is 1 and 3, so with 1 placed the result is just
    // 3.
    DigitSet any = 0;
    for (DigitSet set : combinations_given(r, s)) any |= set;
    return any & ~s.placed;
}

}  // namespace

std::optional<RunRef> run_at(const Board& b, Pos p, Dir d) {
    const int dx = d == Dir::across, dy = d == Dir::down;
    int x = p[0], y = p[1];
    // p may be a number cell or the clue itself. On a clue the walk back makes no step, and that
    // clue is taken as the head.
    if (!inside(b, x, y) || is_blank(b[x][y])) return std::nullopt;
    while (inside(b, x, y) && is_number(b[x][y])) x -= dx, y -= dy;
    if (!inside(b, x, y)) return std::nullopt;
    const Clue* k = std::get_if<Clue>(&b[x][y]);
    // A zero sum means the clue does not head a run this way, so the cells after it have no run in
    // direction d.
    if (!k || sum_of(*k, d) == 0) return std::nullopt;
    RunRef r{d, {x, y}, sum_of(*k, d), {}};
    for (x += dx, y += dy; inside(b, x, y) && is_number(b[x][y]); x += dx, y += dy) r.cells.push_back({x, y});
    return r;
}

RunState run_state(const Board& b, const RunRef& r) {
    return state_of(b, r, nullptr);
}

std::vector<DigitSet> combinations(Number sum, int len, DigitSet must_contain) {
    // Sums and lengths outside the table's range have no combinations and must not reach the
    // lookup.
    if (len < 1 || len > detail::max_len || sum < 0 || sum > detail::max_sum) return {};
    const detail::SumEntry& t = detail::combos(sum, len);
    std::vector<DigitSet> out;
    for (int i = 0; i < t.count; ++i)
        if ((t.sets[i] & must_contain) == must_contain) out.push_back(t.sets[i]);
    // Sets of one length read in order of their digit lists: the smallest
    // digit in which two differ decides.
    std::sort(out.begin(), out.end(), [](DigitSet a, DigitSet b) {
        // diff & -diff isolates the lowest differing bit, and the set holding it sorts first: 1 2
        // 6 comes before 1 3 5 because 2 is the smallest digit they do not share. Equal sets give
        // false, as std::sort requires.
        const unsigned diff = a ^ b;
        return diff && (a & diff & -diff);
    });
    return out;
}

std::vector<DigitSet> run_combinations(const Board& b, const RunRef& r) {
    return combinations_given(r, run_state(b, r));
}

DigitSet allowed_candidates(const Board& b, Pos p) {
    if (!number_in(b, p)) return 0;
    // Starts from all nine digits, so a direction without a run sets no limit. If across offers 1
    // and 3 and down offers 1 and 2, only 1 is left.
    DigitSet allowed = detail::all_digits;
    for (Dir d : {Dir::across, Dir::down})
        if (const std::optional<RunRef> r = run_at(b, p, d)) allowed &= open_digits(*r, state_of(b, *r, &p));
    return allowed;
}

// With a solution each filled square is compared with it; without one the squares are judged by
// the rules of their runs. Marks are gathered in a grid first, so a square at fault in both its
// runs is listed once.
Check check_board(const Board& b, const Board* solution) {
    Check c;
    c.by_solution = solution != nullptr;
    const int n = static_cast<int>(b.size());
    std::vector<std::vector<char>> wrong(n);
    for (int x = 0; x < n; ++x) wrong[x].assign(b[x].size(), 0);

    if (!solution) {
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < static_cast<int>(b[x].size()); ++y) {
                const auto* k = std::get_if<Clue>(&b[x][y]);
                if (!k) continue;
                for (Dir d : {Dir::across, Dir::down}) {
                    if (sum_of(*k, d) == 0) continue;
                    // Starting from a clue whose sum in this direction is nonzero, run_at always
                    // finds a run, so the result can be dereferenced.
                    const RunRef r = *run_at(b, {x, y}, d);
                    const RunState s = run_state(b, r);
                    // A wrong total counts only once the run is full, and then marks all its
                    // squares, as it does not show which one is at fault.
                    const bool bad_sum = s.empty == 0 && s.placed_sum != r.sum;
                    for (const Pos& p : r.cells) {
                        const Number v = number_at(b, p);
                        if (bad_sum || (is_digit(v) && std::count(s.repeated.begin(), s.repeated.end(), v)))
                            wrong[p[0]][p[1]] = 1;
                    }
                }
            }
    }
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < static_cast<int>(b[x].size()); ++y) {
            const Number* v = number_in(b, {x, y});
            if (!v) continue;
            if (*v == 0) {
                ++c.empty;
                continue;
            }
            if (solution) {
                const Number* want = number_in(*solution, {x, y});
                wrong[x][y] = !want || *want != *v;
            } else if (!is_digit(*v)) {
                // Repeats are tracked for digits 1 to 9 only, so other numbers are marked here.
                wrong[x][y] = 1;
            }
            if (wrong[x][y]) c.wrong.push_back({x, y});
        }
    return c;
}

// Returns the first problem found, in a fixed order: a repeat, a full run with the wrong sum, a
// run no combination fits, then a number that is not a digit. Within each kind, across goes before
// down.
Warning placement_warning(const Board& b, Pos p) {
    const Number* v = number_in(b, p);
    if (!v || *v == 0) return {};
    const std::optional<RunRef> across = run_at(b, p, Dir::across), down = run_at(b, p, Dir::down);
    if (is_digit(*v)) {
        for (const auto& [run, kind] :
             {std::pair{&across, Warning::repeat_across}, {&down, Warning::repeat_down}}) {
            if (!*run) continue;
            for (const Pos& q : (*run)->cells)
                if (q != p && *number_in(b, q) == *v) return {kind, 0, 0, 0, *v};
        }
    }
    for (const auto& [run, kind] : {std::pair{&across, Warning::sum_across}, {&down, Warning::sum_down}}) {
        if (!*run) continue;
        const RunState s = run_state(b, **run);
        if (s.empty == 0 && s.placed_sum != (*run)->sum) return {kind, s.placed_sum, 0, 0, *v};
    }
    // Warned as soon as the digit goes in, not once the run is full and the
    // sum comes out wrong.
    if (is_digit(*v)) {
        for (const auto& [run, kind] :
             {std::pair{&across, Warning::no_combination_across}, {&down, Warning::no_combination_down}}) {
            if (!*run) continue;
            const RunState s = run_state(b, **run);
            // Such a run has no combination whatever digit was just placed, so the warning would
            // not be about this square.
            if (s.out_of_range || !s.repeated.empty()) continue;
            // Placing 2 in a run of two squares with sum 4 is caught here while the other square
            // is still empty, since the only set is 1 and 3.
            if (combinations((*run)->sum, static_cast<int>((*run)->cells.size()), s.placed).empty())
                return {kind, (*run)->sum, static_cast<int>((*run)->cells.size()), s.placed, *v};
        }
        return {};
    }
    return {Warning::not_digit, 0, 0, 0, *v};
}

std::vector<Dir> runs_added_up(const Board& b, Pos p) {
    std::vector<Dir> done;
    if (!number_in(b, p)) return done;
    for (Dir d : {Dir::across, Dir::down}) {
        const std::optional<RunRef> r = run_at(b, p, d);
        if (!r) continue;
        const RunState s = run_state(b, *r);
        // The sum alone is not enough: 5 and 5 add up to 10 but break the rule against repeats.
        if (s.empty == 0 && s.repeated.empty() && !s.out_of_range && s.placed_sum == r->sum) done.push_back(d);
    }
    return done;
}

}  // namespace numora
