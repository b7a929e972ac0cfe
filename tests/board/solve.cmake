# Solving by ear on a published puzzle: the A, D, C, M, Ctrl+M, Ctrl+digit,
# K and H keys in a real window.
add_gui_test(solve_gui_test entry_fixture.cpp solve_test.cpp)
