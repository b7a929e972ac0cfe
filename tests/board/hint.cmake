# SPDX-License-Identifier: GPL-3.0-or-later
# H carrying a game to its end, candidates given back by Backspace, and the
# warnings of a placed digit, heard after real key presses.
add_gui_test(hint_gui_test entry_fixture.cpp hint_test.cpp)
