// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/new_game.hpp"

#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/dialog.h>
#include <wx/grid.h>

#include <stdexcept>

#include "game_window.hpp"
#include "new_game_steps.hpp"
#include "puzzle/size_dlg.hpp"

namespace {

using numora::Blank;
using numora::Clue;
using numora::Number;

// Plays through starting a new game as a user does, from the main menu through the size dialog to
// the grid. The fixture replaces the global puzzle_maker with a stub that records the side and
// level of each request. A test hands gt::new_game_from_menu a callback that works the open
// dialog, mainly by key presses, and the checks on the started game follow once that call has
// returned. Tests with several cases reuse one window, so each round must end back at the main
// menu.
wxDataViewListCtrl* size_list(wxDialog* d) {
    return dynamic_cast<wxDataViewListCtrl*>(wxWindow::FindWindowByName("Board size.", d));
}

int row_of(wxDataViewListCtrl* list, const wxDataViewItem& item) { return list->ItemToRow(item); }

// The focus may sit on the control itself or on the inner window that GetMainWindow returns, so
// either counts. With no focused window the answer is false.
bool list_has_focus(wxDataViewListCtrl* list) {
    const wxWindow* f = wxWindow::FindFocus();
    return f && (f == list || f == list->GetMainWindow());
}

struct NewGame : gt::WindowTest {
    gt::SpeechLog speech;
    gt::Dialogs dialogs;
    std::vector<int> asked;  // the sides the puzzle module was asked for
    std::vector<numora::Level> levels;  // and the difficulty of each
    // Copied when the fixture is constructed, so before SetUp installs the stub. TearDown puts it
    // back, and a test can call it to get a real puzzle.
    PuzzleMaker real = puzzle_maker;

