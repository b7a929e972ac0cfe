// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "numora/puzzle.hpp"
#include "numora/solver.hpp"

using namespace numora;

namespace {

// Everything a published puzzle book promises about a puzzle and its digits.
void expect_well_formed(const Board& b, int n) {
    // The two fatal checks come first because the loops below index b[x][y] for x and y up to n. A
    // failure here leaves this helper only, and the calling test goes on.
    ASSERT_EQ(static_cast<int>(b.size()), n);
    ASSERT_TRUE(is_square(b));
    // Coordinates off the board count as not a number, so neighbours and run ends can be probed at
    // the edges without a separate bounds check.
    auto num = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n && is_number(b[x][y]); };
    int whites = 0;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            // A half turn pairs [x, y] with [n - x, n - y], and index 0 with itself, since n - 0
            // would fall off the board. With n = 5, [1, 2] pairs with [4, 3] and [0, 3] with [0,
            // 2].
            EXPECT_EQ(is_number(b[x][y]), is_number(b[n - x == n ? 0 : n - x][n - y == n ? 0 : n - y]))
                << "not symmetric at " << x << "," << y;
            if (num(x, y)) {
                ++whites;
                EXPECT_TRUE(x > 0 && y > 0) << "number cell in row or column 0";
                const Number d = std::get<Number>(b[x][y]);
                EXPECT_TRUE(d >= 1 && d <= 9);
                continue;
            }
            if (is_blank(b[x][y])) {
                // Together with the ban on numbers in row or column 0, this means each run starts
                // right after a clue, so the clue walk below covers them all.
                EXPECT_FALSE(num(x + 1, y) || num(x, y + 1)) << "blank cell heads a run at " << x << "," << y;
                continue;
            }
            const Clue k = std::get<Clue>(b[x][y]);
            EXPECT_TRUE(k.h || k.v) << "[0, 0] clue at " << x << "," << y;
            // Direction 0 walks along x against the clue's h, direction 1 along y against its v.
            for (int dir = 0; dir < 2; ++dir) {
                const int dx = dir == 0, dy = dir == 1;
                const Number sum = dir == 0 ? k.h : k.v;
                int len = 0;
                Number total = 0;
                unsigned seen = 0;
                for (int cx = x + dx, cy = y + dy; num(cx, cy); cx += dx, cy += dy, ++len) {
                    const Number d = std::get<Number>(b[cx][cy]);
                    EXPECT_FALSE(seen & (1u << d)) << "digit repeated in a run";
                    seen |= 1u << d;
                    total += d;
                }
                // A sum without squares and squares without a sum both fail: a zero sum stands for
                // no run that way.
                EXPECT_EQ(sum != 0, len != 0) << "sum and run disagree at " << x << "," << y;
                if (len) {
                    EXPECT_GE(len, 2);
                    EXPECT_LE(len, 9);
                    EXPECT_EQ(total, sum);
                }
            }
        }
    // Connected: a flood from one number cell reaches them all.
    std::vector<char> seen(n * n, 0);
    std::vector<std::pair<int, int>> todo;
    // Both loop conditions stop at the first number cell found, so the flood has a single start.
    for (int x = 0; x < n && todo.empty(); ++x)
        for (int y = 0; y < n && todo.empty(); ++y)
            if (num(x, y)) todo.push_back({x, y}), seen[x * n + y] = 1;
    int reached = 0;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        ++reached;
        // Cells are marked when pushed, not when popped, so none is queued twice and reached can
        // be compared with whites. The num test runs first and keeps the index into seen in range.
        for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (num(nx, ny) && !seen[nx * n + ny]) seen[nx * n + ny] = 1, todo.push_back({nx, ny});
    }
    EXPECT_EQ(reached, whites) << "number cells not connected";
}

// The vector is taken by value, so sorting leaves the caller's order alone. It must not be empty;
// with an even count the upper middle is taken, index 15 of 30.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

TEST(Generator, PuzzlesAreWellFormedUniqueAndFullEnough) {
    struct Case {
        int n;
        int seeds;
        double share;  // median share of number cells wanted
    };
    for (const Case& c : {Case{5, 30, 0.50}, Case{6, 30, 0.50}, Case{7, 20, 0.50}, Case{9, 20, 0.50},
                          Case{10, 30, 0.58}, Case{13, 10, 0.58}, Case{16, 8, 0.58}, Case{20, 8, 0.58}}) {
        std::vector<double> shares;
        for (int seed = 1; seed <= c.seeds; ++seed) {
            // Names size and seed in each failure below, those raised inside expect_well_formed
            // included, so the puzzle can be made again.
            SCOPED_TRACE(testing::Message() << "size " << c.n << " seed " << seed);
            const auto p = gen_seeded(c.n, static_cast<std::uint64_t>(seed));
            const Board& b = *p->board;
            expect_well_formed(b, c.n);
            EXPECT_TRUE(p->solved());
            // Asking for two solutions is enough to tell a unique puzzle from an ambiguous one.
            const SolveResult r = count_solutions(b, 2);
            EXPECT_TRUE(r.decided);
            EXPECT_EQ(r.count, 1);
            EXPECT_EQ(r.solution, b);
            int numbers = 0;
            for (const auto& col : b) numbers += static_cast<int>(std::count_if(col.begin(), col.end(), is_number));
            EXPECT_EQ(static_cast<int>(p->entry_squares.size()), numbers);
            // The share is of all n * n cells, clues and the top row and left column included:
            // 0.50 at size 5 takes 13 of 25.
            shares.push_back(static_cast<double>(numbers) / (c.n * c.n));
        }
        EXPECT_GE(median(shares), c.share) << "size " << c.n;
    }
}

TEST(Generator, SameSeedSamePuzzleOtherSeedOtherPuzzle) {
    for (int n : {5, 12, 20}) {
        // The boards themselves are compared, not the pointers, so clues and digits must both
        // repeat.
        EXPECT_EQ(*gen_seeded(n, 42)->board, *gen_seeded(n, 42)->board) << n;
        EXPECT_NE(*gen_seeded(n, 42)->board, *gen_seeded(n, 43)->board) << n;
    }
}

TEST(Generator, RandomPuzzlesDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        std::string text;
        // The separator keeps neighbouring texts apart: 1 then 23 must not read the same as 12
        // then 3.
        for (const Cell& c : flatten(*gen_random(8)->board)) text += cell_text(c) + ";";
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(Generator, RefusesSizesOutsideFiveToTwenty) {
    // 4 and 21 sit just outside the accepted range, so an off-by-one limit is caught.
    for (int n : {-1, 0, 4, 21, 100}) {
        EXPECT_THROW(gen_random(n), std::invalid_argument) << n;
        EXPECT_THROW(gen_seeded(n, 1), std::invalid_argument) << n;
    }
}
