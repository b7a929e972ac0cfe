# SPDX-License-Identifier: GPL-3.0-or-later
# How much a move says (V, P), and the square given back after each dialog.
add_gui_test(verbosity_gui_test verbosity_test.cpp places_test.cpp)
target_include_directories(verbosity_gui_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
