// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keys_help.hpp"

#include <cstddef>

#include "lang/tr.hpp"

namespace {

// The rows are marked here and said in the player's language each time the
// list is asked for.
template <std::size_t N>
std::vector<std::string> said(const char* const (&rows)[N]) {
    std::vector<std::string> out;
    out.reserve(N);
    for (const char* row : rows) out.push_back(tr(row));
    return out;
}

}  // namespace

std::vector<std::string> board_key_rows() {
    static const char* const rows[] = {
        // TRANSLATORS: F1's list of keys, one row a key. Every row is read aloud as well as
        // shown, so write each key as a voice says it: letter keys (A, Alt+G) stay as they are;
        // named keys (Enter, Escape, Ctrl) take the names your players say, as the voice can
        // read them ("Control+M", "Steuerung+M"), never an abbreviation it spells out.
        N_("Arrow keys: move; every square is read."),
        // TRANSLATORS: F1's list; "1 to 9" are the digit keys.
        N_("1 to 9: put that digit in the square."),
        // TRANSLATORS: F1's list; "Enter" is the key's name.
        N_("Enter: type any number."),
        // TRANSLATORS: F1's list; "Backspace", "Delete" are key names, named as the first row says.
        N_("Backspace or Delete: clear the square."),
        // TRANSLATORS: F1's list; "Alt+G", "Alt+F" are keys: keep them.
        N_("Alt+G, Alt+F: next or previous entry square."),
        // TRANSLATORS: F1's list; "N" is the key: keep it.
        N_("N: how many squares are empty."),
        // TRANSLATORS: F1's list; "A" is the key: keep it. "across" is the run's direction.
        N_("A: hear the across run."),
        // TRANSLATORS: F1's list; "D" is the key: keep it. "down" is the run's direction.
        N_("D: hear the down run."),
        // TRANSLATORS: F1's list; "C" is the key: keep it.
        N_("C: the combinations of both runs."),
        // TRANSLATORS: F1's list; "Ctrl+1", "Ctrl+9" are keys: Ctrl named as the first row says, the digits
        // kept.
        N_("Ctrl+1 to Ctrl+9: add or remove a candidate."),
        // TRANSLATORS: F1's list; "M" is the key: keep it.
        N_("M: mark the square's candidates."),
        // TRANSLATORS: F1's list; "Ctrl+M" is the key: Ctrl named as the first row says, the M kept.
        N_("Ctrl+M: mark every empty square."),
        // TRANSLATORS: F1's list; "K" is the key: keep it.
        N_("K: check the board."),
        // TRANSLATORS: F1's list; "H" is the key: keep it.
        N_("H: a hint."),
        // TRANSLATORS: F1's list; "Shift+H" and "H" are keys: keep them.
        N_("Shift+H: where to look next, without the answer; H then gives the hint."),
        // TRANSLATORS: F1's list; "Ctrl+Z" is the key: Ctrl named as the first row says, the Z kept.
        N_("Ctrl+Z: undo."),
        // TRANSLATORS: F1's list; "Ctrl+Y", "Ctrl+Shift+Z" are keys: Ctrl and Shift named as the first row
        // says, the letters kept.
        N_("Ctrl+Y or Ctrl+Shift+Z: redo."),
        // TRANSLATORS: F1's list; "Ctrl+S" is the key: Ctrl named as the first row says, the S kept.
        N_("Ctrl+S: save the game."),
        // TRANSLATORS: F1's list; "Escape", "Ctrl+E" are key names, named as the first row says.
        N_("Escape or Ctrl+E: back to the main menu."),
        // TRANSLATORS: F1's list; "V" is the key: keep it. Normal, Brief, Detailed: the verbosity names, as in Options.
        N_("V: how much a move says: Normal, Brief or Detailed."),
        // TRANSLATORS: F1's list; "P" is the key: keep it.
        N_("P: where the cursor is."),
        // TRANSLATORS: F1's list; "Ctrl+Plus", "Ctrl+Minus" are key names, named as the first row says.
        N_("Ctrl+Plus or Ctrl+Minus: zoom the board in or out."),
        // TRANSLATORS: F1's list; "Ctrl+0" is the key: Ctrl named as the first row says, the 0 kept.
        N_("Ctrl+0: zoom the board to fit the screen."),
        // TRANSLATORS: F1's list; "T" is the key: keep it.
        N_("T: how long this board has been played."),
        // TRANSLATORS: F1's list; "F1" is the key: keep it.
        N_("F1: this list."),
    };
    return said(rows);
}

