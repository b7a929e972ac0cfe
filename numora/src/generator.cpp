// SPDX-License-Identifier: GPL-3.0-or-later
// New puzzles: a symmetric layout, digits filled at random, then digits
// changed one at a time until the solver proves the solution unique.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>

#include "engine.hpp"
#include "fill.hpp"
#include "layout.hpp"
#include "numora/puzzle.hpp"

namespace numora {

namespace {

using namespace detail;

// Steering knobs, set by measurement (numora bench).
constexpr int refills_per_layout = 4;
constexpr std::uint64_t quick_nodes = 20;       // to find a second solution while many cells are open
constexpr int prove_below = 10;                  // open cells at which a full check is worth it
constexpr std::uint64_t prove_nodes[] = {40, 1000};
constexpr std::size_t tries_per_step = 4;        // candidate changes judged by propagation
constexpr std::size_t tabu_length = 6;

double unit(Rng& rng) { return static_cast<double>(rng() >> 11) * 0x1p-53; }

class Maker {
public:
    Maker(int n, const Layout& white, Rng& rng) : n_(n), engine_(shape_of(white)), rng_(rng) {
        engine_.use_cache(14);
    }

    // Digits with one solution for this layout, or false when steering fails.
    bool make(Digits& sol) {
        Filler filler(engine_.shape, rng_);
        const int cells = static_cast<int>(engine_.shape.cells.size());
        for (int refill = 0; refill < refills_per_layout; ++refill) {
            if (!filler.fill(sol, 20L * cells + 1000)) continue;
            set_sums(sol);
            tabu_.clear();
            for (int step = 0; step < cells; ++step) {
                engine_.propagate_from_scratch();
                const int open = engine_.undecided();
                if (open == 0) return true;  // propagation alone leaves one digit per cell
                Digits other;
                const Verdict v = open > prove_below ? quick_other(sol, other) : find_other(sol, other);
                if (v == Verdict::unique) return true;
                // Change a cell where the second solution differs, so it stops
                // fitting; without one, a cell propagation leaves open.
                std::vector<char> where(sol.size(), 0);
                for (std::size_t c = 0; c < sol.size(); ++c)
                    where[c] = v == Verdict::other ? sol[c] != other[c] : !single(engine_.dom[c]);
                if (!repair(sol, where)) break;
            }
        }
        return false;
    }

    BoardPtr board(const Digits& sol) const { return board_of(n_, engine_.shape, sol); }

private:
    enum class Verdict { unique, other, unknown };

    struct Move {
        double score;
        int cell;
        int digit;
    };

    int n_;
    Engine engine_;
    Rng& rng_;
    std::vector<int> tabu_;  // cells changed lately: changing them back would cycle

    void set_sums(const Digits& sol) {
        Shape& s = engine_.shape;
        for (Run& r : s.runs) {
            r.sum = 0;
            for (int i = 0; i < r.len; ++i) r.sum += sol[s.run_cells[r.start + i]];
        }
    }

    // One search with the known digits tried last; the candidates must be at
    // the fixed point of the current sums.
    Verdict quick_other(const Digits& sol, Digits& other) {
        SearchOptions opt;
        opt.limit = 1;
        opt.known = &sol;
        opt.node_limit = quick_nodes;
        SearchOutcome o = engine_.search_here(opt);
        other = std::move(o.first);
        return o.count ? Verdict::other : o.decided ? Verdict::unique : Verdict::unknown;
    }

