# SPDX-License-Identifier: GPL-3.0-or-later
# The words of a hint: plain C++ from the game, no window; the game library
# for its language layer.
add_unit_test(hint_words_test hint_words_test.cpp)
target_link_libraries(hint_words_test PRIVATE gamecore)
# The ladder itself, to start a hint from a saved game's candidates.
target_include_directories(hint_words_test PRIVATE ${PROJECT_SOURCE_DIR}/numora/src)
# Every shipped language's words are counted through its catalog.
add_dependencies(hint_words_test catalogs)

# How many words each hint says in each shipped language, every published
# and other-generator puzzle played to its end by H (figures, and a failure
# when one is over the most).
add_executable(hint_words_measure hint_words_measure.cpp)
target_link_libraries(hint_words_measure PRIVATE gamecore)
add_dependencies(hint_words_measure catalogs)
add_test(NAME hint_words_measure COMMAND hint_words_measure ${NUMORA_PUZZLES_DIR}/published.jsonl
                                         ${NUMORA_PUZZLES_DIR}/other-generator.jsonl)
set_tests_properties(hint_words_measure PROPERTIES LABELS bench TIMEOUT 600)
