// SPDX-License-Identifier: GPL-3.0-or-later
// F1: the list of keys, on the board and on the main menu; and every dialog
// of the game heard as a dialog of the main window.
#include <wx/dataview.h>
#include <wx/dialog.h>

#include "entry_fixture.hpp"

namespace {

using Lines = std::vector<std::string>;

// Both lists of keys are checked against these rows, whole and in order: the board's list is
// exactly this, and the menu's list ends with it. A reworded, added or moved key therefore has to
// change here too, or both tests fail.
const Lines board_keys = {
    "Arrow keys: move; every square is read.",
    "1 to 9: put that digit in the square.",
    "Enter: type any number.",
    "Backspace or Delete: clear the square.",
    "Alt+G, Alt+F: next or previous entry square.",
    "N: how many squares are empty.",
    "A: hear the across run.",
    "D: hear the down run.",
    "C: the combinations of both runs.",
    "Ctrl+1 to Ctrl+9: add or remove a candidate.",
    "M: mark the square's candidates.",
    "Ctrl+M: mark every empty square.",
    "K: check the board.",
    "H: a hint.",
    "Shift+H: where to look next, without the answer; H then gives the hint.",
    "Ctrl+Z: undo.",
    "Ctrl+Y or Ctrl+Shift+Z: redo.",
    "Ctrl+S: save the game.",
    "Escape or Ctrl+E: back to the main menu.",
    "V: how much a move says: Normal, Brief or Detailed.",
    "P: where the cursor is.",
    "Ctrl+Plus or Ctrl+Minus: zoom the board in or out.",
    "Ctrl+0: zoom the board to fit the screen.",
    "T: how long this board has been played.",
    "F1: this list.",
};

// A dialog as the test saw it while it was up.
struct Seen {
    wxString title, accessible;
    std::string role;
    // Kept only to compare with the main window; it is not owned.
    wxWindow* parent = nullptr;
    Lines rows;
    // Stays false when the dialog has no list, or when the focus never reaches it.
    bool list_focused = false;
};

// Records the dialog, then presses key in it.
gt::Dialogs::Action look_then(Seen& seen, int key) {
    // Holds seen by reference, so the caller's Seen must still exist when the dialog comes up; key
    // is copied.
    return [&seen, key](wxDialog* d) {
        gt::focus(d);
        seen.title = d->GetTitle();
        seen.accessible = gt::accessible_name(d);
        seen.role = gt::accessible_role(d);
        seen.parent = d->GetParent();
        // Looks at direct children only: a list nested inside a panel would leave rows empty. With
        // two lists, the rows of the later one would stand.
        for (wxWindow* child : d->GetChildren())
            if (auto* list = dynamic_cast<wxDataViewListCtrl*>(child)) {
                // The list may hand the focus to its inner window, so either one counts, and the
                // focus may take a moment to arrive.
                seen.list_focused = gt::wait_until([&] {
                    const wxWindow* f = wxWindow::FindFocus();
                    return f == list || f == list->GetMainWindow();
                });
                seen.rows = gt::rows_of(list);
            }
        // Last, because the key closes the dialog: all that the test wants from it has been copied
        // out by now.
        gt::Dialogs::keys({key})(d);
    };
}

struct KeysList : entry_test::BoardScreen {
    void SetUp() override { open(entry_test::four_by_four(), &entry_test::four_by_four_entries); }
};

TEST_F(KeysList, F1ListsTheBoardsKeysAndClosesBackOnTheSameSquareHeardAgain) {
    // Either key must close the list. The second round runs on the same window, so it also shows
    // that F1 works again after a first closing.
    for (int key : {WXK_ESCAPE, WXK_RETURN}) {
        SCOPED_TRACE(key == WXK_ESCAPE ? "Escape" : "Enter");
        go(2, 1);
        // A copy of the board, not of the pointer: through the shared pointer the later comparison
        // would set the board against itself.
        const numora::Board before = *win->game->board;
        gt::Dialogs dialogs;
        Seen seen;
        dialogs.then(look_then(seen, key));
        press(WXK_F1);
        // FindFocus gives null while no window of the program has the focus, so this waits past
        // the gap between the dialog closing and the main window getting it back.
        ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0 && wxWindow::FindFocus(); }));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(seen.title, "Keys.");
        EXPECT_EQ(seen.accessible, "Keys.");
        EXPECT_EQ(seen.role, "dialog");
        EXPECT_EQ(seen.parent, win);
        EXPECT_TRUE(seen.list_focused);
        EXPECT_EQ(seen.rows, board_keys);
        EXPECT_TRUE(gt::wait_until([&] {
            const wxWindow* f = wxWindow::FindFocus();
            return f == win->grid || f == win->grid->GetGridWindow();
        })) << "the focus did not come back to the grid";
        EXPECT_EQ(cursor(), (numora::Pos{2, 1}));
        EXPECT_EQ(*win->game->board, before) << "Enter or Escape reached the board";
        // Positions count from 0 and speech from 1, so (2, 1) is heard as "3 2". Comparing the
        // whole log also proves that nothing else was said.
        EXPECT_EQ(speech.lines, Lines{"3 2, entry square: 0"});
        speech.clear();
    }
}

