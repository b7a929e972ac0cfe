// SPDX-License-Identifier: GPL-3.0-or-later
// F1 on the board screen: the keys, then back to the same square, heard
// again: the list took the player's ear away from the board.
#include <wx/grid.h>

#include "shell/mywin.hpp"
#include "ui/keys_dialog.hpp"
#include "ui/keys_help.hpp"

void Mywin::keys_help(wxCommandEvent&) {
    show_keys(this, board_key_rows());
    if (grid) grid->SetFocus();
    say_square();
}
