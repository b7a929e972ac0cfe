// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu, and where each of its rows leads.
#include <cstdlib>

#include "board/board_screen.hpp"
#include "settings/settings.hpp"
#include "shell/main_menu.hpp"
#include "shell/mywin.hpp"

void Mywin::home(const wxString& focus) {
    show_main_menu(*this, focus, [this](int row) { mainmenu(row); });
}

void Mywin::mainmenu(int row) {
    // After the row event has returned: the next screen replaces this list.
    switch (main_menu_choice(items, row)) {
        case MenuChoice::exit:
            std::exit(EXIT_SUCCESS);
        case MenuChoice::load:
            CallAfter([this] { loadgame(); });
            break;
        case MenuChoice::resume:
            CallAfter([this] { resume(); });
            break;
        case MenuChoice::new_game:
            CallAfter([this] { new_game(); });
            break;
        case MenuChoice::learn:
            CallAfter([this] { lessons_list(); });
            break;
        case MenuChoice::daily:
            CallAfter([this] { daily_game(); });
            break;
        case MenuChoice::statistics:
            CallAfter([this] { statistics(); });
            break;
        case MenuChoice::options:
            CallAfter([this] { options(); });
            break;
        case MenuChoice::none:
            break;
    }
}

void Mywin::gohome(wxCommandEvent&) {
    // The place of the cursor is kept with the game, for "Resume Game.".
    keep_place();
    gohome(0);
}

void Mywin::gohome(int) {
    leave_board();
    home();
}

void Mywin::leave_board() {
    drop_panel();
    if (board_screen) board_screen->leave();
    board_screen = nullptr;
    grid = nullptr;
    game->leave();
    settings::hold_verbosity(std::nullopt);  // a lesson's ends with it
}