    void SetUp() override {
        // The sizes matter here, not the puzzles: a small one in the corner
        // of an n x n board spares generating a 20x20 puzzle.
        puzzle_maker = [this](int n, numora::Level level) {
            asked.push_back(n);
            levels.push_back(level);
            // The outer index is the column, the inner one the row. The clues to the left of
            // [1][1] and above it both ask for 5, which the 5 in that square meets. The side n
            // must be at least 2 for these cells to exist.
            auto b = std::make_shared<numora::Board>(n, numora::Column(n, numora::Cell{Blank{}}));
            (*b)[0][1] = Clue{5, 0};
            (*b)[1][0] = Clue{0, 5};
            (*b)[1][1] = Number{5};
            return std::make_unique<numora::Numora>(n, b);
        };
        open();
    }
    // The stub captures this fixture, so it must not stay in the global puzzle_maker once the
    // fixture is gone.
    void TearDown() override {
        puzzle_maker = real;
        close();
    }
    // A failed ASSERT in here ends only this helper, not the test that called it.
    void back_home() {
        gt::press(WXK_ESCAPE);
        ASSERT_TRUE(showing("Main Menu.")) << "Escape did not go back to the main menu";
    }
    // Expects no trace of a game: no grid, neither board nor kak, the menu still on screen and
    // nothing spoken. The ASSERT_NE keeps the line after it from using a null items.
    void expect_main_menu_stays() {
        EXPECT_EQ(win->grid, nullptr);
        EXPECT_FALSE(win->game->board);
        EXPECT_FALSE(win->game->kak);
        ASSERT_NE(win->items, nullptr);
        EXPECT_TRUE(win->items->IsShownOnScreen());
        EXPECT_TRUE(speech.lines.empty());
    }
};

TEST_F(NewGame, GoAtOnceStartsAnEmptiedFiveByFive) {
    // Records the request like the stub does, then passes it on to the real maker, so this test
    // runs on a generated puzzle.
    puzzle_maker = [this](int n, numora::Level level) {
        asked.push_back(n);
        levels.push_back(level);
        return real(n, level);
    };
    // An ASSERT that fails inside the callback returns from the callback only. The flag shows that
    // the checks in it ran to the end.
    bool checked = false;
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, [&](wxDialog* d) {
        auto* list = size_list(d);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(d->GetTitle(), "");
        EXPECT_EQ(list->GetColumnCount(), 1u);
        EXPECT_EQ(list->GetColumn(0)->GetTitle(), "Board size.");
        EXPECT_EQ(gt::accessible_name(list), "Board size.");
        // One name each: the dialog's is said, then the list's.
        EXPECT_EQ(gt::accessible_name(d), "New Game.");
        ASSERT_EQ(list->GetItemCount(), 16);
        // Row 0 is 5x5 and row 15 is 20x20, so a row's side is its index plus 5.
        for (int n = 5; n <= 20; ++n)
            EXPECT_EQ(list->GetTextValue(n - 5, 0), wxString::Format("%dx%d", n, n));
        EXPECT_EQ(row_of(list, list->GetCurrentItem()), 0);
        EXPECT_EQ(list->GetSelectedRow(), 0);
        EXPECT_TRUE(list_has_focus(list));
        EXPECT_FALSE(static_cast<size_dlg*>(d)->GetValue());  // nothing chosen before Go!
        checked = true;
        // pick_size(0) gives a function that takes the dialog. It is called last, as it starts the
        // game with the first row.
        gt::pick_size(0)(d);
    })) << "no size dialog";
    EXPECT_TRUE(checked);
    ASSERT_NE(win->grid, nullptr);
    EXPECT_EQ(asked, std::vector<int>{5});
    EXPECT_EQ(levels, std::vector<numora::Level>{numora::Level::medium});
    EXPECT_EQ(win->game->size, (SizePair{5, 5}));
    EXPECT_EQ(win->game->difficulty, 9);
    ASSERT_TRUE(win->game->board && win->game->kak);
    // Compares addresses: the game and its kak must share one board, as two equal copies would
    // drift apart with the first entry.
    EXPECT_EQ(win->game->board.get(), win->game->kak->board.get());
    EXPECT_EQ(win->game->board->size(), 5u);
    // Only cells holding a Number are looked at; clues and blanks are passed over by get_if.
    for (const auto& column : *win->game->board)
        for (const auto& cell : column)
            if (const auto* n = std::get_if<Number>(&cell)) {
                EXPECT_EQ(*n, 0);
            }
}

// After "Go!" in the Tab order: the difficulty, Medium unless picked.
TEST_F(NewGame, TheDifficultyListAfterGoPicksTheLevel) {
    const struct {
        int downs;  // from Medium
        numora::Level level;
        const char* told;  // what the game says first
    } cases[] = {{-1, numora::Level::easy, "6x6, Easy."},
                 {1, numora::Level::hard, "6x6, Hard."},
                 {2, numora::Level::expert, "6x6, Expert."},
                 {0, numora::Level::medium, "6x6, Medium."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.downs);
        // The window and the logs live on through the loop, so the levels and speech of the round
        // before must go first.
        levels.clear();
        speech.clear();
        bool checked = false;
        ASSERT_TRUE(gt::new_game_from_menu(dialogs, [&](wxDialog* d) {
            auto* list = dynamic_cast<wxDataViewListCtrl*>(wxWindow::FindWindowByName("Difficulty.", d));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->GetColumn(0)->GetTitle(), "Difficulty.");
            EXPECT_EQ(gt::accessible_name(list), "Difficulty.");
            ASSERT_EQ(list->GetItemCount(), 4);
            EXPECT_EQ(list->GetTextValue(0, 0), "Easy.");
            EXPECT_EQ(list->GetTextValue(1, 0), "Medium.");
            EXPECT_EQ(list->GetTextValue(2, 0), "Hard.");
            EXPECT_EQ(list->GetTextValue(3, 0), "Expert.");
            EXPECT_EQ(list->GetSelectedRow(), 1);
            gt::press(WXK_DOWN);  // 6x6 in the size list
            gt::press(WXK_TAB);   // Go!
            gt::press(WXK_TAB);   // the difficulty list
            EXPECT_TRUE(list_has_focus(list));
            // At most one of the two loops runs: 2 presses Down twice, from Medium to Expert; -1
            // presses Up once, to Easy; 0 presses nothing.
            for (int i = 0; i < c.downs; ++i) gt::press(WXK_DOWN);
            for (int i = 0; i > c.downs; --i) gt::press(WXK_UP);
            gt::press(WXK_TAB);  // round to the size list, still on 6x6
            gt::press(WXK_TAB);  // Go!
            // Set ahead of the key that presses Go!, since everything to be checked in the dialog
            // is done by then.
            checked = true;
            gt::press(WXK_SPACE);
        })) << "no size dialog";
        EXPECT_TRUE(checked);
        ASSERT_NE(win->grid, nullptr);
        EXPECT_EQ(levels, std::vector<numora::Level>{c.level});
        EXPECT_EQ(win->game->size, (SizePair{6, 6}));
        EXPECT_EQ(win->game->difficulty, 9);  // saved files stay as they were
        // front() on an empty vector is undefined, so an empty log has to stop the test here.
        ASSERT_FALSE(speech.lines.empty());
        EXPECT_EQ(speech.lines.front(), c.told);
        gt::press(WXK_ESCAPE);
    }
}

