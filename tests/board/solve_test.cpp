// SPDX-License-Identifier: GPL-3.0-or-later
// Solving by ear on a published puzzle: both runs of a square, their
// combinations, candidates, checks, warnings and hints, heard word for word
// after real key presses.
#include <gtest/gtest.h>

#include "../numora/published.hpp"
#include "entry_fixture.hpp"

namespace {

using entry_test::BoardScreen;

// The first published puzzle (12 x 12 with its padding), as a player meets
// it. Square [2, 1], heard as "3 2", is in across 7 in 2 (with [3, 1]) and
// down 16 in 5; its clue cell [1, 1] heads across 7 and down 23 in 3.
struct Solving : BoardScreen {
    void SetUp() override {
        open(std::make_shared<numora::Board>(emptied(published().front().board)));
    }
    std::vector<std::string> after(int keycode, int modifiers = wxMOD_NONE) {
        speech.clear();
        press(keycode, modifiers);
        return speech.lines;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(Solving, RunsAndCombinationsOfASquareAClueAndABlank) {
    go(2, 1);
    EXPECT_EQ(after('A'), Lines{"Across 7 in 2: empty, empty. 7 left in 2."});
    EXPECT_EQ(after('D'), Lines{"Down 16 in 5: empty, empty, empty, empty, empty. 16 left in 5."});
    EXPECT_EQ(after('C'), Lines{"Across 7 in 2: 1 6, or 2 5, or 3 4. Down 16 in 5: 1 2 3 4 6."});
    EXPECT_EQ(cursor(), (numora::Pos{2, 1})) << "hearing moves nothing";

    go(1, 1);
    EXPECT_EQ(after('A'), Lines{"Across 7 in 2: empty, empty. 7 left in 2."});
    EXPECT_EQ(after('D'), Lines{"Down 23 in 3: empty, empty, empty. 23 left in 3."});
    EXPECT_EQ(after('C'), Lines{"Across 7 in 2: 1 6, or 2 5, or 3 4. Down 23 in 3: 6 8 9."});
    go(5, 0);  // a clue with a down sum only
    EXPECT_EQ(after('A'), Lines{"No across run here."});
    EXPECT_EQ(after('C'), Lines{"Down 20 in 5: 6 combinations."});
    go(0, 0);
    EXPECT_EQ(after('D'), Lines{"No down run here."});
    EXPECT_EQ(after('C'), Lines{"No runs here."});

    // Placed digits narrow the runs; a wrong one is warned of once.
    go(2, 1);
    EXPECT_EQ(after('3'), (Lines{"three"}));
    EXPECT_EQ(after('A'), Lines{"Across 7 in 2: 3, empty. 4 left in 1."});
    EXPECT_EQ(after('C'), Lines{"Across 7 in 2: 3 4. Down 16 in 5: 1 2 3 4 6."});
    go(3, 1);
    EXPECT_EQ(after('3'), (Lines{"three", "Already in the across run."}));
    EXPECT_EQ(after('A'), Lines{"Across 7 in 2: 3, 3. Adds up to 6. 3 twice."});
    EXPECT_EQ(after('C'), Lines{"Across 7 in 2: none fits. Down 15 in 3: 3 4 8, or 3 5 7."});
    EXPECT_EQ(after('5'), (Lines{"five", "Across adds up to 8."}));
    EXPECT_EQ(after('4'), (Lines{"four"})) << "nothing when no rule is broken";
    EXPECT_EQ(after('A'), Lines{"Across 7 in 2: 3, 4. Adds up."});
}

TEST_F(Solving, CandidatesAreMarkedToggledHeardAndTakenByAPlacedDigit) {
    go(2, 1);
    EXPECT_EQ(after('M'), Lines{"Candidates 1 2 3 4 6."});
    EXPECT_EQ(after(WXK_LEFT), Lines{"2 2: Horizontal sum: 7, Vertical sum, 23"});
    EXPECT_EQ(after(WXK_RIGHT), Lines{"3 2, entry square: 0, candidates 1 2 3 4 6"});
    EXPECT_EQ(after('6', wxMOD_CONTROL), Lines{"Candidate 6 removed."});
    EXPECT_EQ(after('9', wxMOD_CONTROL), Lines{"Candidate 9 added."});
    EXPECT_EQ(win->game->marks.at({2, 1}), 0b100001111);

    // A digit in the across neighbour takes that digit from this square.
    go(3, 1);
    EXPECT_EQ(after('1', wxMOD_CONTROL), Lines{"Candidate 1 added."});
    EXPECT_EQ(after('4'), Lines{"four"});
    EXPECT_EQ(after(WXK_LEFT), Lines{"3 2, entry square: 0, candidates 1 2 3 9"});
    // A filled square keeps its marks silently; they belong to empty squares.
    EXPECT_EQ(after(WXK_RIGHT), Lines{"4 2, entry square: 4"});
    EXPECT_EQ(after('M'), Lines{"This square is filled."});
    EXPECT_EQ(after('2', wxMOD_CONTROL), Lines{"This square is filled."});
    go(1, 1);
    EXPECT_EQ(after('M'), Lines{"You can't mark this square."});
    EXPECT_EQ(after('2', wxMOD_CONTROL), Lines{"You can't mark this square."});

    // Every empty square at once: 69 entry squares, one of them filled.
    EXPECT_EQ(after('M', wxMOD_CONTROL), Lines{"Candidates marked in 68 squares."});
    EXPECT_EQ(win->game->marks.at({2, 1}), 0b000000100) << "across 7 with a 4 placed wants a 3";
}

TEST_F(Solving, KChecksAgainstTheOneSolution) {
    go(2, 1);
    EXPECT_EQ(after('K'), Lines{"No mistakes. 69 squares empty."});
    press('3');  // right
    go(3, 1);
    press('3');  // wrong: the solution has 4
    go(11, 1);
    press('2');  // wrong: the solution has 1
    EXPECT_EQ(after('K'), Lines{"2 mistakes: 4 2, 12 2."});
    go(3, 1);
    press('4');
    go(11, 1);
    press(WXK_BACK);
    EXPECT_EQ(after('K'), Lines{"No mistakes. 67 squares empty."});
}

// Rows adding up to 7 under columns adding up to 6: no digits fit, though
// the rules find nothing wrong with any one square.
struct Unsolvable : Solving {
    void SetUp() override {}
};

TEST_F(Unsolvable, KSaysWhenTheBoardHasNoSolution) {
    open(entry_test::board_from_rows({{".", "v3", "v3"}, {"h3", "0", "0"}, {"h4", "0", "0"}}));
    go(1, 1);
    EXPECT_EQ(after('K'), (Lines{"No mistakes. 4 squares empty.", "This board has no solution."}));
    EXPECT_EQ(after('2'), (Lines{"two"}));
    EXPECT_EQ(after('K'), (Lines{"No mistakes. 3 squares empty.", "This board has no solution."}));
}

TEST_F(Solving, HGoesToAWrongSquareFirstThenExplainsTheNextStep) {
    go(3, 1);
    press('3');  // wrong
    go(0, 0);
    EXPECT_EQ(after('H'), (Lines{"4 2, entry square: 3", "This square is wrong."}));
    EXPECT_EQ(cursor(), (numora::Pos{3, 1}));
    EXPECT_EQ(after('H'), (Lines{"4 2, entry square: 3", "This square is wrong."})) << "said again in place";
    press(WXK_BACK);
    go(0, 0);
    const Lines heard = after('H');
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard, (Lines{"7 2, entry square: 0",
                            "Must be 9: across 16 in 2 is 7 and 9, and down 17 in 2 is 8 and 9."}));
}

}  // namespace
