# SPDX-License-Identifier: GPL-3.0-or-later
# The words of the solving keys and the candidates model: plain C++, no window;
# the game library for its language layer.
add_unit_test(solve_words_test solve_words_test.cpp)
target_link_libraries(solve_words_test PRIVATE gamecore)
