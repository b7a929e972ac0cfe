# SPDX-License-Identifier: GPL-3.0-or-later
# The board screen: grid, key table, cell announcements, new games from the menu.
add_gui_test(board_screen_test screen_test.cpp announce_test.cpp)
