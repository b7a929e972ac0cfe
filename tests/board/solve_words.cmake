# SPDX-License-Identifier: GPL-3.0-or-later
# The words of the solving keys and the candidates model: plain C++, no window.
add_unit_test(solve_words_test solve_words_test.cpp ${PROJECT_SOURCE_DIR}/game/board/solve_words.cpp
              ${PROJECT_SOURCE_DIR}/game/board/marks.cpp)
target_include_directories(solve_words_test PRIVATE ${PROJECT_SOURCE_DIR}/game)
target_link_libraries(solve_words_test PRIVATE numora)