// Return in either list starts the game as Go! does, with the size and the
// level the lists are on.
TEST_F(NewGame, ReturnInEitherListStartsTheGame) {
    // Down twice from 5x5 gives 7x7 and leaves Medium alone. In the second case one Down gives
    // 6x6, two Tabs pass Go! to reach the difficulty list, and Down moves from Medium to Hard.
    const struct {
        const char* where;
        std::vector<int> keys;
        int side;
        numora::Level level;
    } cases[] = {{"the size list", {WXK_DOWN, WXK_DOWN}, 7, numora::Level::medium},
                 {"the difficulty list", {WXK_DOWN, WXK_TAB, WXK_TAB, WXK_DOWN}, 6, numora::Level::hard}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        asked.clear();
        levels.clear();
        // The dialog itself isn't needed: the keys go to whatever has the focus, which at opening
        // is the size list.
        ASSERT_TRUE(gt::new_game_from_menu(dialogs, [&](wxDialog*) {
            for (int key : c.keys) gt::press(key);
            gt::press(WXK_RETURN);
        })) << "no size dialog";
        ASSERT_NE(win->grid, nullptr) << "Return did not start the game";
        EXPECT_EQ(asked, std::vector<int>{c.side});
        EXPECT_EQ(levels, std::vector<numora::Level>{c.level});
        back_home();
    }
}

