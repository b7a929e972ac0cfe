// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "numora/puzzle.hpp"
#include "published.hpp"
#include "small_boards.hpp"

using namespace numora;

namespace {

// Copies the board into a new shared one, so a change made through the puzzle does not reach the
// test's own board. The size is taken from the board and so can't disagree with it.
std::unique_ptr<Numora> make(const Board& b) {
    return std::make_unique<Numora>(static_cast<int>(b.size()), std::make_shared<Board>(b));
}

}  // namespace

// Each case must be refused by the constructor itself, before any question of solving. The zero
// digits in many of the boards are no reason for refusal: the next test accepts them.
TEST(Numora, RefusesBoardsThatAreNotPlayable) {
    struct Case {
        const char* why;
        int n;
        Board board;
    };
    Board uneven = square(0, 0, 0, 0);
    // The last column loses a cell, leaving columns of 3, 3 and 2.
    uneven[2].pop_back();
    // K takes the horizontal sum first and the vertical sum second. The clues 4 and 6 above the
    // columns and 3 and 7 beside the rows recur here, with one thing put wrong in each layout.
    const std::vector<Case> cases{
        {"not square", 3, uneven},
        {"size differs from the board", 4, square(0, 0, 0, 0)},
        {"no cells at all", 0, Board{}},
        {"number cell in column 0", 3, rows({{_, K(0, 4), K(0, 6)}, {N(0), N(0), N(0)}, {K(7, 0), N(0), N(0)}})},
        {"run headed by a blank cell", 3, rows({{_, K(0, 4), K(0, 6)}, {_, N(0), N(0)}, {K(7, 0), N(0), N(0)}})},
        {"run headed by a clue without that sum", 3,
         rows({{_, K(0, 4), K(0, 6)}, {K(0, 3), N(0), N(0)}, {K(7, 0), N(0), N(0)}})},
        {"column with no sum above it", 3, rows({{_, K(0, 0), K(0, 6)}, {K(3, 0), N(0), N(0)}, {K(7, 0), N(0), N(0)}})},
        {"one-cell run with no sum", 3, rows({{_, K(0, 4), _}, {K(3, 0), N(0), N(0)}, {K(3, 0), N(0), _}})},
        {"horizontal sum before a clue", 3,
         rows({{K(5, 0), K(0, 4), K(0, 6)}, {K(3, 0), N(0), N(0)}, {K(7, 0), N(0), N(0)}})},
        {"vertical sum before a clue", 3,
         rows({{K(0, 5), K(0, 4), K(0, 6)}, {K(3, 0), N(0), N(0)}, {K(7, 0), N(0), N(0)}})},
        {"horizontal sum at the edge", 3, rows({{_, K(0, 4), K(9, 6)}, {K(3, 0), N(0), N(0)}, {K(7, 0), N(0), N(0)}})},
        {"vertical sum at the edge", 3, rows({{_, K(0, 4), K(0, 6)}, {K(3, 0), N(0), N(0)}, {K(7, 9), N(0), N(0)}})},
        {"negative number cell", 3, square(1, 2, 3, -4)},
        {"negative sum", 3, rows({{_, K(0, -4), K(0, 6)}, {K(3, 0), N(0), N(0)}, {K(7, 0), N(0), N(0)}})},
    };
    // Calls the constructor directly instead of make, since one case passes a size that differs
    // from its board.
    for (const Case& c : cases)
        EXPECT_THROW(Numora(c.n, std::make_shared<Board>(c.board)), std::invalid_argument) << c.why;
    EXPECT_THROW(Numora(3, nullptr), std::invalid_argument);
}

// What the player typed is no ground for refusal: numbers over 9 and repeats load, while the
// negative number in the test above does not.
TEST(Numora, AcceptsSavedBoardsWhateverTheEntries) {
    const std::vector<Board> boards{
        square(0, 0, 0, 0),
        square(1, 2, 3, 4),
        square(12345, 0, 9, 9),                                                   // typed numbers, repeats
        rows({{K(0, 0), K(0, 4), K(0, 6)}, {K(3, 0), N(0), N(0)}, {K(7, 0), N(0), N(0)}}),  // [0, 0] clue
        rows({{_, K(0, 4), K(0, 2)}, {K(3, 0), N(0), N(0)}, {K(3, 0), N(0), _}}),  // one-cell runs with sums
    };
    for (const Board& b : boards) {
        const auto p = make(b);
        // The values must come through unchanged, 12345 included.
        EXPECT_EQ(*p->board, b);
    }
}

