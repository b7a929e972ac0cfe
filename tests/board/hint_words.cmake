# SPDX-License-Identifier: GPL-3.0-or-later
# The words of a hint: plain C++ from the game, no window; the game library
# for its language layer.
add_unit_test(hint_words_test hint_words_test.cpp)
target_link_libraries(hint_words_test PRIVATE gamecore)
# The ladder itself, to start a hint from a saved game's candidates.
target_include_directories(hint_words_test PRIVATE ${PROJECT_SOURCE_DIR}/numora/src)
