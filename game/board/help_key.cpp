// SPDX-License-Identifier: GPL-3.0-or-later
// F1 on the board screen: the keys, then back to the same square, heard
// again: the list took the player's ear away from the board.
#include <wx/grid.h>

#include "board/board_screen.hpp"
#include "ui/keys_dialog.hpp"
#include "ui/keys_help.hpp"

namespace board {

void Screen::keys_help() {
    show_keys(GetParent(), board_key_rows());
    grid->SetFocus();
    say_square();
}

}  // namespace board
