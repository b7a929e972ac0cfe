# SPDX-License-Identifier: GPL-3.0-or-later
# Solving by ear on a published puzzle: the A, D, C, M, Ctrl+M, Ctrl+digit,
# K and H keys in a real window.
add_gui_test(solve_gui_test entry_fixture.cpp solve_test.cpp)

# K's wait on a 50 x 50 board, from the key press to speech: run
# build/tests/board/check_key_bench under tests/support/with-x.sh. Prints, asserts nothing about time.
add_executable(check_key_bench check_key_bench.cpp)
target_link_libraries(check_key_bench PRIVATE gui_support)
target_precompile_headers(check_key_bench REUSE_FROM gui_support)
add_test(NAME check_key_bench COMMAND ${WITH_X} $<TARGET_FILE:check_key_bench>)
set_tests_properties(check_key_bench PROPERTIES LABELS bench TIMEOUT 120)
