// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <wx/grid.h>

#include <string>

#include "new_game_steps.hpp"
#include "screen_fixture.hpp"

namespace {

using Announce = screen::Fixture;

struct Step {
    int key;
    int col, row;        // where the cursor stands afterwards
    const char* shown;   // the grid's text there
    const char* spoken;  // nullptr: no move, nothing said
};

// A walk over the sample board by arrow keys, meeting every kind of cell.
const Step kWalk[] = {
    {WXK_DOWN, 0, 1, "[12, 0]", "1 2: Horizontal sum, 12"},
    {WXK_DOWN, 0, 2, "", "1 3: blank"},
    {WXK_LEFT, 0, 2, "", nullptr},  // the left edge: no move, nothing said
    {WXK_UP, 0, 1, "[12, 0]", "1 2: Horizontal sum, 12"},
    {WXK_RIGHT, 1, 1, "0", "2 2, entry square: 0"},
    {WXK_UP, 1, 0, "[0, 7]", "2 1: Vertical sum, 7"},
    {WXK_DOWN, 1, 1, "0", "2 2, entry square: 0"},
    {WXK_RIGHT, 2, 1, "7", "3 2, entry square: 7"},
    {WXK_RIGHT, 3, 1, "[12, 7]", "4 2: Horizontal sum: 12, Vertical sum, 7"},
    {WXK_RIGHT, 4, 1, "12", "5 2, entry square: 12"},
    {WXK_UP, 4, 0, "[0, 5]", "5 1: Vertical sum, 5"},
    {WXK_DOWN, 4, 1, "12", "5 2, entry square: 12"},
    {WXK_DOWN, 4, 2, "", "5 3: blank"},
    {WXK_LEFT, 3, 2, "0", "4 3, entry square: 0"},
    {WXK_LEFT, 2, 2, "[3, 0]", "3 3: Horizontal sum, 3"},
    {WXK_DOWN, 2, 3, "", "3 4: blank"},
    {WXK_RIGHT, 3, 3, "", "4 4: blank"},
    {WXK_RIGHT, 4, 3, "[0, 4]", "5 4: Vertical sum, 4"},
    {WXK_DOWN, 4, 4, "4", "5 5: 4"},
    {WXK_DOWN, 4, 4, "4", nullptr},  // the bottom edge
    {WXK_LEFT, 3, 4, "[4, 0]", "4 5: Horizontal sum, 4"},
    {WXK_UP, 3, 3, "", "4 4: blank"},
};

TEST_F(Announce, TheTopLeftCellIsToldOnceAsTheScreenIsBuilt) {
    win->game->board = screen::sample_board();
    win->game->kak = std::make_shared<numora::Numora>(5, win->game->board);
    win->run_game();
    // Said inside run_game, before it returns.
    EXPECT_EQ(speech.lines, std::vector<std::string>{"1 1: Horizontal sum: 0, Vertical sum, 0"});
    gt::pump(200);
    EXPECT_EQ(speech.lines.size(), 1u);
    EXPECT_EQ(speech.interrupts, std::vector<bool>{false});
}

void walk(screen::Fixture& t, const char* game) {
    for (std::size_t i = 0; i < std::size(kWalk); ++i) {
        const Step& s = kWalk[i];
        SCOPED_TRACE(testing::Message() << game << ", step " << i);
        t.speech.clear();
        gt::press(s.key);
        EXPECT_EQ(t.cursor(), std::make_pair(s.col, s.row));
        EXPECT_EQ(t.win->grid->GetCellValue(s.row, s.col), s.shown);
        if (s.spoken) {
            EXPECT_EQ(t.speech.lines, std::vector<std::string>{s.spoken});
            EXPECT_EQ(t.speech.interrupts, std::vector<bool>{false});
        } else {
            EXPECT_TRUE(t.speech.lines.empty());
        }
    }
}

TEST_F(Announce, EachMoveSpeaksTheCellItReachesOnceInEveryGame) {
    start();
    walk(*this, "first game");
    back_home();
    speech.clear();
    start();
    EXPECT_EQ(speech.lines, std::vector<std::string>{"1 1: Horizontal sum: 0, Vertical sum, 0"});
    walk(*this, "second game");
}

TEST_F(Announce, TwentyByTwentyFromTheMenuToTheBottomRightCorner) {
    // A first game from the menu, left at once, so the walk below is in a
    // second game of the run.
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, gt::pick_size(0))) << "no size dialog";
    ASSERT_NE(win->grid, nullptr);
    back_home();

    speech.clear();
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, gt::pick_size(15))) << "no size dialog";
    ASSERT_NE(win->grid, nullptr);
    ASSERT_EQ(win->grid->GetNumberCols(), 20);
    // The size and level first, then the first square.
    ASSERT_EQ(speech.lines.size(), 2u);
    EXPECT_EQ(speech.lines[0], "20x20, Medium.");
    EXPECT_EQ(speech.lines[1].rfind("1 1", 0), 0u) << speech.lines[1];

    // A position followed by ", " (entry square) or ": " (anything else).
    auto told_at = [](const std::string& line, int col, int row) {
        const std::string pos = std::to_string(col) + " " + std::to_string(row);
        return line.rfind(pos + ", entry square: ", 0) == 0 || line.rfind(pos + ": ", 0) == 0;
    };
    for (int row = 2; row <= 20; ++row) {
        speech.clear();
        gt::press(WXK_DOWN);
        ASSERT_EQ(speech.lines.size(), 1u) << "down to row " << row;
        EXPECT_TRUE(told_at(speech.lines[0], 1, row)) << speech.lines[0];
    }
    for (int col = 2; col <= 20; ++col) {
        speech.clear();
        gt::press(WXK_RIGHT);
        ASSERT_EQ(speech.lines.size(), 1u) << "right to column " << col;
        EXPECT_TRUE(told_at(speech.lines[0], col, 20)) << speech.lines[0];
    }
    EXPECT_EQ(cursor(), std::make_pair(19, 19));
}

}  // namespace
