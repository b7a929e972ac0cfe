// SPDX-License-Identifier: GPL-3.0-or-later
// The screens that are one list in the middle of the window, laid out as the
// main menu is: Options, its Sounds, Statistics and the Lessons.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/menu_list.hpp"
#include "ui/screen_host.hpp"

// Replaces the host's screen with a list named `name`, which becomes the
// host's list. Shown by show_list_screen once its keys are bound.
MenuList* list_screen(ScreenHost& host, const wxString& name, const std::vector<wxString>& rows);

// Escape calls back (after the key event has returned: it replaces the
// list), F1 lists key_rows(); every other key goes on to the list.
void back_and_keys(ScreenHost& host, MenuList* list, std::function<void()> back,
                   std::function<std::vector<std::string>()> key_rows);

// Shows the screen with the cursor on `row` and the list focused.
void show_list_screen(ScreenHost& host, MenuList* list, int row);
