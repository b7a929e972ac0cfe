// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <iterator>
#include <memory>

#include "game_window.hpp"

namespace {

// Tests the main menu as a player drives it, by key presses on an open window, checking rows,
// focus, sounds, speech and shortcuts. fake_board_screen() puts the window in the state a game
// leaves, so that gohome() can be tried without playing one. The presses build on each other: each
// starts from the row the last one left, and the list needs focus first.
struct MainMenu : gt::WindowTest {
    // Polls, since focus may arrive some events later; it can land on the control itself or on its
    // inner main window, and either one counts.
    bool list_has_focus() const {
        return gt::wait_until([&] {
            wxWindow* f = wxWindow::FindFocus();
            return f && (f == win->items || f == win->items->GetMainWindow());
        });
    }

    // What the board screen leaves behind when the player goes home: its
    // panel and grid, a game, and its own shortcuts on the window.
    wxWeakRef<wxPanel> fake_board_screen() {
        win->drop_panel();
        auto* p = new wxPanel(win);
        auto* g = new wxGrid(p, wxID_ANY);
        g->CreateGrid(3, 3);
        win->panel = p;
        win->grid = g;
        using numora::Blank, numora::Clue;
        // Clues along the top fill only the first number, those down the side only the second;
        // taken as sums, 2 1 over 1 3 meets all four.
        auto board = std::make_shared<numora::Board>(numora::Board{
            {Blank{}, Clue{3, 0}, Clue{4, 0}},
            {Clue{0, 3}, 0, 0},
            {Clue{0, 4}, 0, 0},
        });
        win->game->kak = std::make_shared<numora::Numora>(3, board);
        win->game->board = board;
        win->game->size = {3, 3};
        win->game->difficulty = 9;
        g->SetFocus();
        win->showpanel(p);
        // The same five keys that NoWindowShortcutIsActive presses, so a table that outlived the
        // board screen would show up there as a command.
        wxAcceleratorEntry keys[] = {
            {wxACCEL_NORMAL, '1', kBoardCommand},     {wxACCEL_CTRL, 'S', kBoardCommand},
            {wxACCEL_NORMAL, WXK_ESCAPE, kBoardCommand}, {wxACCEL_ALT, 'G', kBoardCommand},
            {wxACCEL_NORMAL, WXK_DELETE, kBoardCommand},
        };
        win->accel_tbl = wxAcceleratorTable(std::size(keys), keys);
        win->SetAcceleratorTable(win->accel_tbl);
        gt::pump(100);
        // Returned as a weak reference, which turns null once the panel is destroyed, so a caller
        // can watch for that without a dangling pointer.
        return p;
    }
    static constexpr int kBoardCommand = wxID_HIGHEST + 1;
};

TEST_F(MainMenu, StartsFullScreenWithFocusOnNewGame) {
    EXPECT_EQ(win->GetTitle(), "Numora. By Orvane.");
    EXPECT_EQ(win->GetName(), "Numora. By Orvane.");
    EXPECT_TRUE(win->IsFullScreen());
    ASSERT_NE(win->items, nullptr);
    EXPECT_EQ(win->items->GetName(), "Main Menu.");
    EXPECT_EQ(gt::accessible_name(win->items), "Main Menu.");
    EXPECT_EQ(win->items->GetColumn(0)->GetTitle(), "Main Menu.");
    ASSERT_EQ(win->items->GetItemCount(), 7);
    EXPECT_EQ(win->items->GetTextValue(0, 0), "New Game.");
    EXPECT_EQ(win->items->GetTextValue(1, 0), "Learn to Play.");
    EXPECT_EQ(win->items->GetTextValue(2, 0), "Daily Puzzle.");
    EXPECT_EQ(win->items->GetTextValue(3, 0), "Load Game.");
    EXPECT_EQ(win->items->GetTextValue(4, 0), "Statistics.");
    EXPECT_EQ(win->items->GetTextValue(5, 0), "Options.");
    EXPECT_EQ(win->items->GetTextValue(6, 0), "Exit.");
    EXPECT_EQ(current_row(), 0);
    EXPECT_EQ(win->items->GetSelectedRow(), 0);
    EXPECT_TRUE(gt::wait_until([&] { return wxWindow::FindFocus() == win->items->GetMainWindow() ||
                                            wxWindow::FindFocus() == win->items; }));
    EXPECT_FALSE(win->game->board);
    EXPECT_FALSE(win->game->kak);
    EXPECT_EQ(win->grid, nullptr);
}

TEST_F(MainMenu, ArrowKeysMoveThroughTheRows) {
    gt::press(WXK_DOWN);
    EXPECT_EQ(current_row(), 1);
    gt::press(WXK_DOWN);
    EXPECT_EQ(current_row(), 2);
    gt::press(WXK_UP);
    EXPECT_EQ(current_row(), 1);
}

// Both ways in: the board screen's key and completion, which passes 0.
// A key that can not move past the first or last row answers as an arrow at
// the board's edge does: its sound, or "Edge." when no sound can be heard.
TEST_F(MainMenu, KeysPastTheEndsAnswerAsTheBoardsEdgeDoes) {
    gt::SpeechLog speech;
    gt::SoundLog sounds;
    ASSERT_TRUE(list_has_focus());
    const int last = win->items->GetItemCount() - 1;
    struct Key {
        int code, row;  // pressed on row
        bool moves;
    };
    // Order matters: each key starts on the row the one before it left. With 7 rows, the first
    // three stay on 0, End goes to 6, the next three stay there, and Home returns to 0, where the
    // round with sounds off begins.
    const Key keys[] = {{WXK_UP, 0, false},          {WXK_HOME, 0, false},    {WXK_PAGEUP, 0, false},
                        {WXK_END, 0, true},          {WXK_DOWN, last, false}, {WXK_END, last, false},
                        {WXK_PAGEDOWN, last, false}, {WXK_HOME, last, true}};
    // The sound switch outlasts the test, so a destructor turns it back on even when an ASSERT
    // returns early.
    struct SoundsBackOn {
        ~SoundsBackOn() { sound::set_enabled(true); }
    } back_on;
    for (bool audible : {true, false}) {
        sound::set_enabled(audible);
        for (const Key& k : keys) {
            SCOPED_TRACE(testing::Message()
                         << "key " << k.code << " on row " << k.row << ", sounds " << audible);
            ASSERT_EQ(current_row(), k.row);
            speech.clear();
            sounds.clear();
            gt::press(k.code);
            if (k.moves) {
                EXPECT_NE(current_row(), k.row);
                EXPECT_TRUE(sounds.played.empty());
                EXPECT_TRUE(speech.lines.empty());
                continue;
            }
            EXPECT_EQ(current_row(), k.row);
            // Exactly one answer, not both: with sounds on, the edge sound and no speech; with
            // sounds off, the spoken word and no sound.
            EXPECT_EQ(sounds.played, audible ? std::vector<sound::Earcon>{sound::Earcon::edge}
                                             : std::vector<sound::Earcon>{});
            EXPECT_EQ(speech.lines, audible ? std::vector<std::string>{} : std::vector<std::string>{"Edge."});
        }
    }
}

TEST_F(MainMenu, GoingHomeDropsTheGameAndStartsOnNewGameAgain) {
    for (bool from_key : {true, false}) {
        SCOPED_TRACE(from_key ? "gohome(event)" : "gohome(0)");
        gt::press(WXK_DOWN);
        gt::press(WXK_DOWN);  // a cursor left lower down must not come back
        wxWeakRef<wxPanel> board_screen = fake_board_screen();
        if (from_key) {
            wxCommandEvent event(wxEVT_MENU, kBoardCommand);
            win->gohome(event);
        } else {
            win->gohome(0);
        }
        EXPECT_FALSE(win->game->board);
        EXPECT_FALSE(win->game->kak);
        EXPECT_EQ(win->grid, nullptr);
        EXPECT_EQ(win->game->size, (std::vector<numora::Number>{3, 3}));
        EXPECT_EQ(win->game->difficulty, 9);
        // The old panel may linger for a while after gohome() returns, so its end is waited for,
        // with 3 s beyond kLeavingMs to spare.
        EXPECT_TRUE(gt::wait_until([&] { return !board_screen; }, Mywin::kLeavingMs + 3000))
            << "board screen not destroyed";
        ASSERT_NE(win->items, nullptr);
        EXPECT_EQ(win->items->GetParent(), win->panel);
        EXPECT_EQ(win->items->GetItemCount(), 7);
        EXPECT_EQ(current_row(), 0);
        EXPECT_EQ(win->items->GetSelectedRow(), 0);
        EXPECT_TRUE(win->IsFullScreen());
        EXPECT_TRUE(list_has_focus());
        // Reported focus alone does not prove that keys arrive, so one press has to move the row;
        // Up then puts it back.
        gt::press(WXK_DOWN);
        EXPECT_EQ(current_row(), 1) << "the keys do not reach the new list";
        gt::press(WXK_UP);
    }
}

// The board screen's keys are dead on the main menu, at start and after a game.
TEST_F(MainMenu, NoWindowShortcutIsActive) {
    int commands = 0;
    // A live accelerator reaches the window as a menu event. The count is not reset between the
    // two rounds, so a stray command in the first also fails the second.
    win->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++commands; });
    struct Key {
        int code;
        int mods;
    };
    const Key keys[] = {{'1', wxMOD_NONE}, {'S', wxMOD_CONTROL}, {'G', wxMOD_ALT},
                        {WXK_DELETE, wxMOD_NONE}, {WXK_ESCAPE, wxMOD_NONE}};
    for (bool after_game : {false, true}) {
        SCOPED_TRACE(after_game ? "after a game" : "at start");
        if (after_game) {
            fake_board_screen();
            win->gohome(0);
            ASSERT_TRUE(list_has_focus());
        }
        // Both the window's own member and the table wx has installed must be empty, as replacing
        // one does not change the other.
        EXPECT_FALSE(win->accel_tbl.IsOk());
        EXPECT_FALSE(win->GetAcceleratorTable()->IsOk());
        for (const Key& k : keys) {
            gt::press(k.code, k.mods);
            gt::press(WXK_ESCAPE);  // closes the list's type-ahead search, if it opened
        }
        EXPECT_EQ(commands, 0);
        ASSERT_NE(win->items, nullptr);
        EXPECT_EQ(current_row(), 0);
    }
}

TEST_F(MainMenu, ClosingTheWindowEndsWithoutAQuestion) {
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::keys({WXK_RETURN}));  // a question would be answered, and seen
    wxWeakRef<Mywin> ref(win);
    gt::press(WXK_F4, wxMOD_ALT);  // the window manager's close command
    // The window manager and the close take several seconds on a loaded machine.
    EXPECT_TRUE(gt::wait_until([&] { return !ref; }, 10000)) << "the window is still open";
    // The window is gone, so the fixture's raw pointer must not be used again.
    if (!ref) win = nullptr;
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(wxTopLevelWindows.empty()) << "wx ends its main loop with the last window";
}

TEST_F(MainMenu, ExitEndsTheProgramWithSuccess) {
    // The block runs in a child process, so its exit does not end the test run. Six presses lead
    // from row 0 to row 6, Exit.; code 3 differs from the expected 0, so a menu that ignores Enter
    // fails the test.
    EXPECT_EXIT(
        {
            for (int i = 0; i < 6; ++i) gt::press(WXK_DOWN);
            gt::press(WXK_RETURN);
            gt::pump(500);
            std::_Exit(3);  // reached only if Exit. did nothing
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
