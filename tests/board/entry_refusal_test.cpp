// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_fixture.hpp"

namespace {

using entry_test::BoardScreen;

// Presses entry and clearing keys on the 4 x 4 board, first on squares that must not change, then
// on an entry square that may be emptied. The board opens with a hand-picked entry list, because a
// fixed 0 looks just like an empty entry square in the cells themselves. Each test gets a fresh
// window, but the presses within one test share it, so a change would carry over to the next
// press.
struct Refusals : BoardScreen {
    void SetUp() override { open(entry_test::four_by_four(), &entry_test::four_by_four_entries); }
};

TEST_F(Refusals, NoKeyChangesACellOutsideTheEntrySquares) {
    struct Cell {
        const char* what;
        numora::Pos at;
        // What Backspace and Delete say here. It depends on the content: the fixed 5 can not be
        // cleared, while the fixed 0 has nothing to clear.
        const char* on_clear;
    };
    const Cell cells[] = {
        {"vertical clue", {1, 0}, "You can not clear this square."},
        {"horizontal clue", {0, 1}, "You can not clear this square."},
        {"clue without sums", {3, 1}, "You can not clear this square."},
        {"blank", {0, 0}, "You can not clear this square."},
        {"blank", {2, 2}, "You can not clear this square."},
        {"fixed number", {3, 0}, "You can not clear this square."},
        {"fixed number holding 0", {0, 3}, "Nothing to clear."},
    };
    struct Key {
        const char* name;
        int code;
        bool is_entry;  // an entry command: tests the square, says so on stdout
    };
    const Key keys[] = {{"5", '5', true},
                        {"Enter", WXK_RETURN, true},
                        {"Backspace", WXK_BACK, false},
                        {"Delete", WXK_DELETE, false}};

    // A copy of the cells, not of the pointer, which would only compare the board with itself.
    const numora::Board board = *win->game->board;
    const std::vector<std::string> texts = grid_texts();
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));  // none expected; keeps a stray one from hanging
    for (const Cell& cell : cells)
        for (const Key& key : keys) {
            SCOPED_TRACE(testing::Message() << key.name << " on the " << cell.what << " at [" << cell.at[0]
                                            << ", " << cell.at[1] << "]");
            // Also empties the speech log, so the lines checked below belong to this key alone.
            go(cell.at[0], cell.at[1]);
            const std::string out = press(key.code);
            if (key.is_entry) {
                EXPECT_EQ(out, "[" + std::to_string(cell.at[0]) + ", " + std::to_string(cell.at[1]) + "]\n");
                EXPECT_EQ(speech.lines, std::vector<std::string>{"You can't change this number."});
            } else {
                EXPECT_EQ(out, "");
                EXPECT_EQ(speech.lines, std::vector<std::string>{cell.on_clear});
            }
            EXPECT_EQ(*win->game->board, board);
            EXPECT_EQ(grid_texts(), texts);
            // wxGrid by itself moves the cursor down on Enter, so this also shows that the refused
            // key went no further.
            EXPECT_EQ(cursor(), cell.at);
        }
    EXPECT_TRUE(dialogs.shown.empty());
}

struct Clearing : Refusals {};

TEST_F(Clearing, BackspaceAndDeleteEmptyAFilledEntrySquareOnce) {
    for (int key : {WXK_BACK, WXK_DELETE}) {
        SCOPED_TRACE(key == WXK_BACK ? "Backspace" : "Delete");
        go(1, 2);
        press('4');
        // Drops the word for 4 and any warning about it, leaving the clear to be heard alone.
        speech.clear();
        EXPECT_EQ(press(key), "");
        EXPECT_EQ(speech.lines, std::vector<std::string>{"cleared."});
        EXPECT_EQ((*win->game->board)[1][2], numora::Cell{numora::Number{0}});
        // A cleared square holds 0 but shows nothing, unlike the untouched [2, 1], whose 0 is
        // still shown. As the mirror of [1, 2], that square would also reveal a swapped column and
        // row.
        EXPECT_EQ(text(1, 2), "");
        EXPECT_EQ(text(2, 1), "0");
        speech.clear();
        press(key);
        EXPECT_EQ(speech.lines, std::vector<std::string>{"Nothing to clear."});
        EXPECT_EQ(text(1, 2), "");
    }
}

}  // namespace
