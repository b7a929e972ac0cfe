// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "numora/deduce.hpp"
#include "numora/solver.hpp"

using namespace numora;

namespace {

// A plain propagation solver, kept apart from the ladder: each run allows the
// digits of its combinations that hold every digit already placed in it, less
// those digits; each square keeps what both its runs allow. No search.
bool propagation_solves(const Board& b) {
    // Only the clues and the places of the number cells are read from the board. The digits it
    // holds are never looked at, so a filled board does not give its answer away.
    const int n = static_cast<int>(b.size());
    struct Run {
        int sum;
        std::vector<int> cells;  // x * n + y
    };
    std::vector<Run> runs;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const auto* k = std::get_if<Clue>(&b[x][y]);
            if (!k) continue;
            for (int dir = 0; dir < 2; ++dir) {
                Run r{static_cast<int>(dir == 0 ? k->h : k->v), {}};
                for (int cx = x + (dir == 0), cy = y + (dir == 1); cx < n && cy < n && is_number(b[cx][cy]);
                     cx += dir == 0, cy += dir == 1)
                    r.cells.push_back(cx * n + cy);
                // A clue with no squares in this direction adds no run.
                if (!r.cells.empty()) runs.push_back(r);
            }
        }
    // Bit d - 1 stands for digit d, so 0x1ff is all nine digits still possible.
    std::vector<unsigned> cand(n * n, 0x1ff);
    // Clearing the lowest set bit leaves zero just when one digit remains; an empty mask is not
    // counted as settled.
    auto one = [](unsigned m) { return m && !(m & (m - 1)); };
    // Passes repeat until one changes nothing. This ends because a mask can only lose digits.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Run& r : runs) {
            unsigned placed = 0;
            for (int c : r.cells)
                if (one(cand[c])) placed |= cand[c];
            unsigned allowed = 0;
            // Tries all 512 sets of digits. For 4 in two squares only 1 and 3 fit, so allowed is
            // 0x5; once the 1 is placed, the other square is left with 0x4, the digit 3.
            for (unsigned set = 0; set < 512; ++set) {
                int sum = 0, len = 0;
                for (int d = 1; d <= 9; ++d)
                    if (set >> (d - 1) & 1) sum += d, ++len;
                if (sum == r.sum && len == static_cast<int>(r.cells.size()) && (set & placed) == placed)
                    allowed |= set;
            }
            for (int c : r.cells) {
                // A settled square is skipped, because taking away the placed digits would remove
                // its own.
                if (one(cand[c])) continue;
                const unsigned m = cand[c] & allowed & ~placed;
                if (m != cand[c]) cand[c] = m, changed = true;
            }
        }
    }
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if (is_number(b[x][y]) && !one(cand[x * n + y])) return false;
    return true;
}

}  // namespace

TEST(Graded, UniqueSymmetricAndGradedAtTheLevelAsked) {
    for (Level level : {Level::easy, Level::medium, Level::hard, Level::expert})
        for (int n : {7, 12, 20})
            for (std::uint64_t seed : {1, 2}) {
                SCOPED_TRACE(testing::Message() << name_of(level) << " size " << n << " seed " << seed);
                const auto p = gen_seeded(n, seed, level);
                const Board& b = *p->board;
                ASSERT_EQ(static_cast<int>(b.size()), n);
                // Row and column 0 are left out, as their partner n - 0 is off the board.
                for (int x = 1; x < n; ++x)
                    for (int y = 1; y < n; ++y) ASSERT_EQ(is_number(b[x][y]), is_number(b[n - x][n - y]));
                EXPECT_TRUE(p->solved());
                const SolveResult r = count_solutions(b, 2);
                EXPECT_EQ(r.count, 1);
                EXPECT_EQ(r.solution, b);
                const Grade g = grade(b);
                EXPECT_EQ(g.level, level);
                // A large expert puzzle is more than one hard knot.
                if (level == Level::expert && n == 20) {
                    int hard = 0;
                    // The comparison adds 0 or 1, so expert steps count as well as hard ones.
                    for (const Step& s : g.log) hard += s.level >= Level::hard;
                    EXPECT_GE(hard, 6);
                }
                // Checks the grade by independent code: propagation alone must finish the easy
                // puzzles and must stall on those of the other three levels.
                EXPECT_EQ(propagation_solves(b), level == Level::easy);
                if (n == 7) {
                    EXPECT_EQ(*gen_seeded(n, seed, level)->board, b);
                }
            }
}

TEST(Graded, RefusesBadSizesAndGuessing) {
    for (int n : {4, 21}) {
        EXPECT_THROW(gen_seeded(n, 1, Level::easy), std::invalid_argument);
        EXPECT_THROW(gen_random(n, Level::hard), std::invalid_argument);
    }
    // Size 8 is within range, so the level alone has to cause the refusal.
    EXPECT_THROW(gen_seeded(8, 1, Level::guessing), std::invalid_argument);
}
