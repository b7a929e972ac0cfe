// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on the game's budget: boards split into parts no run joins,
// and a part with no solution found however many solutions the rest has.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "numora/runs.hpp"
#include "numora/solver.hpp"
#include "published.hpp"
#include "small_boards.hpp"

using namespace numora;

namespace {

struct Corner {
    std::vector<Number> across, down;  // its row sums, its column sums
};

// Side n filled with 3 x 3 tiles, each a 2 x 2 block of entry squares whose
// four sums are given (3: two solutions; 3 and 7 across, 4 and 6 down: one),
// `copies` of them at most; and, in the bottom right corner, a block with
// the given row and column sums when there is one.
Board blocks(int n, int copies, std::array<Number, 2> across, std::array<Number, 2> down,
             const std::optional<Corner>& corner) {
    Board b(n, Column(n, Blank{}));
    const int w = corner ? static_cast<int>(corner->down.size()) : 0;
    const int h = corner ? static_cast<int>(corner->across.size()) : 0;
    const int cx = n - 1 - w, cy = n - 1 - h;
    int placed = 0;
    for (int ty = 0; ty + 3 <= n; ty += 3)
        for (int tx = 0; tx + 3 <= n && placed < copies; tx += 3) {
            if (corner && tx + 3 > cx && ty + 3 > cy) continue;
            for (int i : {0, 1}) {
                b[tx + 1 + i][ty] = Clue{0, down[i]};
                b[tx][ty + 1 + i] = Clue{across[i], 0};
                b[tx + 1 + i][ty + 1] = b[tx + 1 + i][ty + 2] = Number{0};
            }
            ++placed;
        }
    if (corner) {
        for (int x = 0; x < w; ++x) b[cx + 1 + x][cy] = Clue{0, corner->down[x]};
        for (int y = 0; y < h; ++y) b[cx][cy + 1 + y] = Clue{corner->across[y], 0};
        for (int x = 1; x <= w; ++x)
            for (int y = 1; y <= h; ++y) b[cx + x][cy + y] = Number{0};
    }
    return b;
}

constexpr std::array<Number, 2> threes{3, 3};
// Rows 16 and 15 add up to 31, columns 11, 9 and 14 to 34: no digits fit,
// yet every square keeps at least four candidates.
const Corner unequal{{16, 15}, {11, 9, 14}};
// Rows and columns both add up to 63 and every run alone can be met, but no
// digits meet them all: only a search finds that out.
const Corner dead{{21, 21, 21}, {22, 19, 22}};

}  // namespace

TEST(SolverBound, ADeadCornerAmongManyTwoWayBlocksIsNone) {
    // A search over the whole board would try the corner again under each of
    // the 2^k ways to fill the blocks.
    for (const Corner& corner : {unequal, dead})
        for (int n : {19, 22, 50}) {
            const SolveResult r =
                count_solutions(blocks(n, n * n, threes, threes, corner), 2, game_node_limit);
            EXPECT_TRUE(r.decided) << n;
            EXPECT_EQ(r.count, 0) << n;
            EXPECT_TRUE(r.solution.empty()) << n;
            EXPECT_LT(r.nodes, game_node_limit / 4) << n;
        }
    // The dead corner alone takes a search; with sums that agree and a
    // solution (9 4 3 over 2 5 8) the corner is no longer dead.
    EXPECT_GT(count_solutions(blocks(4, 0, threes, threes, dead), 2).nodes, 0u);
    const SolveResult live = count_solutions(blocks(5, 0, threes, threes, Corner{{16, 15}, {11, 9, 11}}), 2);
    EXPECT_TRUE(live.decided);
    EXPECT_GE(live.count, 1);
}

TEST(SolverBound, IndependentBlocksMultiply) {
    struct Case {
        const char* what;
        int side, copies, limit;
        std::array<Number, 2> across, down;
        int count;
    };
    const std::vector<Case> cases{
        {"many two-way blocks", 50, 50 * 50, 2, threes, threes, 2},
        {"three two-way blocks, up to ten", 9, 3, 10, threes, threes, 8},
        {"four two-way blocks, up to ten", 9, 4, 10, threes, threes, 10},
        {"many one-way blocks", 50, 50 * 50, 2, {3, 7}, {4, 6}, 1},
    };
    for (const Case& c : cases) {
        const Board b = blocks(c.side, c.copies, c.across, c.down, std::nullopt);
        const SolveResult r = count_solutions(b, c.limit, game_node_limit);
        EXPECT_TRUE(r.decided) << c.what;
        EXPECT_EQ(r.count, c.count) << c.what;
        // The first solution is put together from every block's, and keeps
        // to the rules; a one-way block can only read 1 2 over 3 4.
        ASSERT_FALSE(r.solution.empty()) << c.what;
        const Check check = check_board(r.solution, nullptr);
        EXPECT_TRUE(check.wrong.empty()) << c.what;
        EXPECT_EQ(check.empty, 0) << c.what;
        if (c.count != 1) continue;
        for (int x = 0; x < c.side; ++x)
            for (int y = 0; y < c.side; ++y)
                if (is_number(b[x][y])) {
                    ASSERT_EQ(std::get<Number>(r.solution[x][y]), x % 3 + 2 * (y % 3) - 2) << c.what;
                }
    }
}

