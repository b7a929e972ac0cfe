// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "entry_fixture.hpp"

namespace {

using entry_test::BoardScreen;
using numora::Pos;

// Drives one small board with key presses and checks the cursor, the spoken lines and the count of
// empty squares. SetUp opens the board afresh for each test; go then places the cursor, press
// sends a key, and the whole speech log is compared, so an extra line fails as well as a wrong
// one. Positions are zero-based [x, y] while speech counts from one: {1, 2} is heard as "2 3".
struct Navigation : BoardScreen {
    void SetUp() override { open(entry_test::four_by_four(), &entry_test::four_by_four_entries); }
};

constexpr int kNext = 'G', kPrev = 'F';

// The moves of one Walk chain: each key starts from where the one before it landed.
struct Move {
    int key;                               // Alt+G or Alt+F
    Pos lands_on;                          // the cursor afterwards
    std::optional<std::string> announced;  // none: the key does nothing at all
};

struct Walk {
    const char* name;
    Pos from;
    std::vector<Move> moves;
};

// Column order compares x first, then y, so the entry squares come as [1, 1], [1, 2], [2, 1], [3,
// 3]. The start need not be an entry square: forwards from [1, 3] the next in that order is [2,
// 1]. Neither end wraps round.
TEST_F(Navigation, AltGAndAltFWalkTheEntrySquaresInColumnOrder) {
    const Walk walks[] = {
        {"forwards to the end",
         {1, 1},
         {{kNext, {1, 2}, "2 3, entry square: 0"},
          {kNext, {2, 1}, "3 2, entry square: 0"},
          {kNext, {3, 3}, "4 4, entry square: 0"},
          {kNext, {3, 3}, std::nullopt}}},
        {"backwards to the start",
         {3, 3},
         {{kPrev, {2, 1}, "3 2, entry square: 0"},
          {kPrev, {1, 2}, "2 3, entry square: 0"},
          {kPrev, {1, 1}, "2 2, entry square: 0"},
          {kPrev, {1, 1}, std::nullopt}}},
        {"from the top-left cell",
         {0, 0},
         {{kPrev, {0, 0}, std::nullopt}, {kNext, {1, 1}, "2 2, entry square: 0"}}},
        {"from the last row of a column, forwards", {1, 3}, {{kNext, {2, 1}, "3 2, entry square: 0"}}},
        {"from the last row of a column, backwards", {1, 3}, {{kPrev, {1, 2}, "2 3, entry square: 0"}}},
        {"from a clue cell, backwards", {3, 1}, {{kPrev, {2, 1}, "3 2, entry square: 0"}}},
        {"from a fixed number cell, forwards", {3, 0}, {{kNext, {3, 3}, "4 4, entry square: 0"}}},
        {"from the bottom-right cell", {3, 3}, {{kNext, {3, 3}, std::nullopt}}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        go(walk.from[0], walk.from[1]);
        for (const Move& move : walk.moves) {
            press(move.key, wxMOD_ALT);
            EXPECT_EQ(cursor(), move.lands_on);
            // At the ends an unmoved cursor is not enough: repeating the square aloud would fail
            // too.
            if (move.announced)
                EXPECT_EQ(speech.lines, std::vector<std::string>{*move.announced});
            else
                EXPECT_TRUE(speech.lines.empty()) << speech.last();
            speech.clear();
        }
    }
}

TEST_F(Navigation, AFilledEntrySquareIsATargetToo) {
    go(1, 2);
    press('6');
    go(1, 1);
    press(kNext, wxMOD_ALT);
    EXPECT_EQ(cursor(), (Pos{1, 2}));
    EXPECT_EQ(speech.lines, std::vector<std::string>{"2 3, entry square: 6"});
}

// N after each step; the fixed 0 at [0, 3] never counts.
TEST_F(Navigation, NCountsTheEmptyEntrySquares) {
    struct Step {
        Pos at;
        int key;
        std::vector<std::string> heard;  // the step's own words, then the count
    };
    // The board carries over from step to step, so the counts run 4, 3, 4, 3, 2, 1, 0. A digit
    // that draws a warning still fills its square, and the last count would be 1 if the fixed 0
    // were included.
    const Step steps[] = {
        {{1, 1}, 0, {"There are 4 empty squares."}},
        {{1, 2}, '6', {"six", "Down 3 in 2 has no combination with 6.", "There are 3 empty squares."}},
        {{1, 2}, WXK_BACK, {"cleared.", "There are 4 empty squares."}},
        {{1, 1}, '9', {"nine", "Across 4 in 2 has no combination with 9.", "There are 3 empty squares."}},
        {{2, 1}, '9', {"nine", "Already in the across run.", "There are 2 empty squares."}},
        {{1, 2}, '9', {"nine", "Already in the down run.", "There is 1 empty square."}},
        {{3, 3}, '9', {"nine", "Down adds up to 9.", "There are 0 empty squares."}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message()
                     << "at [" << step.at[0] << ", " << step.at[1] << "] key " << step.key);
        go(step.at[0], step.at[1]);
        if (step.key) press(step.key);
        // A copy taken after the step's own key, so the comparison below covers N alone.
        const auto before = *win->game->board;
        press('N');
        EXPECT_EQ(speech.lines, step.heard);
        EXPECT_EQ(*win->game->board, before);
        EXPECT_EQ(cursor(), step.at);
    }
}

}  // namespace
