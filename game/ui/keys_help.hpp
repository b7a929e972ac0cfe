// SPDX-License-Identifier: GPL-3.0-or-later
// What F1 lists: every key of the game and what it does, in the words a
// player needs. Kept in one place so the README and the manual page can be
// checked against it. Plain C++; each list comes in the player's language.
#pragma once

#include <string>
#include <vector>

// The board screen's keys, one row per command of its key table.
std::vector<std::string> board_key_rows();

// The main menu's keys, then a heading and the board's: a player at the
// menu is about to play.
std::vector<std::string> menu_key_rows();

// The Statistics list's keys.
std::vector<std::string> statistics_key_rows();

// The Options screen's keys, and those of its Sounds list.
std::vector<std::string> options_key_rows();

// The Lessons list's keys.
std::vector<std::string> lessons_key_rows();
