// SPDX-License-Identifier: GPL-3.0-or-later
// The first start of the game: the main menu points a new player at the
// lessons, once.
#pragma once

#include <functional>

#include "ui/menu_list.hpp"

namespace lessons {

// True when the game has not run here before: there is no settings file yet.
bool no_settings_file();

// Asked once as the game starts; no_settings_file unless a test puts its
// own answer in.
extern std::function<bool()> first_start;

// On the main menu, `items`: the cursor on "Learn to Play.", and a word
// saying so. The settings file is written, so that the next start is no
// first one.
void welcome(MenuList* items);

}  // namespace lessons
