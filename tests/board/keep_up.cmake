# SPDX-License-Identifier: GPL-3.0-or-later
# Speech that keeps up with the keys, through a real, slow speech server.
add_gui_test(keep_up_gui_test keep_up_test.cpp)
target_include_directories(keep_up_gui_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
test_paths(keep_up_gui_test speechd_private_script ${SPEECHD_PRIVATE_SCRIPT})