TEST(SolverBound, EveryPublishedPuzzleIsDecidedOnTheGamesBudget) {
    for (const Document& d : published()) {
        const SolveResult r = count_solutions(d.board, 2, game_node_limit);
        ASSERT_TRUE(r.decided);
        ASSERT_EQ(r.count, 1);
        ASSERT_EQ(r.solution, d.board);
        ASSERT_LT(r.nodes, game_node_limit / 10);
    }
}

TEST(SolverBound, ABudgetTooSmallLeavesTheCountUndecidedUnlessAPartHasNone) {
    // One part, open after propagation; two solutions are found only by search.
    const Board open = rows({{_, K(0, 15), K(0, 15), K(0, 15)},
                             {K(15, 0), N(0), N(0), N(0)},
                             {K(15, 0), N(0), N(0), N(0)},
                             {K(15, 0), N(0), N(0), N(0)}});
    const SolveResult starved = count_solutions(open, 2, 1);
    EXPECT_FALSE(starved.decided);
    EXPECT_LT(starved.count, 2);
    // The published puzzle that takes the most search, on a budget too small
    // for it, beside the dead corner: the corner is searched first and settles it.
    const Board* hardest = nullptr;
    std::uint64_t most = 0;
    for (const Document& d : published())
        if (const std::uint64_t nodes = count_solutions(d.board, 2).nodes; nodes > most)
            most = nodes, hardest = &d.board;
    ASSERT_NE(hardest, nullptr);
    const std::uint64_t budget = most / 2;
    ASSERT_FALSE(count_solutions(*hardest, 2, budget).decided);
    const int side = static_cast<int>(hardest->size());
    Board both = blocks(side + 4, 0, threes, threes, dead);
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) both[x][y] = (*hardest)[x][y];
    const SolveResult none = count_solutions(both, 2, budget);
    EXPECT_TRUE(none.decided);
    EXPECT_EQ(none.count, 0);
}

TEST(SolverBound, ADecidedAnswerIsTheSameOnAnyBudget) {
    const Board open = rows({{_, K(0, 15), K(0, 15), K(0, 15)},
                             {K(15, 0), N(0), N(0), N(0)},
                             {K(15, 0), N(0), N(0), N(0)},
                             {K(15, 0), N(0), N(0), N(0)}});
    // A generated puzzle with one across sum up by one and another down by
    // one: two solutions, the second found only when counting goes on after
    // the first, which a budget can cut short.
    const Board two = rows({{_, _, K(0, 17), K(0, 11), K(0, 18), _, _},
                            {_, K(7, 7), N(0), N(0), N(0), K(0, 34), _},
                            {K(28, 0), N(0), N(0), N(0), N(0), N(0), K(0, 20)},
                            {K(4, 0), N(0), N(0), K(23, 7), N(0), N(0), N(0)},
                            {K(7, 0), N(0), N(0), N(0), K(10, 16), N(0), N(0)},
                            {_, K(31, 0), N(0), N(0), N(0), N(0), N(0)},
                            {_, _, K(20, 0), N(0), N(0), N(0), _}});
    const std::vector<Board> boards{open, two, blocks(10, 6, threes, threes, dead), published()[1].board};
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const SolveResult full = count_solutions(boards[i], 2);
        ASSERT_TRUE(full.decided);
        for (std::uint64_t budget = 1; budget < full.nodes + 50; ++budget) {
            const SolveResult r = count_solutions(boards[i], 2, budget);
            if (r.decided)
                EXPECT_EQ(r.count, full.count) << "board " << i << ", budget " << budget;
            else
                EXPECT_LT(r.count, 2) << "board " << i << ", budget " << budget;
        }
    }
}
