// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/grid.h>
#include <wx/panel.h>

#include <set>
#include <string_view>

#include "screen_fixture.hpp"

namespace {

using BoardScreen = screen::Fixture;
using screen::MenuLog;

// Checks the board screen in a real window: how the grid is set up, which keys fire a command,
// which do nothing, and what is left after going back to the main menu. Tests call start to open
// the sample board, then press keys while a MenuLog collects the command identifiers. A Key gives
// the code and modifiers to press; its name labels failures and also finds the key's place in the
// command table.
struct Key {
    const char* name;
    int code;
    int mods;
};

// Every key of the table but the two that leave the board. Alt+G, Alt+F and
// H come after the digits: they move the cursor onto an entry square, where a
// digit would be placed. Undo and redo take back at most the marking of
// Ctrl+M; F1's list is closed with Escape.
const Key kCommandKeys[] = {
    {"1", '1', wxMOD_NONE},         {"2", '2', wxMOD_NONE},         {"3", '3', wxMOD_NONE},
    {"4", '4', wxMOD_NONE},         {"5", '5', wxMOD_NONE},         {"6", '6', wxMOD_NONE},
    {"7", '7', wxMOD_NONE},         {"8", '8', wxMOD_NONE},         {"9", '9', wxMOD_NONE},
    {"Backspace", WXK_BACK, wxMOD_NONE}, {"Delete", WXK_DELETE, wxMOD_NONE},
    {"Enter", WXK_RETURN, wxMOD_NONE}, {"N", 'N', wxMOD_NONE},     {"Ctrl+S", 'S', wxMOD_CONTROL},
    {"A", 'A', wxMOD_NONE},         {"D", 'D', wxMOD_NONE},         {"C", 'C', wxMOD_NONE},
    {"M", 'M', wxMOD_NONE},         {"Ctrl+M", 'M', wxMOD_CONTROL}, {"K", 'K', wxMOD_NONE},
    {"Ctrl+1", '1', wxMOD_CONTROL}, {"Ctrl+2", '2', wxMOD_CONTROL}, {"Ctrl+3", '3', wxMOD_CONTROL},
    {"Ctrl+4", '4', wxMOD_CONTROL}, {"Ctrl+5", '5', wxMOD_CONTROL}, {"Ctrl+6", '6', wxMOD_CONTROL},
    {"Ctrl+7", '7', wxMOD_CONTROL}, {"Ctrl+8", '8', wxMOD_CONTROL}, {"Ctrl+9", '9', wxMOD_CONTROL},
    {"Alt+G", 'G', wxMOD_ALT},      {"Alt+F", 'F', wxMOD_ALT},      {"H", 'H', wxMOD_NONE},
    {"Ctrl+Z", 'Z', wxMOD_CONTROL}, {"Ctrl+Y", 'Y', wxMOD_CONTROL},
    {"Ctrl+Shift+Z", 'Z', wxMOD_CONTROL | wxMOD_SHIFT}, {"F1", WXK_F1, wxMOD_NONE},
};

// Presses each command key once; returns the command identifier each fired.
// Any dialog a command opens (a file to save to, a number to type) is
// dismissed with Escape.
std::vector<int> press_command_keys(Mywin* win, gt::Dialogs& dialogs) {
    MenuLog log(win);
    std::vector<int> fired;
    for (const Key& k : kCommandKeys) {
        SCOPED_TRACE(k.name);
        // Emptied for each key, so the size check below counts this press alone. The queue of
        // Escape answers is topped up to two, as a key may or may not use one.
        log.ids.clear();
        while (dialogs.pending() < 2) dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));
        gt::focus(win);
        gt::press(k.code, k.mods);
        EXPECT_EQ(log.ids.size(), 1u);
        // A key that fired nothing still adds an entry, 0, so that position i here stays the
        // result of kCommandKeys[i].
        fired.push_back(log.ids.empty() ? 0 : log.ids.front());
    }
    return fired;
}

// Takes identifiers in table order, as press_command_keys returns them. The size is asserted first
// because the lookups below index by table position.
void expect_table_ids(const std::vector<int>& ids) {
    ASSERT_EQ(ids.size(), std::size(kCommandKeys));
    // Finds a key's position by its name, which must be spelled as in the table: a miss gives the
    // table size, one past the last valid index.
    const auto at = [](std::string_view name) {
        for (std::size_t i = 0; i < std::size(kCommandKeys); ++i)
            if (name == kCommandKeys[i].name) return i;
        return std::size(kCommandKeys);
    };
    EXPECT_EQ(ids[at("Backspace")], ids[at("Delete")]) << "Backspace and Delete run the same command";
    EXPECT_EQ(ids[at("Ctrl+Y")], ids[at("Ctrl+Shift+Z")]) << "Ctrl+Y and Ctrl+Shift+Z run the same command";
    std::set<int> distinct(ids.begin(), ids.end());
    // Two pairs share a command, so the 36 keys must give 34 different identifiers. A lower number
    // means two other keys run the same command.
    EXPECT_EQ(distinct.size(), ids.size() - 2) << "one command per key otherwise";
}

