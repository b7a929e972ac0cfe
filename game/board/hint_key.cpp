// SPDX-License-Identifier: GPL-3.0-or-later
// H: the next step a person would take from the board as it stands, with the
// reason, or the square that is wrong; pressed again on the same step, the
// rest of a reason too long to say at once. Shift+H: only where to look.
#include <wx/grid.h>

#include <algorithm>

#include "board/board_screen.hpp"
#include "board/hint_words.hpp"
#include "board/solve_words.hpp"
#include "lang/tr.hpp"
#include "numora/deduce.hpp"
#include "numora/runs.hpp"
#include "sound/sound.hpp"
#include "ui/speak.hpp"

namespace board {

void Screen::go_to(numora::Pos p) {
    // A move raises the selection event, which speaks the square; staying put
    // raises nothing, so the square is spoken here.
    if (cursor() == p) {
        announce(p[0], p[1]);
        return;
    }
    jump_to(p);
    grid->MakeCellVisible(p[1], p[0]);
}

namespace {

// The digits and candidates a hint was given on: H goes on with the same
// step only while they stay as it left them.
std::string state_of(const numora::Board& b, const play::Marks& marks) {
    std::string s;
    for (const auto& column : b)
        for (const numora::Cell& c : column)
            if (const auto* n = std::get_if<numora::Number>(&c)) s += std::to_string(*n) + ',';
    for (const numora::Marked& m : marks.list())
        s += std::to_string(m.at[0]) + ' ' + std::to_string(m.at[1]) + ' ' + std::to_string(m.digits) + ';';
    return s;
}

}  // namespace

void Screen::hint() {
    if (!hint_more.empty() && hint_more_on == state_of(board(), marks())) {
        const std::string part = hint_more.front();
        hint_more.erase(hint_more.begin());
        speak(part);
        return;
    }
    help(true);
}

void Screen::nudge() {
    help(false);
}

void Screen::help(bool whole) {
    hint_more.clear();
    const numora::Board* answer_board = game->solution();
    const auto empty = [&](const numora::Pos& p) { return numora::number_at(board(), p) == 0; };
    const bool full = std::none_of(kak().entry_squares.begin(), kak().entry_squares.end(), empty);
    if (!answer_board) {
        // TRANSLATORS: H has no hint as every square is filled; K is the key
        // that checks the board: a key letter, not to be translated.
        speak(full ? tr("The board is full: K finds what is wrong.") : tr("No hint for this board."));
        return;
    }
    ++game->hints_used;  // counted with the solve: a hint-free solve sets the best time
    // A wrong digit would make every later step wrong: it comes first.
    const numora::Check c = numora::check_board(board(), answer_board);
    // Every answer that points at a square begins with the hint's sound.
    if (!c.wrong.empty()) {
        sound::play(sound::Earcon::hint);
        go_to(c.wrong.front());
        speak(tr("This square is wrong."));
        return;
    }
    // So would candidates without the answer: the steps start from them.
    for (const numora::Marked& m : marks().list()) {
        if (!kak().is_entry(m.at[0], m.at[1]) || !empty(m.at)) continue;
        const numora::Number want = numora::number_at(*answer_board, m.at);
        if (want >= 1 && want <= 9 && !(m.digits & (1u << (want - 1)))) {
            sound::play(sound::Earcon::hint);
            go_to(m.at);
            // TRANSLATORS: the digits pencilled in this square do not include the
            // one it must hold.
            speak(tr("The candidates here leave out the answer."));
            return;
        }
    }
    if (const std::optional<numora::Step> step = numora::next_step(board(), marks().list())) {
        sound::play(sound::Earcon::hint);
        go_to(step->at);
        if (!whole) {
            // Only where to look: nothing changes, and H then gives the step.
            speak(board::nudge(*step));
            return;
        }
        if (step->placed) {
            hint_more = hint_parts(*step, 0);
        } else {
            // A step that only rules out is written into the square's
            // candidates, so the next H goes on from it instead of saying it
            // again.
            const play::Snapshot before = game->snapshot();
            const numora::DigitSet had = marks().at(step->at);
            const auto left = static_cast<numora::DigitSet>((had ? had : 0x1ff) & ~step->removed);
            marks().set(step->at, left);
            grid->Refresh();
            hint_more = hint_parts(*step, left);
            record(before, step->at);
        }
        speak(hint_more.front());
        hint_more.erase(hint_more.begin());
        hint_more_on = state_of(board(), marks());
        return;
    }
    // Past what the ladder can reason out, the answer itself still helps.
    for (const numora::Pos& p : kak().entry_squares)
        if (empty(p)) {
            sound::play(sound::Earcon::hint);
            go_to(p);
            speak(whole
                      // TRANSLATORS: a hint with no reason to give: {digit} is what this
                      // square must be.
                      ? fill(tr("Must be {digit}: no simple rule gets there from here."),
                             {{"digit", numora::number_at(*answer_board, p)}})
                      // TRANSLATORS: Shift+H where no reasoning the game knows goes
                      // on: this square is the one to fill.
                      : tr("No simple rule gets there from here."));
            return;
        }
    speak(tr("The board is full: K finds what is wrong."));
}

}  // namespace board
