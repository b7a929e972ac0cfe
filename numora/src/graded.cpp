// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles made for a level: digits filled at random, then changed one at a
// time until the ladder, held to the level's techniques, solves the puzzle.
// Sound steps that reach every digit prove the solution unique, so no search
// is needed; the ladder's fixed point is also what steers the changes.
#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>

#include "fill.hpp"
#include "ladder.hpp"
#include "numora/deduce.hpp"

namespace numora {

namespace {

using namespace detail;

// Steering knobs per level (easy, medium, hard, expert), set by measurement
// (numora bench --levels).
constexpr int refills_per_layout = 3;
constexpr std::size_t tries_per_step[] = {6, 4, 4, 4};  // candidate changes judged by the ladder
constexpr int stall_steps[] = {15, 25, 25, 25};         // steps without progress before a random change
// Steps allowed per fill, per cell. Most fills that succeed do so within a
// fraction of this; the rest wander far longer, and a fresh fill is cheaper.
constexpr int steps_per_cell[] = {1, 1, 1, 1};
constexpr int polish_per_cell[] = {1, 1, 1, 1};  // polishing changes before steering, per cell
constexpr std::size_t tabu_length = 6;
// The smallest boards have one layout, one dense block where few fills work;
// judging is cheap there, so more changes are judged per step.
constexpr std::size_t small_board = 20;  // number cells
constexpr std::size_t tries_small = 12;
// How much a cell the easy technique places at once outweighs the
// combinations of the new sums (at most 12 x 12) when ranking changes.
constexpr double placed_weight = 200;
// Expert techniques join the steering once the hard ones leave at most this
// share (one in ...) of the cells open, or this many.
constexpr int expert_share = 8;
constexpr int expert_open = 12;
// An expert puzzle played step by step needs a hard or expert step for
// every so many of its squares, up to a most: one that needs a single one is
// an easier puzzle with one knot in it. Small boards have room for few.
constexpr int squares_per_expert_step = 32;
constexpr int expert_steps = 6;

double unit(Rng& rng) {
    return static_cast<double>(rng() >> 11) * 0x1p-53;
}

class GradedMaker {
public:
    GradedMaker(const Layout& white, Level level, Rng& rng)
        : ladder_(shape_of(white)), level_(level), rng_(rng) {
        // Steering judges thousands of candidate changes: chains with links
        // cost too much there, and puzzles that need none are still expert.
        ladder_.chain_links = 0;
        ladder_.long_links = 0;
    }

    const Shape& shape() const { return ladder_.shape; }

    bool make(Digits& sol) {
        Filler filler(ladder_.shape, rng_);
        const int cells = static_cast<int>(ladder_.shape.cells.size());
        for (int refill = 0; refill < refills_per_layout; ++refill) {
            if (!filler.fill(sol, 20L * cells + 1000)) continue;
            set_sums(sol);
            polish(sol, polish_per_cell[lv_] * cells);
            tabu_.clear();
            int open = cells, best = cells + 1, since = 0;
            for (int step = 0; step < steps_per_cell[lv_] * cells; ++step) {
                const Ladder::Outcome o = judge(open);
                if (o.solved && (level_ == Level::easy || o.level == level_) && hard_enough()) return true;
                // Too easy: unsettle a cell so the steering finds another way in.
                // Stalled: a change at random gets the steering off a plateau.
                if (open < best) best = open, since = 0;
                const bool unsettle = o.solved || ++since > stall_steps[lv_];
                if (unsettle) since = 0, best = cells + 1;
                std::vector<char> where(sol.size(), 0);
                for (std::size_t c = 0; c < sol.size(); ++c) where[c] = o.solved || !single(ladder_.cand[c]);
                if (!repair(sol, where, unsettle)) break;
            }
        }
        return false;
    }

private:
    struct Move {
        double score;
        int cell;
        int digit;
    };

    Ladder ladder_;
    Level level_;
    int lv_ = static_cast<int>(level_);
    Rng& rng_;
    std::vector<int> tabu_;  // cells changed lately: changing them back would cycle
    // Per run at the ladder's fixed point: the digits placed in it, and what
    // its combinations holding them leave for its open cells.
    std::vector<Mask> placed_, live_;

