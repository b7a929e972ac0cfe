// SPDX-License-Identifier: GPL-3.0-or-later
// The game's main window in a test: the one way every window test starts
// it, waits for the screen it shows, reads its lists and ends it.
#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

#include "gui_test.hpp"
#include "numora/board.hpp"
#include "numora/puzzle.hpp"
#include "shell/mywin.hpp"

namespace gt {

class GameWindow {
public:
    Mywin* win = nullptr;

    // A new run of the game: its main window made, raised and active. A test
    // whose window never becomes active fails here, saying so.
    void open();
    // The window destroyed, and whatever it had left to do done.
    void close();

    // The list screen named `name` ("Main Menu.", "Options.", ...) shown, no
    // board, the keyboard's focus in the list and the window raised; false
    // when not so within timeout_ms.
    [[nodiscard]] bool showing(const wxString& name, int timeout_ms = 3000);
    // The board screen shown with the focus in its grid, and the window
    // raised and active; false when not so within timeout_ms.
    [[nodiscard]] bool on_board(int timeout_ms = 3000);

    // The rows of the list shown, and the row with its cursor (wxNOT_FOUND
    // when none) and that row's text (empty when none).
    std::vector<std::string> rows() const;
    int current_row() const;
    std::string current_text() const;
    // Up or down the list shown to `row`, by the keys.
    void down_to(int row);

    // Where the board's cursor is.
    numora::Pos cursor() const;
    // Puts `board` on the board screen as a loaded game opens, with `puzzle`
    // (whose entry squares may be hand-picked) as its puzzle object.
    void play(numora::BoardPtr board, std::shared_ptr<numora::Numora> puzzle);
};

// A window test case: the window opened first and closed last.
struct WindowTest : testing::Test, GameWindow {
    void SetUp() override { open(); }
    void TearDown() override { close(); }
};

}  // namespace gt