    // Tries each other digit of each open cell in turn, the rest keeping to
    // `sol` where it can, so a nearby second solution turns up within a few
    // nodes. A digit shown impossible narrows the candidates for the next tries.
    Verdict find_other(const Digits& sol, Digits& other) {
        std::vector<Mask> root = engine_.dom;
        for (std::uint64_t budget : prove_nodes) {
            bool unresolved = false;
            for (int c = 0; c < static_cast<int>(root.size()); ++c) {
                for (Mask alt = root[c] & ~digit_bit(sol[c]); alt; alt &= alt - 1) {
                    const Mask bit = alt & -alt;
                    if (!(root[c] & bit)) continue;
                    engine_.dom = root;
                    if (engine_.restrict(c, bit)) {
                        SearchOptions opt;
                        opt.limit = 1;
                        opt.prefer = &sol;
                        opt.node_limit = budget;
                        SearchOutcome o = engine_.search_here(opt);
                        if (o.count) {
                            other = std::move(o.first);
                            return Verdict::other;
                        }
                        if (!o.decided) {
                            unresolved = true;
                            continue;
                        }
                    }
                    engine_.dom = root;
                    if (!engine_.restrict(c, static_cast<Mask>(~bit))) return Verdict::unknown;
                    root = engine_.dom;
                }
            }
            if (!unresolved) return Verdict::unique;
        }
        engine_.dom = root;
        return Verdict::unknown;
    }

    Mask run_digits(const Digits& sol, int run, int except) const {
        return detail::run_digits(engine_.shape, sol, run, except);
    }

    void apply(Digits& sol, const Move& m) { set_digit(engine_.shape, sol, m.cell, m.digit); }

    // Ranks digit changes in the marked cells by how few digit sets the two
    // new sums allow (plus noise), then keeps the best few by how many cells
    // propagation leaves open after them.
    bool repair(Digits& sol, const std::vector<char>& where) {
        const Shape& s = engine_.shape;
        std::vector<Move> moves;
        for (int c = 0; c < static_cast<int>(sol.size()); ++c) {
            if (!where[c] || std::find(tabu_.begin(), tabu_.end(), c) != tabu_.end()) continue;
            const auto [h, v] = s.runs_of[c];
            const Mask taken = run_digits(sol, h, c) | run_digits(sol, v, c);
            for (int d = 1; d <= 9; ++d) {
                if (d == sol[c] || (taken & digit_bit(d))) continue;
                double score = 1;
                for (int r : {h, v})
                    if (r >= 0) score *= combos(s.runs[r].sum - sol[c] + d, s.runs[r].len).count;
                moves.push_back({score + 2 * unit(rng_), c, d});
            }
        }
        if (moves.empty()) return false;
        const std::size_t tries = std::min(tries_per_step, moves.size());
        std::partial_sort(moves.begin(), moves.begin() + tries, moves.end(),
                          [](const Move& a, const Move& b) { return a.score < b.score; });
        std::size_t best = 0;
        int best_open = -1;
        for (std::size_t i = 0; i < tries; ++i) {
            const Move undo{0, moves[i].cell, sol[moves[i].cell]};
            apply(sol, moves[i]);
            const int open = engine_.propagate_from_scratch() ? engine_.undecided() : 1 << 20;
            apply(sol, undo);
            if (best_open < 0 || open < best_open) best_open = open, best = i;
        }
        apply(sol, moves[best]);
        tabu_.push_back(moves[best].cell);
        if (tabu_.size() > tabu_length) tabu_.erase(tabu_.begin());
        return true;
    }
};

}  // namespace

std::unique_ptr<Numora> gen_seeded(int n, std::uint64_t seed) {
    if (n < 5 || n > 20) throw std::invalid_argument("size must be 5 to 20");
    Rng rng(seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(n));
    for (;;) {
        const Layout white = make_layout(n, white_target(n), rng);
        if (white.empty()) continue;
        Maker maker(n, white, rng);
        Digits sol;
        if (maker.make(sol)) return std::make_unique<Numora>(n, maker.board(sol));
    }
}

std::unique_ptr<Numora> gen_random(int n) {
    std::random_device dev;
    const std::uint64_t seed = (static_cast<std::uint64_t>(dev()) << 32) ^ dev() ^
                               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return gen_seeded(n, seed);
}

}  // namespace numora
