// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/grid.h>
#include <wx/msgdlg.h>

#include <iostream>
#include <optional>
#include <string>

#include "board/board_screen.hpp"
#include "board/entry_number.hpp"
#include "board/solve_words.hpp"
#include "lang/tr.hpp"
#include "numora/runs.hpp"
#include "settings/settings.hpp"
#include "sound/sound.hpp"
#include "ui/mydialog.hpp"
#include "ui/speak.hpp"

namespace {

bool brief() {
    return settings::heard_verbosity() == settings::Verbosity::brief;
}

// The digit typed, as a word a voice says in full.
std::string digit_word(numora::Number n) {
    switch (n) {
        case 1:
            // TRANSLATORS: the digits 1 to 9 as words, said when one is typed.
            return trc("digit typed", "one");
        case 2:
            return trc("digit typed", "two");
        case 3:
            return trc("digit typed", "three");
        case 4:
            return trc("digit typed", "four");
        case 5:
            return trc("digit typed", "five");
        case 6:
            return trc("digit typed", "six");
        case 7:
            return trc("digit typed", "seven");
        case 8:
            return trc("digit typed", "eight");
        case 9:
            return trc("digit typed", "nine");
        default:
            return std::to_string(n);
    }
}

}  // namespace

namespace board {

bool Screen::is_valid() {
    const int x = grid->GetGridCursorCol(), y = grid->GetGridCursorRow();
    // A trace of every attempt, refused ones too, for whoever runs the game
    // from a terminal.
    std::cout << '[' << x << ", " << y << ']' << std::endl;
    if (kak().is_entry(x, y)) return true;
    speak(tr("You can't change this number."));
    return false;
}

void Screen::digit(numora::Number n) {
    if (!is_valid()) return;
    // The word comes first: the player hears the key was taken before the
    // board changes, and before a congratulation can cover it. Brief says
    // the digit as a digit, the shortest a voice has for it.
    speak(brief() ? std::to_string(n) : digit_word(n));
    place(n);
}

void Screen::customval() {
    if (!is_valid()) return;
    // TRANSLATORS: the name of the dialog where a number is typed, said
    // before its question.
    const wxString title = wxString::FromUTF8(tr("Place a number."));
    const std::optional<numora::Number> n = parse_number(
        ask(wxString::FromUTF8(tr("Enter the number you wish to place.")), "", false, GetParent(), title)
            .utf8_string());
    // Back from the prompt, the player hears where they are again, then
    // what became of the number.
    if (!n) {
        say_square();
        return;
    }
    if (*n < 1) {
        const std::string why = tr("You must enter a positive number that is greater than 0.");
        // TRANSLATORS: the title of the box telling a typed number is refused.
        const std::string title = trc("title of a message box", "oops");
        wxMessageBox(wxString::FromUTF8(why), wxString::FromUTF8(title), wxOK | wxICON_INFORMATION);
        say_square();
        return;
    }
    place(*n, true);
}

void Screen::place(numora::Number value, bool say_square_first) {
    const int x = grid->GetGridCursorCol(), y = grid->GetGridCursorRow();
    const play::Snapshot before = game->snapshot();
    marks().typed(board(), {x, y}, value);
    grid->SetCellValue(y, x, std::to_string(value));
    GetParent()->Refresh();
    if (complete()) return;  // a solved board has taken the whole screen away
    if (say_square_first) say_square();
    // One short word when the digit breaks a rule of its runs; nothing else,
    // so a right guess is not given away. A run it finishes that adds up says
    // no more than the sum does, and a warning outweighs it.
    if (const std::string w = warning_text(numora::placement_warning(board(), {x, y})); !w.empty()) {
        sound::play(sound::Earcon::warning);
        speak(w);
    } else if (!numora::runs_added_up(board(), {x, y}).empty()) {
        sound::play(sound::Earcon::run_done);
    }
    // After the words: writing the game out must not hold them back.
    record(before, numora::Pos{x, y});
}

void Screen::backspace() {
    const int x = grid->GetGridCursorCol(), y = grid->GetGridCursorRow();
    numora::Cell& cell = board()[x][y];
    // Before the entry-square test, so an emptied fixed cell says this too.
    if (const auto* n = std::get_if<numora::Number>(&cell); n && *n == 0) {
        speak(tr("Nothing to clear."));
        return;
    }
    if (!kak().is_entry(x, y)) {
        speak(tr("You can not clear this square."));
        return;
    }
    const play::Snapshot before = game->snapshot();
    const numora::Number was = std::get<numora::Number>(cell);
    cell = numora::Number{0};
    marks().cleared(board(), {x, y}, was);
    grid->SetCellValue(y, x, "");
    GetParent()->Refresh();
    if (brief())
        // TRANSLATORS: a square was emptied, said in the shortest way.
        speak(trc("square emptied, brief", "cleared"));
    else
        // TRANSLATORS: a square was emptied.
        speak(tr("cleared."));
    record(before, numora::Pos{x, y});
}

bool Screen::complete() {
    if (!game->solved()) return false;
    if (game->lesson) {
        // A lesson's board: no kept game to drop, no solve to count. The
        // lesson says what comes next once the key is over: a number typed
        // in the number dialog solves the board after the key's own look
        // at it has passed.
        sound::play(sound::Earcon::solved);
        if (lesson_solved) GetParent()->CallAfter(lesson_solved);
        return true;
    }
    // The game is over: nothing to resume, nothing to take back. Counted
    // before the box: a window closed while it is up keeps the solve.
    const std::string line = game->finish();
    sound::play(sound::Earcon::solved);
    const std::string praise = tr("You completed the board! What a genius!");
    // TRANSLATORS: the title of the box telling the board is solved.
    const std::string title = trc("title of a message box", "Oh, wow!");
    wxMessageBox(wxString::FromUTF8(praise), wxString::FromUTF8(title), wxOK | wxICON_INFORMATION);
    speak(line);
    around.game_over();
    return true;
}

}  // namespace board
