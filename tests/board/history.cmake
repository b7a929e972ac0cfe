# SPDX-License-Identifier: GPL-3.0-or-later
# Undo and redo, the game kept on disk and resumed, the list of keys, the game's dialogs.
add_gui_test(history_gui_test entry_fixture.cpp undo_test.cpp autosave_test.cpp keys_help_test.cpp)
test_paths(history_gui_test game_program $<TARGET_FILE:game>)
add_dependencies(history_gui_test game)
