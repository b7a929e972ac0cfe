// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on the board screen: what comes back, on the
// board, in the grid and in the player's ears.
#include <wx/dataview.h>

#include <array>
#include <filesystem>

#include "entry_fixture.hpp"
#include "savefile/autosave.hpp"

namespace {

using entry_test::BoardScreen;
using numora::Pos;
using Lines = std::vector<std::string>;

struct Undo : BoardScreen {
    void SetUp() override { open(entry_test::four_by_four(), &entry_test::four_by_four_entries); }
    Lines after(int key, int mods = wxMOD_NONE) {
        speech.clear();
        press(key, mods);
        return speech.lines;
    }
    Lines undo() { return after('Z', wxMOD_CONTROL); }
    Lines redo() { return after('Y', wxMOD_CONTROL); }
    numora::Number at(int x, int y) const { return std::get<numora::Number>((*win->game->board)[x][y]); }
};

// Each change is made on a board with no history, the cursor is moved away,
// and the change is undone and redone: the cursor comes back to its square.
TEST_F(Undo, EveryKindOfChangeIsUndoneAndRedoneOnItsSquare) {
    gt::Dialogs dialogs;
    const struct Case {
        const char* name;
        Pos square;
        std::vector<std::pair<int, int>> keys;
        std::string typed;  // answers the number prompt when Enter opens it
        std::string undone, redone;
        std::string text_undone, text_redone;  // the grid's text of the square
        numora::DigitSet marks_redone;
    } cases[] = {
        {"digit", {1, 1}, {{'1', 0}}, "", "2 2, entry square: 0", "2 2, entry square: 1", "", "1", 0},
        {"typed number",
         {1, 1},
         {{WXK_RETURN, 0}},
         "12",
         "2 2, entry square: 0",
         "2 2, entry square: 12",
         "",
         "12",
         0},
        {"candidate",
         {1, 2},
         {{'2', wxMOD_CONTROL}},
         "",
         "2 3, entry square: 0",
         "2 3, entry square: 0, candidates 2",
         "0",
         "0",
         0b10},
        {"mark",
         {2, 1},
         {{'M', 0}},
         "",
         "3 2, entry square: 0",
         "3 2, entry square: 0, candidates 1 3",
         "0",
         "0",
         0b101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        go(c.square[0], c.square[1]);
        if (!c.typed.empty()) dialogs.then(gt::Dialogs::type_then(c.typed));
        for (auto [key, mods] : c.keys) press(key, mods);
        go(0, 0);
        EXPECT_EQ(undo(), (Lines{"Undone.", c.undone}));
        EXPECT_EQ(cursor(), c.square);
        EXPECT_EQ(at(c.square[0], c.square[1]), 0);
        EXPECT_EQ(win->game->marks.at(c.square), 0);
        EXPECT_EQ(text(c.square[0], c.square[1]), c.text_undone);
        go(3, 3);
        EXPECT_EQ(redo(), (Lines{"Redone.", c.redone}));
        EXPECT_EQ(cursor(), c.square);
        EXPECT_EQ(win->game->marks.at(c.square), c.marks_redone);
        EXPECT_EQ(text(c.square[0], c.square[1]), c.text_redone);
        undo();  // the next case starts from the first board
        EXPECT_EQ(*win->game->board, *entry_test::four_by_four());
    }
}

// A digit takes itself out of the candidates of its runs; undoing it puts
// them back, and Ctrl+Shift+Z redoes as Ctrl+Y does.
TEST_F(Undo, ADigitIsOneStepWithTheCandidatesItRemoved) {
    go(2, 1);
    press('1', wxMOD_CONTROL);
    go(1, 1);
    press('1');
    ASSERT_EQ(win->game->marks.at({2, 1}), 0) << "the digit did not clear its neighbour's candidate";
    go(3, 3);
    EXPECT_EQ(undo(), (Lines{"Undone.", "2 2, entry square: 0"}));
    EXPECT_EQ(win->game->marks.at({2, 1}), 0b1);
    EXPECT_EQ(undo(), (Lines{"Undone.", "3 2, entry square: 0"}));
    EXPECT_EQ(win->game->marks.at({2, 1}), 0);
    EXPECT_EQ(redo(), (Lines{"Redone.", "3 2, entry square: 0, candidates 1"}));
    EXPECT_EQ(after('Z', wxMOD_CONTROL | wxMOD_SHIFT), (Lines{"Redone.", "2 2, entry square: 1"}));
    EXPECT_EQ(at(1, 1), 1);
    EXPECT_EQ(text(1, 1), "1");
    EXPECT_EQ(win->game->marks.at({2, 1}), 0);
    EXPECT_EQ(redo(), Lines{"Nothing to redo."});
}

TEST_F(Undo, AClearIsUndoneBackToTheDigit) {
    go(1, 2);
    press('2');
    press(WXK_BACK);
    ASSERT_EQ(text(1, 2), "");
    go(0, 0);
    EXPECT_EQ(undo(), (Lines{"Undone.", "2 3, entry square: 2"}));
    EXPECT_EQ(text(1, 2), "2");
    EXPECT_EQ(at(1, 2), 2);
    EXPECT_EQ(undo(), (Lines{"Undone.", "2 3, entry square: 0"}));
    EXPECT_EQ(text(1, 2), "");
}

// Ctrl+M marks the whole board: one step, and the cursor stays where it is.
TEST_F(Undo, MarkingEverySquareIsOneStepAndTheCursorStays) {
    go(0, 0);
    press('M', wxMOD_CONTROL);
    const std::vector<numora::Marked> marked = win->game->marks.list();
    ASSERT_EQ(marked.size(), 4u);
    EXPECT_EQ(undo(), (Lines{"Undone.", "1 1: blank"}));
    EXPECT_EQ(cursor(), (Pos{0, 0}));
    EXPECT_TRUE(win->game->marks.list().empty());
    EXPECT_EQ(redo(), (Lines{"Redone.", "1 1: blank"}));
    EXPECT_EQ(win->game->marks.list(), marked);
    EXPECT_EQ(undo(), (Lines{"Undone.", "1 1: blank"}));
    EXPECT_EQ(undo(), Lines{"Nothing to undo."});
}

TEST_F(Undo, NothingToTakeBackAndANewChangeDropsTheRedoList) {
    EXPECT_EQ(undo(), Lines{"Nothing to undo."});
    EXPECT_EQ(redo(), Lines{"Nothing to redo."});
    // Keys that change nothing are no step.
    go(0, 0);
    press(WXK_BACK);
    press('M');
    EXPECT_EQ(undo(), Lines{"Nothing to undo."});

    go(1, 1);
    press('1');
    undo();
    go(1, 2);
    press('2');
    EXPECT_EQ(redo(), Lines{"Nothing to redo."});
    EXPECT_EQ(at(1, 1), 0);
    EXPECT_EQ(undo(), (Lines{"Undone.", "2 3, entry square: 0"}));
    EXPECT_EQ(undo(), Lines{"Nothing to undo."});
}

// A new game starts with no history (a load and a resume: see autosave_test).
TEST_F(Undo, ANewGameStartsWithNoHistory) {
    go(1, 1);
    press('1');
    win->game->board = entry_test::four_by_four();
    win->game->kak->board = win->game->board;
    win->run_game();
    gt::focus(win);
    EXPECT_EQ(undo(), Lines{"Nothing to undo."});
}

// The move that solves the board ends the game: there is nothing left to undo.
TEST_F(Undo, TheSolvingMoveEndsTheGameAndItsAutosave) {
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::keys({WXK_RETURN}));
    for (auto [x, y, d] : {std::array{1, 1, 1}, {2, 1, 3}, {1, 2, 2}}) {
        go(x, y);
        press('0' + d);
    }
    go(3, 3);
    press('6');
    ASSERT_TRUE(gt::wait_until([&] { return win->grid == nullptr && win->items != nullptr; }));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "You completed the board! What a genius!");
    EXPECT_FALSE(std::filesystem::exists(savefile::autosave_path()));
    ASSERT_EQ(win->items->GetItemCount(), 7);
    EXPECT_EQ(win->items->GetTextValue(0, 0), "New Game.");
}

}  // namespace
