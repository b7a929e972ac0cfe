// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/dataview.h>
#include <wx/msgdlg.h>

#include "entry_fixture.hpp"
#include "stats/play_clock.hpp"

namespace {

using entry_test::BoardScreen;

struct Completion : BoardScreen {};

struct Finish {
    const char* name;
    int key;
    const char* typed;  // for Enter
    std::vector<std::string> heard;
};

// Alt+G from square to square, a digit in each; the last square first gets a
// wrong digit, which is kept and warned of, and changes nothing else.
TEST_F(Completion, SolvingKeyByKeyEndsWithTheCongratulationAndTheMainMenu) {
    const Finish finishes[] = {
        {"digit key", '4', "", {"four"}},
        {"typed number", WXK_RETURN, " 4", {}},
    };
    // The line after the box tells the time: a clock that stands still.
    const auto real_clock = stats::clock_now;
    const stats::Clock::time_point frozen{};
    stats::clock_now = [frozen] { return frozen; };
    const char* const after_box[] = {"Solved in 0 seconds. A new best for 5x5.",
                                     "Solved in 0 seconds. Best for 5x5: 0 seconds."};
    for (const Finish& finish : finishes) {
        SCOPED_TRACE(finish.name);
        open(entry_test::five_by_five());
        // As after loading a game: the puzzle object starts with a board of its own.
        win->game->kak->board = std::make_shared<numora::Board>(*win->game->board);
        struct Step {
            char digit;
            numora::Pos at;
            std::vector<std::string> heard;
        };
        const Step steps[] = {
            {'8', {1, 1}, {"2 2, entry square: 0", "eight"}}, {'4', {1, 2}, {"2 3, entry square: 0", "four"}},
            {'5', {2, 1}, {"3 2, entry square: 0", "five"}},  {'2', {2, 2}, {"3 3, entry square: 0", "two"}},
            {'9', {2, 3}, {"3 4, entry square: 0", "nine"}},  {'1', {3, 2}, {"4 3, entry square: 0", "one"}},
            {'3', {3, 3}, {"4 4, entry square: 0", "three", "Across adds up to 12."}},
        };
        gt::Dialogs dialogs;
        for (const Step& step : steps) {
            press('G', wxMOD_ALT);
            EXPECT_EQ(cursor(), step.at);
            EXPECT_EQ(press(step.digit),
                      "[" + std::to_string(step.at[0]) + ", " + std::to_string(step.at[1]) + "]\n");
            EXPECT_EQ(speech.lines, step.heard);
            speech.clear();
        }
        EXPECT_EQ(text(3, 3), "3");
        EXPECT_TRUE(dialogs.shown.empty());

        std::vector<std::string> heard_before_box;
        bool board_shown_with_box = false;
        if (finish.key == WXK_RETURN) dialogs.then(gt::Dialogs::type_then(finish.typed));
        dialogs.then([&](wxDialog*) {
            heard_before_box = speech.lines;
            board_shown_with_box = win->grid && win->grid->IsShownOnScreen() && text(3, 3) == "4";
            gt::press(WXK_RETURN);
        });
        dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));  // any further one is a fault; don't hang on it
        EXPECT_EQ(press(finish.key), "[3, 3]\n");
        ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 1; }));

        const gt::ShownDialog& box = dialogs.shown.back();
        EXPECT_EQ(box.kind, "message");
        EXPECT_EQ(box.message, "You completed the board! What a genius!");
        EXPECT_EQ(box.title, "Oh, wow!");
        EXPECT_EQ(box.style, wxOK | wxICON_INFORMATION);
        EXPECT_EQ(dialogs.shown.size(), finish.key == WXK_RETURN ? 2u : 1u);
        EXPECT_EQ(heard_before_box, finish.heard);
        EXPECT_TRUE(board_shown_with_box);

        // Back on the main menu, with the game dropped.
        EXPECT_TRUE(gt::wait_until([&] { return win->items && win->items->IsShownOnScreen(); }));
        EXPECT_EQ(win->grid, nullptr);
        EXPECT_FALSE(win->game->board);
        EXPECT_FALSE(win->game->kak);
        std::vector<std::string> heard = finish.heard;
        heard.emplace_back(after_box[&finish - finishes]);
        EXPECT_EQ(speech.lines, heard);
        gt::pump();  // the board screen is deleted at idle time
        win->Destroy();
        win = nullptr;
        gt::pump(50);
        speech.clear();
    }
    stats::clock_now = real_clock;
}

}  // namespace
