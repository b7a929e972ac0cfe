// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that help a player solve by ear: each reads the cursor, asks the
// engine about the board in play and speaks the answer.
#include <wx/grid.h>

#include "board/board_screen.hpp"
#include "board/solve_words.hpp"
#include "lang/tr.hpp"
#include "numora/runs.hpp"
#include "ui/speak.hpp"

namespace board {

void Screen::across() {
    speak(run_text(board(), cursor(), numora::Dir::across));
}

void Screen::down() {
    speak(run_text(board(), cursor(), numora::Dir::down));
}

void Screen::combos() {
    speak(combinations_text(board(), cursor()));
}

void Screen::check() {
    ++game->checks_used;
    const numora::Board* one = game->solution();
    speak(check_text(numora::check_board(board(), one)));
    // By the rules alone nothing may be wrong yet on a board that can never
    // be finished: the solver has shown it, and the player should know.
    if (game->has_no_solution()) speak(tr("This board has no solution."));
}

namespace {

// Candidates belong to the empty entry squares; the text says why a square
// takes none, or is empty when it takes them.
std::string refusal(const numora::Numora& kak, const numora::Board& b, numora::Pos p) {
    // TRANSLATORS: candidates (pencil marks) go in squares the player fills only.
    if (!kak.is_entry(p[0], p[1])) return tr("You can't mark this square.");
    if (numora::number_at(b, p) != 0) return tr("This square is filled.");
    return "";
}

}  // namespace

void Screen::candidate(int d) {
    if (d < 1) return;
    const numora::Pos p = cursor();
    if (const std::string no = refusal(kak(), board(), p); !no.empty()) {
        speak(no);
        return;
    }
    const auto bit = static_cast<numora::DigitSet>(1u << (d - 1));
    const bool had = marks().at(p) & bit;
    const play::Snapshot before = game->snapshot();
    marks().set(p, marks().at(p) ^ bit);
    grid->Refresh();
    if (had)
        // TRANSLATORS: {digit} was taken out of this square's pencil marks.
        speak(fill(tr("Candidate {digit} removed."), {{"digit", d}}));
    else
        // TRANSLATORS: {digit} was pencilled into this square.
        speak(fill(tr("Candidate {digit} added."), {{"digit", d}}));
    record(before, p);
}

void Screen::mark() {
    const numora::Pos p = cursor();
    if (const std::string no = refusal(kak(), board(), p); !no.empty()) {
        speak(no);
        return;
    }
    const numora::DigitSet allowed = numora::allowed_candidates(board(), p);
    const play::Snapshot before = game->snapshot();
    marks().set(p, allowed);
    grid->Refresh();
    // TRANSLATORS: {digits} are the candidates pencilled into this square, "1 3 9".
    speak(allowed ? fill(tr("Candidates {digits}."), {{"digits", digits_text(allowed)}})
                  : tr("No candidates fit."));
    record(before, p);
}

void Screen::mark_all() {
    int marked = 0;
    const play::Snapshot before = game->snapshot();
    for (const numora::Pos& p : kak().entry_squares) {
        if (numora::number_at(board(), p) != 0) continue;
        const numora::DigitSet allowed = numora::allowed_candidates(board(), p);
        marks().set(p, allowed);
        marked += allowed != 0;
    }
    grid->Refresh();
    speak(board::marked_text(marked));
    record(before, std::nullopt);  // one step, and the cursor stays
}

}  // namespace board
