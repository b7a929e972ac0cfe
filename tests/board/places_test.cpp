// SPDX-License-Identifier: GPL-3.0-or-later
// "Resume Game." comes back to the square the player left, by Escape or by
// closing the window, and says the size of the game first.
#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/grid.h>

#include "screen_fixture.hpp"
#include "settings/settings.hpp"

namespace {

using Lines = std::vector<std::string>;

struct Places : screen::Fixture {
    void SetUp() override {
        screen::Fixture::SetUp();
        settings::current() = settings::Settings{};
        win->game->size = {5, 5};  // as a game from the menu has it
        start();
    }
    void walk_to_4_3() {
        for (int key : {WXK_DOWN, WXK_RIGHT, WXK_RIGHT, WXK_RIGHT, WXK_DOWN}) gt::press(key);
        ASSERT_EQ(cursor(), std::make_pair(3, 2));
    }
    void resume() {
        ASSERT_TRUE(showing("Main Menu."));
        ASSERT_EQ(win->items->GetTextValue(0, 0), "Resume Game.");
        speech.clear();
        gt::press(WXK_RETURN);
        ASSERT_TRUE(on_board()) << "Resume Game. did not open the board";
    }
};

TEST_F(Places, ResumeComesBackToTheSquareLeftByEscape) {
    walk_to_4_3();
    gt::press(WXK_ESCAPE);
    resume();
    EXPECT_EQ(cursor(), std::make_pair(3, 2));
    EXPECT_EQ(speech.lines, (Lines{"5x5.", "4 3, entry square: 0"}));
    // And the next arrow goes on from there.
    speech.clear();
    gt::press(WXK_RIGHT);
    EXPECT_EQ(speech.lines, Lines{"5 3: blank"});
}

TEST_F(Places, ResumeComesBackToTheSquareLeftByClosingTheWindow) {
    walk_to_4_3();
    win->Close();
    ASSERT_TRUE(gt::wait_until([&] { return wxTopLevelWindows.empty(); })) << "the window did not close";
    open();
    resume();
    EXPECT_EQ(cursor(), std::make_pair(3, 2));
    EXPECT_EQ(speech.lines, (Lines{"5x5.", "4 3, entry square: 0"}));
}

// In Brief the place is said on coming back, as after any jump.
TEST_F(Places, InBriefTheResumedSquareSaysWhereItIs) {
    settings::current().verbosity = settings::Verbosity::brief;
    walk_to_4_3();
    gt::press(WXK_ESCAPE);
    resume();
    EXPECT_EQ(speech.lines, (Lines{"5x5.", "4 3: empty"}));
}

}  // namespace