    // Expert steers as hard does, the whole-board techniques tried only
    // where hard ones leave few squares open: they cost far more, and a
    // puzzle far from solved gains little from them.
    Ladder::Outcome judge(int& open) {
        ladder_.reset();
        const bool expert = level_ == Level::expert;
        Ladder::Outcome o = ladder_.close(expert ? Level::hard : level_);
        if (expert && !o.solved && !o.broken &&
            ladder_.open_cells() <=
                std::max(expert_open, static_cast<int>(ladder_.cand.size()) / expert_share))
            o = ladder_.close(Level::expert);
        open = o.broken ? 1 << 20 : ladder_.open_cells();
        return o;
    }

    // Walked step by step as a hint gives them, from the clues alone.
    bool hard_enough() {
        if (level_ != Level::expert) return true;
        Ladder walker(ladder_.shape);
        walker.chain_links = 0;
        walker.long_links = 0;
        std::vector<Step> log;
        walker.walk(Level::expert, log);
        int hard = 0;
        for (const Step& s : log) hard += s.level >= Level::hard;
        const int cells = static_cast<int>(ladder_.shape.cells.size());
        return hard >= std::clamp(cells / squares_per_expert_step, 1, expert_steps);
    }

    // Open cells first, then the candidates left over, so that of two
    // changes placing as much the one narrowing more wins.
    // long long: Windows' long has 32 bits, too few for the broken mark.
    long long distance(const Ladder::Outcome& o) const {
        if (o.broken) return 1LL << 40;
        long long extra = 0;
        for (Mask m : ladder_.cand) extra += count(m) - 1;
        return static_cast<long long>(ladder_.open_cells()) * 4096 + extra;
    }

    static Mask live_union(const SumEntry& e, Mask placed) {
        Mask m = 0;
        for (int j = 0; j < e.count; ++j)
            if ((e.sets[j] & placed) == placed) m |= e.sets[j];
        return m;
    }

    void take_runs() {
        const Shape& s = ladder_.shape;
        placed_.assign(s.runs.size(), 0);
        live_.assign(s.runs.size(), 0);
        for (std::size_t r = 0; r < s.runs.size(); ++r) {
            const Run& run = s.runs[r];
            Mask placed = 0;
            for (int i = 0; i < run.len; ++i) {
                const Mask m = ladder_.cand[s.run_cells[run.start + i]];
                if (single(m)) placed |= m;
            }
            placed_[r] = placed;
            live_[r] = live_union(combos(run.sum, run.len), placed) & ~placed;
        }
    }

    // A look one step ahead, without the ladder: the open cells of the two
    // runs through `c` that the easy technique would place at once if `c`
    // held `d`, given the digits placed now; -1 when the new sums rule out
    // what is placed. take_runs() must have seen the ladder's fixed point.
    int gain(const Digits& sol, int c, int d) const {
        const Shape& s = ladder_.shape;
        const auto runs = s.runs_of[c];
        Mask now[2] = {all_digits, all_digits};
        for (int k = 0; k < 2; ++k) {
            const int r = runs[k];
            if (r < 0) continue;
            const Run& run = s.runs[r];
            now[k] = live_union(combos(run.sum - sol[c] + d, run.len), placed_[r]) & ~placed_[r];
            if (!now[k]) return -1;
        }
        int placed = 0;
        for (int k = 0; k < 2; ++k) {
            const int r = runs[k];
            if (r < 0) continue;
            const Run& run = s.runs[r];
            for (int i = 0; i < run.len; ++i) {
                const int x = s.run_cells[run.start + i];
                if (single(ladder_.cand[x]) || (x == c && k == 1)) continue;
                const int other = s.runs_of[x][1 - k];
                const Mask keep = now[k] & (x == c ? now[1 - k] : other >= 0 ? live_[other] : all_digits);
                if (!keep) return -1;
                placed += single(keep);
            }
        }
        return placed;
    }

    void set_sums(const Digits& sol) {
        Shape& s = ladder_.shape;
        for (Run& r : s.runs) {
            r.sum = 0;
            for (int i = 0; i < r.len; ++i) r.sum += sol[s.run_cells[r.start + i]];
        }
    }

    Mask run_digits(const Digits& sol, int run, int except) const {
        return detail::run_digits(ladder_.shape, sol, run, except);
    }

    void apply(Digits& sol, const Move& m) { set_digit(ladder_.shape, sol, m.cell, m.digit); }