std::vector<std::string> options_key_rows() {
    static const char* const rows[] = {
        // TRANSLATORS: F1's list in Options; "Up", "Down" are arrow key names.
        N_("Up and Down: move through the settings."),
        // TRANSLATORS: F1's list in Options; "Left", "Right" are arrow key names.
        N_("Left and Right: change the setting."),
        // TRANSLATORS: F1's list in Options; "Enter" is a key, "Sounds" the Options row of that name.
        N_("Enter on Sounds: the list of sounds; Enter there plays one."),
        // TRANSLATORS: F1's list in Options; "Escape" is the key's name.
        N_("Escape: back, keeping the settings."),
        N_("F1: this list."),
    };
    return said(rows);
}

std::vector<std::string> statistics_key_rows() {
    static const char* const rows[] = {
        // TRANSLATORS: F1's list in Statistics; "Up", "Down" are arrow key names.
        N_("Up and Down: move through the statistics."),
        // TRANSLATORS: F1's list; "Escape" is the key's name.
        N_("Escape: back to the main menu."),
        N_("F1: this list."),
    };
    return said(rows);
}

std::vector<std::string> menu_key_rows() {
    static const char* const rows[] = {
        // TRANSLATORS: F1's list at the main menu; "Up", "Down" are arrow key names.
        N_("Up and Down: move through the menu."),
        // TRANSLATORS: F1's list; "Enter" is the key's name.
        N_("Enter: choose."),
        // TRANSLATORS: F1's list; "Learn to Play" is the main menu's row of that name, "Escape" the key.
        N_("Learn to Play: short lessons on small boards; Escape leaves a lesson."),
        // TRANSLATORS: F1's list; "Daily Puzzle" is the main menu's row of that name.
        N_("Daily Puzzle: the day's puzzle, the same for every player; a new one each day."),
        // TRANSLATORS: F1's list; "Statistics" is the main menu's row of that name.
        N_("Statistics: solved boards, best and average times, and the daily puzzles done."),
        // TRANSLATORS: F1's list; "Up", "Down", "Tab", "Space", "Escape" are key names; "Go!" is the button's
        // label: within the sentence name it without its "!", which a voice takes for the sentence's end.
        N_("Board size list: Up and Down pick the size, Tab reaches Go! and the difficulty, Space starts, "
           "Escape backs out."),
        N_("F1: this list."),
        // TRANSLATORS: F1's list at the main menu: the heading before the board's keys.
        N_("On the board:"),
    };
    std::vector<std::string> out = said(rows);
    const std::vector<std::string> board = board_key_rows();
    out.insert(out.end(), board.begin(), board.end());
    return out;
}

std::vector<std::string> lessons_key_rows() {
    return {
        // TRANSLATORS: F1's list in the Lessons list; "Up", "Down" are arrow key names.
        tr("Up and Down: move through the lessons."),
        // TRANSLATORS: F1's list; "Enter" is the key's name.
        tr("Enter: start the lesson."),
        // TRANSLATORS: F1's list; "F1" and "Escape" are key names.
        tr("In a lesson: the board's keys, F1 to list them, Escape back to this list."),
        // TRANSLATORS: F1's list; "Escape" is the key's name.
        tr("Escape: back to the main menu."),
        tr("F1: this list."),
    };
}
