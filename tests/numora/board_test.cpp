// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "numora/board.hpp"
#include "published.hpp"

using namespace numora;

namespace {

// Checks that a board, held as columns indexed [x][y], and its flat row-by-row sequence convert
// into each other, then checks the kind tests and texts of single cells. Small hand-made boards
// pin the order and side length, and the published boards repeat the round trip.
const Cell A = Number{7}, B = Clue{0, 0}, C = Blank{}, D = Clue{12, 3};

}  // namespace

TEST(Flatten, TwoByTwoIsReadRowByRow) {
    const Board board{{A, B}, {C, D}};  // column 0 = [A, B], column 1 = [C, D]
    // Walking the columns instead would give A, B, C, D, so mixed-up axes fail here.
    const std::vector<Cell> flat{A, C, B, D};
    EXPECT_EQ(flatten(board), flat);
    EXPECT_EQ(convert(flat), board);
}

TEST(Flatten, EmptyBoardAndEmptySequence) {
    EXPECT_TRUE(flatten(Board{}).empty());
    EXPECT_TRUE(convert({}).empty());
}

TEST(Convert, SideIsTheTruncatedRootAndTheRestIsDropped) {
    struct Case {
        std::size_t length;
        std::size_t side;
    };
    // Length 15 gives side 3: cells 0 to 8 are kept and 9 to 14 dropped.
    for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{8, 2}, Case{10, 3}, Case{15, 3}, Case{16, 4}}) {
        std::vector<Cell> flat;
        for (std::size_t i = 0; i < c.length; ++i) flat.push_back(Number{static_cast<Number>(i)});
        const Board b = convert(flat);
        ASSERT_EQ(b.size(), c.side) << c.length;
        for (std::size_t x = 0; x < c.side; ++x) {
            ASSERT_EQ(b[x].size(), c.side);
            // Row y starts at y * side, so with side 3, b[2][1] must hold 5.
            for (std::size_t y = 0; y < c.side; ++y)
                EXPECT_EQ(b[x][y], Cell{Number{static_cast<Number>(y * c.side + x)}}) << c.length;
        }
    }
}

TEST(Flatten, RoundTripsEveryPublishedBoard) {
    for (const Document& d : published()) {
        const std::vector<Cell> flat = flatten(d.board);
        ASSERT_EQ(flat.size(), d.board.size() * d.board.size());
        EXPECT_EQ(convert(flat), d.board);
        EXPECT_EQ(flatten(convert(flat)), flat);
    }
}

TEST(Cell, KindsAreTakenFromTheAlternativeNotTheValue) {
    EXPECT_TRUE(is_clue(Cell{Clue{0, 0}}));
    EXPECT_FALSE(is_blank(Cell{Clue{0, 0}}));
    EXPECT_TRUE(is_number(Cell{Number{0}}));
    EXPECT_FALSE(is_blank(Cell{Number{0}}));
    EXPECT_TRUE(is_blank(Cell{Blank{}}));
}

TEST(Cell, TextsShownAndSpoken) {
    // Indices count from 0 but the text counts from 1, in the same order.
    EXPECT_EQ(position_text(2, 3), "3 4");
    EXPECT_EQ(position_text(3, 2), "4 3");
    EXPECT_EQ(cell_text(Number{0}), "0");
    // This value does not fit in 32 bits.
    EXPECT_EQ(cell_text(Number{123456789012}), "123456789012");
    EXPECT_EQ(cell_text(Clue{12, 0}), "[12, 0]");
    EXPECT_EQ(cell_text(Blank{}), "");
}