TEST_F(BoardScreen, ShowsTheBoardInAReadOnlyGridWithoutLabels) {
    start();
    wxGrid* g = win->grid;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetName(), "Game board");
    EXPECT_EQ(gt::accessible_name(g->GetGridWindow()), "Game board");
    EXPECT_EQ(g->GetParent(), win->panel);
    EXPECT_EQ(win->panel->GetBackgroundColour(), wxColour("white"));
    EXPECT_TRUE(win->IsFullScreen());
    EXPECT_EQ(g->GetNumberRows(), 5);
    EXPECT_EQ(g->GetNumberCols(), 5);
    EXPECT_EQ(g->GetRowLabelSize(), 0);
    EXPECT_EQ(g->GetColLabelSize(), 0);
    // Row is y and column is x, the reverse of board[x][y]: the clue at board[1][0] is row 0,
    // column 1. Blank cells have empty text.
    const struct {
        int row, col;
        const char* text;
    } cells[] = {
        {0, 0, "[0, 0]"}, {0, 1, "[0, 7]"}, {1, 0, "[12, 0]"}, {1, 3, "[12, 7]"},
        {1, 1, "0"},      {1, 2, "7"},      {1, 4, "12"},      {4, 4, "4"},
        {3, 4, "[0, 4]"}, {4, 3, "[4, 0]"}, {0, 3, ""},        {2, 0, ""},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " col " << c.col);
        EXPECT_EQ(g->GetCellValue(c.row, c.col), c.text);
    }
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) EXPECT_TRUE(g->IsReadOnly(row, col)) << row << "," << col;
    EXPECT_EQ(cursor(), std::make_pair(0, 0));
    // Focus may settle only after the window has handled its events, so this waits for it. Either
    // the grid or its inner cell window will do.
    EXPECT_TRUE(gt::wait_until([&] {
        const wxWindow* f = wxWindow::FindFocus();
        return f == g || f == g->GetGridWindow();
    }));
}

TEST_F(BoardScreen, EveryKeyOfTheTableFiresOneCommand) {
    start();
    expect_table_ids(press_command_keys(win, dialogs));
}

// By default wxGrid moves the cursor down on Enter, so a key that also reached the grid would end
// at row 2 instead of row 1.
TEST_F(BoardScreen, EnterRunsItsCommandAndLeavesTheCursorWhereItIs) {
    start();
    gt::press(WXK_DOWN);  // [12, 0]: not an entry square, so no number is asked for
    MenuLog log(win);
    dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));
    gt::press(WXK_RETURN);
    EXPECT_EQ(log.ids.size(), 1u);
    EXPECT_EQ(cursor(), std::make_pair(0, 1));
}

TEST_F(BoardScreen, KeypadDigitsAndOtherKeysChangeNothing) {
    start();
    gt::press(WXK_RIGHT);  // onto [0, 7], away from the corner
    const numora::Board before = *win->game->board;
    MenuLog log(win);
    speech.clear();
    // Several of these letters are commands only with a modifier, such as Ctrl+S, Alt+G and
    // Ctrl+Z, and must be silent without it. F2 is the key with which wxGrid opens a cell editor.
    const Key keys[] = {
        {"keypad 1", WXK_NUMPAD1, wxMOD_NONE}, {"keypad 5", WXK_NUMPAD5, wxMOD_NONE},
        {"keypad 9", WXK_NUMPAD9, wxMOD_NONE}, {"b", 'B', wxMOD_NONE},
        {"e", 'E', wxMOD_NONE},                {"s", 'S', wxMOD_NONE},
        {"g", 'G', wxMOD_NONE},                {"f", 'F', wxMOD_NONE},
        {"z", 'Z', wxMOD_NONE},                {"F2", WXK_F2, wxMOD_NONE},
        {"space", WXK_SPACE, wxMOD_NONE},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        gt::press(k.code, k.mods);
        // The log is not cleared between keys, so after a stray command the later keys fail too;
        // the first name reported is the culprit.
        EXPECT_TRUE(log.ids.empty());
        EXPECT_FALSE(win->grid->IsCellEditControlShown());
        EXPECT_EQ(cursor(), std::make_pair(1, 0));
    }
    EXPECT_EQ(*win->game->board, before);
    EXPECT_EQ(win->grid->GetCellValue(0, 1), "[0, 7]");
    EXPECT_TRUE(speech.lines.empty());
}

// Both ways out are tried in the same window, so the second round also shows that a game can start
// again after the first was left.
TEST_F(BoardScreen, EscapeAndCtrlEReturnToTheMainMenuWhereTheKeysAreDead) {
    const Key leave[] = {{"Escape", WXK_ESCAPE, wxMOD_NONE}, {"Ctrl+E", 'E', wxMOD_CONTROL}};
    for (const Key& k : leave) {
        SCOPED_TRACE(k.name);
        start();
        back_home(k.code, k.mods);
        EXPECT_FALSE(win->game->board);
        EXPECT_FALSE(win->game->kak);
        ASSERT_NE(win->items, nullptr);
        EXPECT_TRUE(win->items->IsShownOnScreen());
        EXPECT_EQ(win->items->GetParent(), win->panel);

        // Bound only now, so the key that left the board is not in it. Both keys pressed next are
        // commands on the board.
        MenuLog log(win);
        gt::press('1');
        gt::press('S', wxMOD_CONTROL);
        EXPECT_TRUE(log.ids.empty());
        EXPECT_TRUE(win->items->IsShownOnScreen());
    }
}

// Both rounds use one window. Command keys of the first game still active in the second would show
// as extra events for a press or as identifiers seen before.
TEST_F(BoardScreen, ASecondGameRunsEachKeyOnceWithItsOwnIds) {
    start();
    const std::vector<int> first = press_command_keys(win, dialogs);
    back_home();
    start();
    const std::vector<int> second = press_command_keys(win, dialogs);
    expect_table_ids(second);
    for (int id : second)
        EXPECT_EQ(std::count(first.begin(), first.end(), id), 0) << "id " << id << " reused";
}

}  // namespace
