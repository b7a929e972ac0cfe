// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "numora/solver.hpp"
#include "published.hpp"
#include "small_boards.hpp"

using namespace numora;

// Runs the solver on the published puzzles, on one known to be ambiguous and on small boards made
// by hand. Each test passes a board to count_solutions and checks the count, the solution returned
// and whether the search was decided. Counting up to 2 is enough to tell none, one and several
// apart, so a count of 2 means at least two.
TEST(Solver, EveryPublishedPuzzleHasItsOneStoredSolution) {
    ASSERT_EQ(published().size(), 499u);
    for (const Document& d : published()) {
        const SolveResult r = count_solutions(emptied(d.board), 2);
        ASSERT_TRUE(r.decided);
        ASSERT_EQ(r.count, 1);
        EXPECT_EQ(r.solution, d.board);
    }
}

TEST(Solver, AmbiguousPublishedPuzzleHasMoreThanOne) {
    const std::vector<Document> docs = ambiguous();
    // Fatal, because docs[0] is read next and an empty list would make that undefined.
    ASSERT_EQ(docs.size(), 1u);
    const SolveResult r = count_solutions(emptied(docs[0].board), 2);
    EXPECT_TRUE(r.decided);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(count_solutions(docs[0].board, 1).count, 1);  // stops at the limit
}

TEST(Solver, NumberCellsAreUnknownsWhateverTheyHold) {
    const Document& d = published().front();
    Board scribbled = d.board;
    // Each number square gets 99, which no run could hold, so an entry taken as a given would
    // leave the board without a solution. Clues and blanks stay as they are.
    for (auto& col : scribbled)
        for (auto& c : col)
            if (is_number(c)) c = Number{99};
    EXPECT_EQ(count_solutions(scribbled).solution, d.board);
}

TEST(Solver, SmallBoards) {
    struct Case {
        const char* what;
        Board board;
        int count;
    };
    // The counts can be worked out by hand. Rows 3 and 8 make 11 but columns 4 and 6 make 10, so
    // nothing fits; rows 5 and 5 take both 1 4 over 3 2 and 3 2 over 1 4. A board without number
    // squares has one solution, the board itself.
    const std::vector<Case> cases{
        {"unique", square(0, 0, 0, 0), 1},
        {"sums no digits can make", rows({{_, K(0, 4), K(0, 6)}, {K(3, 0), N(0), N(0)}, {K(8, 0), N(0), N(0)}}), 0},
        {"swap both ways", rows({{_, K(0, 4), K(0, 6)}, {K(5, 0), N(0), N(0)}, {K(5, 0), N(0), N(0)}}), 2},
        {"sum with nothing after it", rows({{_, K(0, 4), K(0, 6)}, {K(3, 0), N(0), N(0)}, {K(7, 0), N(0), K(4, 0)}}),
         0},
        {"run longer than nine", rows({{_, K(0, 1), K(0, 2), K(0, 3), K(0, 4), K(0, 5), K(0, 6), K(0, 7), K(0, 8),
                                        K(0, 9), K(0, 1)},
                                       {K(46, 0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}}),
         0},
        {"sum above 45", rows({{_, K(0, 4), K(0, 6)}, {K(300, 0), N(0), N(0)}, {K(7, 0), N(0), N(0)}}), 0},
        {"one-cell runs", rows({{_, K(0, 4), K(0, 2)}, {K(3, 0), N(0), N(0)}, {K(3, 0), N(0), _}}), 1},
        {"no number cells", rows({{_, _}, {_, K(0, 0)}}), 1},
    };
    for (const Case& c : cases) {
        const SolveResult r = count_solutions(c.board, 2);
        EXPECT_TRUE(r.decided) << c.what;
        EXPECT_EQ(r.count, c.count) << c.what;
        // The solution is an empty board exactly when there is none.
        EXPECT_EQ(r.solution.empty(), c.count == 0) << c.what;
    }
    EXPECT_EQ(count_solutions(square(0, 0, 0, 0)).solution, square(1, 2, 3, 4));
}

TEST(Solver, NodeBudgetLeavesAHardCaseUndecided) {
    // Nine open cells in a 3 x 3 block of free digits: propagation alone
    // cannot finish, and one branch is not enough to find two solutions.
    const Board open = rows({{_, K(0, 15), K(0, 15), K(0, 15)},
                             {K(15, 0), N(0), N(0), N(0)},
                             {K(15, 0), N(0), N(0), N(0)},
                             {K(15, 0), N(0), N(0), N(0)}});
    EXPECT_FALSE(count_solutions(open, 2, 1).decided);
    // Without the tight budget the search gets to two solutions, such as 2 7 6 / 9 5 1 / 4 3 8 and
    // the same square with rows and columns swapped.
    const SolveResult full = count_solutions(open, 2);
    EXPECT_TRUE(full.decided);
    EXPECT_EQ(full.count, 2);
}