    // Pushes sums towards those with few combinations, by changes one cell at
    // a time that do not add to the combinations of its two runs; the ladder
    // then starts from a puzzle much nearer to one it solves.
    void polish(Digits& sol, int rounds) {
        const Shape& s = ladder_.shape;
        const int cells = static_cast<int>(sol.size());
        for (int i = 0; i < rounds; ++i) {
            const int c = below(rng_, cells);
            const auto [h, v] = s.runs_of[c];
            const Mask taken = run_digits(sol, h, c) | run_digits(sol, v, c);
            int best = sol[c], best_score = 1 << 30;
            for (int d = 1; d <= 9; ++d) {
                if (d != sol[c] && (taken & digit_bit(d))) continue;
                int score = 1;
                for (int r : {h, v})
                    if (r >= 0) score *= combos(s.runs[r].sum - sol[c] + d, s.runs[r].len).count;
                if (score < best_score || (score == best_score && below(rng_, 2)))
                    best = d, best_score = score;
            }
            apply(sol, {0, c, best});
        }
    }

    // Ranks digit changes in the marked cells by how many cells they would
    // place at once, then by how few combinations the two new sums allow
    // (plus noise), and keeps the best of a few by how far from solved the
    // ladder leaves the puzzle after them. A puzzle the ladder found too easy
    // takes a change at random instead. The ladder must be at the fixed point
    // of the current digits.
    bool repair(Digits& sol, const std::vector<char>& where, bool unsettle) {
        const Shape& s = ladder_.shape;
        std::vector<Move> moves;
        if (!unsettle) take_runs();
        for (int c = 0; c < static_cast<int>(sol.size()); ++c) {
            if (!where[c] || std::find(tabu_.begin(), tabu_.end(), c) != tabu_.end()) continue;
            const auto [h, v] = s.runs_of[c];
            const Mask taken = run_digits(sol, h, c) | run_digits(sol, v, c);
            for (int d = 1; d <= 9; ++d) {
                if (d == sol[c] || (taken & digit_bit(d))) continue;
                double score = 1;
                for (int r : {h, v})
                    if (r >= 0) score *= combos(s.runs[r].sum - sol[c] + d, s.runs[r].len).count;
                if (!unsettle) score -= placed_weight * gain(sol, c, d);
                moves.push_back({unsettle ? unit(rng_) : score + 2 * unit(rng_), c, d});
            }
        }
        if (moves.empty()) return false;
        const std::size_t wanted = sol.size() < small_board ? tries_small : tries_per_step[lv_];
        const std::size_t tries = unsettle ? 1 : std::min(wanted, moves.size());
        std::partial_sort(moves.begin(), moves.begin() + tries, moves.end(),
                          [](const Move& a, const Move& b) { return a.score < b.score; });
        std::size_t best = 0;
        long long best_distance = -1;
        for (std::size_t i = 0; tries > 1 && i < tries; ++i) {
            const Move undo{0, moves[i].cell, sol[moves[i].cell]};
            apply(sol, moves[i]);
            int open = 0;
            const long long dist = distance(judge(open));
            apply(sol, undo);
            if (best_distance < 0 || dist < best_distance) best_distance = dist, best = i;
        }
        apply(sol, moves[best]);
        tabu_.push_back(moves[best].cell);
        if (tabu_.size() > tabu_length) tabu_.erase(tabu_.begin());
        return true;
    }
};

}  // namespace

std::unique_ptr<Numora> gen_seeded(int n, std::uint64_t seed, Level level) {
    if (n < 5 || n > 20) throw std::invalid_argument("size must be 5 to 20");
    if (level == Level::guessing) throw std::invalid_argument("no puzzles are made for guessing");
    // Another stream than the plain generator's for the same seed.
    Rng rng((seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(n)) ^
            (0xd1b54a32d192ed03ULL * (static_cast<std::uint64_t>(level) + 1)));
    for (;;) {
        const Layout white = make_layout(n, white_target(n), rng);
        if (white.empty()) continue;
        GradedMaker maker(white, level, rng);
        Digits sol;
        if (maker.make(sol)) return std::make_unique<Numora>(n, board_of(n, maker.shape(), sol));
    }
}

std::unique_ptr<Numora> gen_random(int n, Level level) {
    std::random_device dev;
    const std::uint64_t seed =
        (static_cast<std::uint64_t>(dev()) << 32) ^ dev() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return gen_seeded(n, seed, level);
}

}  // namespace numora