// Tab and Shift+Tab go round the size list, Go! and the difficulty list, and
// stop nowhere else (a list's column heading takes no key).
TEST_F(NewGame, TabAndShiftTabStopOnTheListsAndGoOnly) {
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, [&](wxDialog* d) {
        auto* sizes = size_list(d);
        auto* difficulty = dynamic_cast<wxDataViewListCtrl*>(wxWindow::FindWindowByName("Difficulty.", d));
        wxWindow* go = nullptr;
        // Looks for Go! by its label among the dialog's direct children. A button nested in a
        // panel would not be found and would fail the ASSERT below.
        for (wxWindow* w : d->GetChildren())
            if (w->GetLabel() == "Go!") go = w;
        ASSERT_TRUE(sizes && difficulty && go);
        // Starts from the size list. The fifth step wraps backwards from it to the difficulty
        // list, and the sixth wraps forwards again.
        const struct {
            int mods;
            const char* to;
        } steps[] = {{wxMOD_NONE, "Go!"},          {wxMOD_NONE, "Difficulty."},  {wxMOD_SHIFT, "Go!"},
                     {wxMOD_SHIFT, "Board size."}, {wxMOD_SHIFT, "Difficulty."}, {wxMOD_NONE, "Board size."}};
        for (const auto& s : steps) {
            SCOPED_TRACE(testing::Message() << (s.mods ? "Shift+Tab to " : "Tab to ") << s.to);
            gt::press(WXK_TAB, s.mods);
            // Made into a std::string so that the text is compared; two char pointers would
            // compare addresses.
            if (std::string(s.to) == "Go!")
                EXPECT_EQ(wxWindow::FindFocus(), go);
            else
                EXPECT_TRUE(list_has_focus(s.to == std::string("Board size.") ? sizes : difficulty));
        }
        // The keys reach the list's rows, not a heading.
        gt::press(WXK_DOWN);
        EXPECT_EQ(row_of(sizes, sizes->GetCurrentItem()), 1);
        gt::press(WXK_TAB, wxMOD_SHIFT);
        gt::press(WXK_DOWN);
        // Shift+Tab from the size list wraps round to the difficulty list, where Down moves from
        // Medium, row 1, to Hard, row 2.
        EXPECT_EQ(row_of(difficulty, difficulty->GetCurrentItem()), 2);
        gt::press(WXK_ESCAPE);
    })) << "no size dialog";
    EXPECT_TRUE(asked.empty());
}

TEST_F(NewGame, EachRowAsksForItsOwnSide) {
    // Covers the second row, two neighbours in the middle and the last row: 15 rows down is 15 + 5
    // = 20.
    const struct {
        int rows_down;
        int side;
    } cases[] = {{1, 6}, {9, 14}, {10, 15}, {15, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        asked.clear();
        ASSERT_TRUE(gt::new_game_from_menu(dialogs, gt::pick_size(c.rows_down))) << "no size dialog";
        ASSERT_NE(win->grid, nullptr);
        EXPECT_EQ(asked, std::vector<int>{c.side});
        EXPECT_EQ(win->game->size, (SizePair{c.side, c.side}));
        EXPECT_EQ(win->game->difficulty, 9);
        EXPECT_EQ(win->grid->GetNumberCols(), c.side);
        back_home();
    }
}

TEST_F(NewGame, GoWithNoFocusedRowWaitsForOne) {
    // Ctrl+Space drops the selection and, as wxGTK reports it, the focused
    // row with it: Go! must then neither fail nor pick a size.
    bool open_after_go = false;
    // Starts below 0 so that ASSERT_GE further down stops the test if the callback returned before
    // it read a row.
    int focused = -2;
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, [&](wxDialog* d) {
        auto* list = size_list(d);
        for (int i = 0; i < 3; ++i) gt::press(WXK_DOWN);
        gt::press(WXK_SPACE, wxMOD_CONTROL);
        // Makes sure the case is really set up: with a current row left, Go! would have a size to
        // start with.
        ASSERT_FALSE(list->GetCurrentItem().IsOk());
        gt::press(WXK_TAB);
        gt::press(WXK_SPACE);
        // Still modal means that Go! did not end the dialog. The keys after it then show that the
        // dialog can still be used.
        open_after_go = d->IsModal();
        gt::press(WXK_TAB, wxMOD_SHIFT);
        gt::press(WXK_DOWN);
        focused = row_of(list, list->GetCurrentItem());
        gt::press(WXK_TAB);
        gt::press(WXK_SPACE);
    })) << "no size dialog";
    EXPECT_TRUE(open_after_go);
    ASSERT_GE(focused, 0);
    // The row that Down lands on is read from the list rather than assumed, so the test holds
    // wherever the focus resumes: row 0 must give 5x5, row 3 must give 8x8.
    EXPECT_EQ(win->game->size, (SizePair{focused + 5, focused + 5}));
    EXPECT_EQ(asked, std::vector<int>{focused + 5});
}

