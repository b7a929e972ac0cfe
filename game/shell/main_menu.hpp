// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu screen, the one the game starts on and comes back to,
// shown in the window it is given. What each row leads to is the window's.
#pragma once

#include <wx/string.h>

#include <functional>

#include "ui/menu_list.hpp"
#include "ui/screen_host.hpp"

enum class MenuChoice { resume, new_game, learn, daily, load, statistics, options, exit, none };

// Builds the main menu and shows it, the cursor on the row whose text is
// `focus`, else the first; chosen(row) for the row the player picks.
MenuList* show_main_menu(ScreenHost& host, const wxString& focus, std::function<void(int row)> chosen);

// What `row` of the main menu shown in `list` is.
MenuChoice main_menu_choice(const MenuList* list, int row);
