// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_window.hpp"

#include <wx/dataview.h>
#include <wx/grid.h>

namespace gt {

void GameWindow::open() {
    win = new Mywin(nullptr, "Numora. By Orvane.");
    focus(win);
    // A failure here is fatal inside SetUp, so GoogleTest skips the case's body but still runs
    // TearDown, and with it close().
    ASSERT_TRUE(wait_until([&] { return win->IsActive(); })) << "the game window never became active";
}

void GameWindow::close() {
    if (win) win->Destroy();
    // Cleared at once, so a second close() does nothing.
    win = nullptr;
    // wx puts off deleting a top-level window until idle time, so the loop has to run before the
    // window is really gone.
    pump(50);
}

bool GameWindow::showing(const wxString& name, int timeout_ms) {
    const bool up = wait_until(
        [&] {
            // The null test on items comes first because the rest of the line reads through it.
            if (!win->items || win->grid || win->items->GetName() != name || !win->items->IsShownOnScreen())
                return false;
            const wxWindow* f = wxWindow::FindFocus();
            // The focus may be reported on the list or on its inner window, so either counts.
            return f == win->items || f == win->items->GetMainWindow();
        },
        timeout_ms);
    if (up) focus(win);
    return up;
}

bool GameWindow::on_board(int timeout_ms) {
    const bool up = wait_until(
        [&] {
            if (!win->grid || !win->grid->IsShownOnScreen()) return false;
            const wxWindow* f = wxWindow::FindFocus();
            return f == win->grid || f == win->grid->GetGridWindow();
        },
        timeout_ms);
    if (up) focus(win);
    // Raising may take effect late, so being active is waited for separately.
    return up && wait_until([&] { return win->IsActive(); });
}

std::vector<std::string> GameWindow::rows() const {
    return rows_of(win->items);
}

int GameWindow::current_row() const {
    return win->items->ItemToRow(win->items->GetCurrentItem());
}

std::string GameWindow::current_text() const {
    const int r = current_row();
    return r == wxNOT_FOUND ? std::string() : win->items->GetTextValue(r, 0).utf8_string();
}

void GameWindow::down_to(int row) {
    // At most ten presses each way, so keys that do nothing end in the assertion below, not in an
    // endless loop. From row 1 to row 4 this presses Down three times and the Up loop not at all.
    for (int i = 0; i < 10 && current_row() < row; ++i) press(WXK_DOWN);
    for (int i = 0; i < 10 && current_row() > row; ++i) press(WXK_UP);
    ASSERT_EQ(current_row(), row) << "the arrows did not reach the row";
}

numora::Pos GameWindow::cursor() const {
    // Column first, then row.
    return {win->grid->GetGridCursorCol(), win->grid->GetGridCursorRow()};
}

void GameWindow::play(numora::BoardPtr board, std::shared_ptr<numora::Numora> puzzle) {
    // Board and puzzle must both be in place before run_game() opens the board screen.
    win->game->board = std::move(board);
    win->game->kak = std::move(puzzle);
    win->run_game();
    focus(win);
}

}  // namespace gt