TEST_F(NewGame, ClosingTheDialogStartsNothing) {
    const struct {
        const char* how;
        int key, mods;
    } cases[] = {{"Escape", WXK_ESCAPE, wxMOD_NONE}, {"close box (Alt+F4)", WXK_F4, wxMOD_ALT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(gt::new_game_from_menu(dialogs, [&](wxDialog*) {
            gt::press(WXK_DOWN);  // a row is focused, but Go! is never pressed
            gt::press(c.key, c.mods);
        })) << "no size dialog";
        EXPECT_TRUE(asked.empty());
        expect_main_menu_stays();
        // Gives the main window the focus again before the next round opens the dialog.
        gt::focus(win);
    }
}

TEST_F(NewGame, EveryPositiveNumberCellIsEmptiedAndNothingElse) {
    // 5x5: a two-cell run after [3, 0], a fixed number cell (taken out of
    // the entry squares), blanks and a [0, 0] clue.
    puzzle_maker = [this](int n, numora::Level) {
        asked.push_back(n);
        auto b = std::make_shared<numora::Board>(n, numora::Column(n, numora::Cell{Blank{}}));
        numora::Board& g = *b;
        g[0][0] = Clue{0, 0};
        g[0][1] = Clue{3, 0};
        g[1][1] = Number{1};
        g[2][1] = Number{2};
        g[1][0] = Clue{0, 1};
        g[2][0] = Clue{0, 2};
        g[3][4] = Clue{6, 0};
        g[4][3] = Clue{0, 6};
        g[4][4] = Number{6};
        auto p = std::make_unique<numora::Numora>(n, b);
        // The square keeps its Number but is no longer an entry square, so emptying that went by
        // entry_squares would leave the 6 standing.
        std::erase(p->entry_squares, numora::Pos{4, 4});
        return p;
    };
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, gt::pick_size(0))) << "no size dialog";
    ASSERT_TRUE(win->game->board && win->game->kak);
    const numora::Board& b = *win->game->kak->board;
    // Both must still be one object after the emptying, so the cell checks below hold for either.
    EXPECT_EQ(win->game->board.get(), &b);
    EXPECT_EQ(b[1][1], numora::Cell{Number{0}});
    EXPECT_EQ(b[2][1], numora::Cell{Number{0}});
    EXPECT_EQ(b[4][4], numora::Cell{Number{0}});  // fixed, yet emptied as well
    EXPECT_EQ(b[0][0], numora::Cell{(Clue{0, 0})});
    EXPECT_EQ(b[0][1], numora::Cell{(Clue{3, 0})});
    EXPECT_EQ(b[1][0], numora::Cell{(Clue{0, 1})});
    EXPECT_EQ(b[3][3], numora::Cell{Blank{}});
    EXPECT_EQ(win->grid->GetCellValue(4, 4), "0");
    // What is about to be played, then its first square.
    EXPECT_EQ(speech.lines, (std::vector<std::string>{"5x5, Medium.", "1 1: Horizontal sum: 0, Vertical sum, 0"}));
}

TEST_F(NewGame, APuzzleModuleFailureLeavesTheMainMenu) {
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not convert to a unique_ptr.
    puzzle_maker = [this](int n, numora::Level) -> std::unique_ptr<numora::Numora> {
        asked.push_back(n);
        throw std::invalid_argument("no puzzle");
    };
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, gt::pick_size(3))) << "no size dialog";
    // Row 3 is side 8. This shows that the maker was reached and threw, so the menu did not stay
    // merely because nothing was asked for.
    EXPECT_EQ(asked, std::vector<int>{8});
    expect_main_menu_stays();
    EXPECT_EQ(dialogs.shown.size(), 1u);  // no message box followed

    // The menu still works: the next attempt, with a working module, plays.
    puzzle_maker = real;
    gt::focus(win);
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, gt::pick_size(0))) << "no size dialog";
    EXPECT_NE(win->grid, nullptr);
    EXPECT_EQ(win->game->size, (SizePair{5, 5}));
}

}  // namespace