TEST_F(KeysList, TheNumberPromptIsADialogOfTheMainWindow) {
    go(1, 1);
    gt::Dialogs dialogs;
    Seen seen;
    dialogs.then(look_then(seen, WXK_ESCAPE));
    press(WXK_RETURN);
    // No wait comes before this, unlike after F1: the prompt must have come and gone by the time
    // press returns.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // Its own name, then the question as the field's label: each said once.
    EXPECT_EQ(seen.accessible, "Place a number.");
    EXPECT_EQ(seen.role, "dialog");
    EXPECT_EQ(seen.parent, win);
}

struct Menu : gt::WindowTest {
    gt::SpeechLog speech;
};

TEST_F(Menu, F1ListsTheMenusKeysThenTheBoards) {
    // Leaves the first row, so that finding row 1 at the end shows the place was kept; a menu
    // started afresh at row 0 would fail.
    gt::press(WXK_DOWN);
    gt::Dialogs dialogs;
    Seen seen;
    dialogs.then(look_then(seen, WXK_ESCAPE));
    gt::press(WXK_F1);
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; }));
    // The board size row is three adjacent literals that the compiler joins into one; a comma
    // between them would split it into separate rows.
    Lines expected = {
        "Up and Down: move through the menu.",
        "Enter: choose.",
        "Learn to Play: short lessons on small boards; Escape leaves a lesson.",
        "Daily Puzzle: the day's puzzle, the same for every player; a new one each day.",
        "Statistics: solved boards, best and average times, and the daily puzzles done.",
        "Board size list: Up and Down pick the size, Tab reaches Go! and the difficulty, Space starts, "
        "Escape "
        "backs out.",
        "F1: this list.",
        "On the board:",
    };
    // Eight rows of the menu, the last one a heading, then the 25 of the board: 33 in all, with
    // the F1 row in both halves.
    expected.insert(expected.end(), board_keys.begin(), board_keys.end());
    EXPECT_EQ(seen.rows, expected);
    EXPECT_EQ(seen.title, "Keys.");
    EXPECT_EQ(seen.role, "dialog");
    EXPECT_EQ(seen.parent, win);
    EXPECT_TRUE(gt::wait_until([&] {
        const wxWindow* f = wxWindow::FindFocus();
        return f == win->items || f == win->items->GetMainWindow();
    }));
    EXPECT_EQ(win->items->ItemToRow(win->items->GetCurrentItem()), 1);
    EXPECT_EQ(win->panel->GetChildren().size(), 1u) << "the menu was rebuilt";
    // The log is never cleared in this test, so this covers the Down key as well as the opening
    // and closing of the list.
    EXPECT_TRUE(speech.lines.empty()) << speech.last();
}

TEST_F(Menu, TheBoardSizeQuestionIsADialogOfTheMainWindow) {
    gt::Dialogs dialogs;
    Seen seen;
    // Escape backs out of the question, so no new game is started.
    dialogs.then(look_then(seen, WXK_ESCAPE));
    gt::press(WXK_RETURN);  // New Game.
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; }));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(seen.accessible, "New Game.") << "named as its first list, which is said next";
    EXPECT_EQ(seen.role, "dialog");
    EXPECT_EQ(seen.parent, win);
}

}  // namespace
