// SPDX-License-Identifier: GPL-3.0-or-later
// The first start of the game: the main menu points a new player at the
// lessons, once.
#pragma once

#include <functional>

namespace lessons {

// True when the game has not run here before: there is no settings file yet.
bool no_settings_file();

// Asked once as the game starts; no_settings_file unless a test puts its
// own answer in.
extern std::function<bool()> first_start;

}  // namespace lessons
