# SPDX-License-Identifier: GPL-3.0-or-later
# How the board screen looks: square cells filling each screen, cell kinds and
# the cursor by sight, the high-contrast look.
add_executable(board_look_test look_test.cpp)
target_link_libraries(board_look_test PRIVATE gui_support)
target_precompile_headers(board_look_test REUSE_FROM gui_support)
foreach(screen 1280x800 1920x1080)
  add_test(NAME board_look_test_${screen} COMMAND ${WITH_X} --screen ${screen} $<TARGET_FILE:board_look_test>)
  set_tests_properties(board_look_test_${screen} PROPERTIES LABELS gui TIMEOUT 120)
endforeach()
add_test(NAME board_look_high_contrast_test
         COMMAND ${WITH_X} --screen 1280x800 $<TARGET_FILE:board_look_test> --gtest_filter=*HighContrast*:Screen.*)
set_tests_properties(board_look_high_contrast_test PROPERTIES LABELS gui TIMEOUT 120 ENVIRONMENT GTK_THEME=HighContrast)