TEST(Numora, EntrySquaresAreTheNumberCellsComparedByValue) {
    // Boards are written here row by row, but positions are column first: the 3 in the bottom row
    // is at [1, 2].
    const auto p = make(rows({{_, K(0, 4), K(0, 2)}, {K(3, 0), N(1), N(2)}, {K(3, 0), N(3), _}}));
    EXPECT_EQ(p->entry_squares.size(), 3u);
    for (const Pos& pos : {Pos{1, 1}, Pos{2, 1}, Pos{1, 2}}) EXPECT_TRUE(p->is_entry(pos[0], pos[1]));
    // One of each other kind: the blank among the squares, the blank corner, a row's clue and a
    // column's clue.
    for (const Pos& pos : {Pos{2, 2}, Pos{0, 0}, Pos{0, 1}, Pos{1, 0}}) EXPECT_FALSE(p->is_entry(pos[0], pos[1]));
}

TEST(Numora, SolvedJudgesTheRulesOnly) {
    struct Case {
        const char* what;
        Board board;
        bool solved;
    };
    // The repeated digit case isolates that rule: 2, 1 over 2, 5 gives rows 3 and 7 and columns 4
    // and 6, all as asked, so only the two 2s in the first column can fail it.
    const std::vector<Case> cases{
        {"right", square(1, 2, 3, 4), true},
        {"empty", square(0, 0, 0, 0), false},
        {"one square empty", square(1, 2, 3, 0), false},
        {"wrong sum", square(1, 2, 3, 5), false},
        {"sums right, digit repeated in a column", square(2, 1, 2, 5), false},
        {"number above 9", square(1, 2, 3, 14), false},
        {"one-cell runs", rows({{_, K(0, 4), K(0, 2)}, {K(3, 0), N(1), N(2)}, {K(3, 0), N(3), _}}), true},
        {"one-cell run wrong", rows({{_, K(0, 4), K(0, 2)}, {K(3, 0), N(2), N(1)}, {K(2, 0), N(2), _}}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(make(c.board)->solved(), c.solved) << c.what;
}

// The answer must not be kept from an earlier call: the board is first edited in place, then
// replaced by another.
TEST(Numora, SolvedLooksAtTheBoardHeldNow) {
    auto p = make(square(0, 0, 0, 0));
    EXPECT_FALSE(p->solved());
    (*p->board)[1][1] = Number{1};
    (*p->board)[2][1] = Number{2};
    (*p->board)[1][2] = Number{3};
    (*p->board)[2][2] = Number{4};
    EXPECT_TRUE(p->solved());
    // Swapping the lower digits keeps the rows at 3 and 7 but makes both columns 5 instead of 4
    // and 6.
    p->board = std::make_shared<Board>(square(1, 2, 4, 3));
    EXPECT_FALSE(p->solved());
}

TEST(Numora, PublishedPuzzlesLoadAndAreJudged) {
    std::vector<Document> docs = published();
    for (const Document& d : ambiguous()) docs.push_back(d);
    ASSERT_EQ(docs.size(), 500u);
    for (const Document& d : docs) {
        const int n = static_cast<int>(d.size[0]);
        const auto solved = std::make_unique<Numora>(n, std::make_shared<Board>(d.board));
        EXPECT_TRUE(solved->solved());
        const auto fresh = std::make_unique<Numora>(n, std::make_shared<Board>(emptied(d.board)));
        // The entry squares depend on which cells are number cells, not on their digits, so
        // emptying the board must leave them the same.
        EXPECT_EQ(fresh->entry_squares, solved->entry_squares);
        EXPECT_FALSE(fresh->solved());
        // One digit off breaks two sums.
        Board wrong = d.board;
        const Pos p = solved->entry_squares.front();
        Number& v = std::get<Number>(wrong[p[0]][p[1]]);
        // The changed digit stays within 1 to 9, a 9 going down to 8 and a 4 up to 5, so the board
        // can't fail merely for a number out of range.
        v = v == 9 ? 8 : v + 1;
        EXPECT_FALSE(Numora(n, std::make_shared<Board>(wrong)).solved());
    }
}
