# SPDX-License-Identifier: GPL-3.0-or-later
# Lists joined by the language's patterns: plain C++, no window; the game
# library for its language layer.
add_unit_test(list_words_test list_words_test.cpp)
target_link_libraries(list_words_test PRIVATE gamecore)
