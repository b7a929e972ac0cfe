// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keys_help.hpp"

#include "lang/tr.hpp"

const std::vector<std::string>& board_key_rows() {
    static const std::vector<std::string> rows = {
        "Arrow keys: move; every square is read.",
        "1 to 9: put that digit in the square.",
        "Enter: type any number.",
        "Backspace or Delete: clear the square.",
        "Alt+G, Alt+F: next or previous entry square.",
        "N: how many squares are empty.",
        "A: hear the across run.",
        "D: hear the down run.",
        "C: the combinations of both runs.",
        "Ctrl+1 to Ctrl+9: add or remove a candidate.",
        "M: mark the square's candidates.",
        "Ctrl+M: mark every empty square.",
        "K: check the board.",
        "H: a hint.",
        "Ctrl+Z: undo.",
        "Ctrl+Y or Ctrl+Shift+Z: redo.",
        "Ctrl+S: save the game.",
        "Escape or Ctrl+E: back to the main menu.",
        "V: how much a move says: Normal, Brief or Detailed.",
        "P: where the cursor is.",
        "Ctrl+Plus or Ctrl+Minus: zoom the board in or out.",
        "Ctrl+0: zoom the board to fit the screen.",
        "T: how long this board has been played.",
        "F1: this list.",
    };
    return rows;
}

const std::vector<std::string>& options_key_rows() {
    static const std::vector<std::string> rows = {
        "Up and Down: move through the settings.",
        "Left and Right: change the setting.",
        "Enter on Sounds: the list of sounds; Enter there plays one.",
        "Escape: back, keeping the settings.",
        "F1: this list.",
    };
    return rows;
}

const std::vector<std::string>& statistics_key_rows() {
    static const std::vector<std::string> rows = {
        "Up and Down: move through the statistics.",
        "Escape: back to the main menu.",
        "F1: this list.",
    };
    return rows;
}

std::vector<std::string> menu_key_rows() {
    std::vector<std::string> rows = {
        "Up and Down: move through the menu.",
        "Enter: choose.",
        "Learn to Play: short lessons on small boards; Escape leaves a lesson.",
        "Daily Puzzle: the day's puzzle, the same for every player; a new one each day.",
        "Statistics: solved boards, best and average times, and the daily puzzles done.",
        "Board size list: Up and Down pick the size, Tab reaches Go! and the difficulty, Space starts, "
        "Escape backs out.",
        "F1: this list.",
        "On the board:",
    };
    rows.insert(rows.end(), board_key_rows().begin(), board_key_rows().end());
    return rows;
}

std::vector<std::string> lessons_key_rows() {
    return {
        tr("Up and Down: move through the lessons."),
        tr("Enter: start the lesson."),
        tr("In a lesson: the board's keys, F1 to list them, Escape back to this list."),
        tr("Escape: back to the main menu."),
        tr("F1: this list."),
    };
}
