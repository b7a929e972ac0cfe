// H: the next step a person would take from the board as it stands, with the
// reason, or the square that is wrong.
#include <wx/grid.h>

#include "board/hint_words.hpp"
#include "numora/deduce.hpp"
#include "numora/runs.hpp"
#include "shell/mywin.hpp"
#include "sound/sound.hpp"
#include "ui/speak.hpp"

void Mywin::go_to(numora::Pos p) {
    // A move raises the selection event, which speaks the square; staying put
    // raises nothing, so the square is spoken here.
    if (cursor() == p) {
        announce(p[0], p[1]);
        return;
    }
    grid->SetGridCursor(p[1], p[0]);
    grid->MakeCellVisible(p[1], p[0]);
}

void Mywin::hint(wxCommandEvent&) {
    const numora::Board* answer_board = solution();
    if (!answer_board) {
        speak("No hint for this board.");
        return;
    }
    // A wrong digit would make every later step wrong: it comes first.
    const numora::Check c = numora::check_board(*board, answer_board);
    // Every answer that points at a square begins with the hint's sound.
    if (!c.wrong.empty()) {
        sound::play(sound::Earcon::hint);
        go_to(c.wrong.front());
        speak("This square is wrong.");
        return;
    }
    if (const std::optional<numora::Step> step = numora::next_step(*board)) {
        sound::play(sound::Earcon::hint);
        go_to(step->at);
        speak(board::explain(*step));
        return;
    }
    // Past what the ladder can reason out, the answer itself still helps.
    for (const numora::Pos& p : kak->entry_squares)
        if (std::get<numora::Number>((*board)[p[0]][p[1]]) == 0) {
            sound::play(sound::Earcon::hint);
            go_to(p);
            speak("Must be " + std::to_string(std::get<numora::Number>((*answer_board)[p[0]][p[1]])) +
                  ": no simple rule gets there from here.");
            return;
        }
}
