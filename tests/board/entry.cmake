# SPDX-License-Identifier: GPL-3.0-or-later
# Digit entry, typed numbers, clearing, completion, entry-square moves, the empty count.
add_unit_test(entry_number_test entry_number_test.cpp)
target_link_libraries(entry_number_test PRIVATE gamecore)

add_gui_test(entry_gui_test entry_fixture.cpp entry_digits_test.cpp entry_typed_test.cpp entry_refusal_test.cpp
             entry_complete_test.cpp navigation_test.cpp)
