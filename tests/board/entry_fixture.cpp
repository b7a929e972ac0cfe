// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_fixture.hpp"

namespace entry_test {

namespace {

// Builds boards from rows of short strings, puts one on the board screen of a real window and
// drives it with cursor moves and key presses. Text is written row by row but stored as
// board[x][y], while wxGrid takes the row first, so indexes swap at both borders. Opening must
// come first, since the other helpers use the grid it leaves on screen. Opening and moving the
// cursor both empty the speech log, so what a test reads next comes from its own key.
numora::Cell cell_from(const std::string& s) {
    if (s == ".") return numora::Blank{};
    if (s == "c") return numora::Clue{};
    if (s[0] == 'h' || s[0] == 'v') {
        numora::Clue clue;
        const auto v = s.find('v');
        // In "h4v3" the v is at 2, so h takes the one character from 1 and v starts at 3. "h4" has
        // no v, and npos takes the rest.
        if (s[0] == 'h') clue.h = std::stoll(s.substr(1, v == std::string::npos ? v : v - 1));
        if (v != std::string::npos) clue.v = std::stoll(s.substr(v + 1));
        return clue;
    }
    // std::stoll throws on text that does not start with a number, so a mistyped cell ends the
    // test.
    return numora::Number{std::stoll(s)};
}

}  // namespace

numora::BoardPtr board_from_rows(const std::vector<std::vector<std::string>>& rows) {
    // The first row sets the width: there must be one, and no later row may be longer.
    auto board = std::make_shared<numora::Board>(rows[0].size(), numora::Column(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) (*board)[x][y] = cell_from(rows[y][x]);
    return board;
}

// A 5 x 5 puzzle with one solution: 8 5 / 4 2 1 / 9 4 in its three rows;
// rows add up to 13, 7 and 13, columns to 12, 16 and 5.
numora::BoardPtr five_by_five() {
    return board_from_rows({
        {".", "v12", "v16", ".", "."},
        {"h13", "0", "0", "v5", "."},
        {"h7", "0", "0", "0", "."},
        {".", "h13", "0", "0", "."},
        {".", ".", ".", ".", "."},
    });
}

numora::BoardPtr four_by_four() {
    return board_from_rows({
        {".", "v3", ".", "5"},
        {"h4", "0", "0", "c"},
        {".", "0", ".", "v6"},
        {"0", ".", ".", "0"},
    });
}

std::string stdout_of(const std::function<void()>& f) {
    // GoogleTest holds one stdout capture at a time, so f must not start another.
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

void BoardScreen::open(numora::BoardPtr board, const std::vector<numora::Pos>* entries) {
    gt::GameWindow::open();
    // A fatal assertion leaves just the function it is in, so the failure has to be checked here
    // before win is used.
    if (HasFatalFailure()) return;
    if (entries) {
        // A board laid out around hand-picked entry squares need not be a
        // puzzle the engine would accept: the object only carries them.
        win->game->kak = std::make_shared<numora::Numora>(3, board_from_rows({
                                                                 {".", "v3", "v7"},
                                                                 {"h4", "1", "3"},
                                                                 {"h6", "2", "4"},
                                                             }));
        // The game gets this same pointer below, so a digit placed through either is seen by both.
        win->game->kak->board = board;
        win->game->kak->entry_squares = *entries;
    } else {
        win->game->kak = std::make_shared<numora::Numora>(static_cast<int>(board->size()), board);
    }
    win->game->board = board;
    // Both sides come from the column count, so the board must be square.
    win->game->size = {static_cast<numora::Number>(board->size()),
                       static_cast<numora::Number>(board->size())};
    win->game->difficulty = 9;
    win->game->marks.reset(board->size());  // as a new game or a load does
    win->run_game();
    ASSERT_TRUE(on_board());
    speech.clear();
}

void BoardScreen::go(int x, int y) {
    win->grid->SetGridCursor(y, x);
    gt::pump(20);
    speech.clear();
}

std::string BoardScreen::text(int x, int y) const {
    return win->grid->GetCellValue(y, x).utf8_string();
}

std::vector<std::string> BoardScreen::grid_texts() const {
    std::vector<std::string> texts;
    // Text of [x, y] lands at x * rows + y: [2, 1] of a 4 x 4 board is item 9.
    for (int x = 0; x < win->grid->GetNumberCols(); ++x)
        for (int y = 0; y < win->grid->GetNumberRows(); ++y) texts.push_back(text(x, y));
    return texts;
}

std::string BoardScreen::press(int keycode, int modifiers) {
    return stdout_of([&] { gt::press(keycode, modifiers); });
}

}  // namespace entry_test
