// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that help a player solve by ear: each reads the cursor, asks the
// engine about the board in play and speaks the answer.
#include <wx/grid.h>

#include <future>

#include "board/solve_words.hpp"
#include "lang/tr.hpp"
#include "numora/runs.hpp"
#include "shell/mywin.hpp"
#include "ui/speak.hpp"

numora::Pos Mywin::cursor() const { return {grid->GetGridCursorCol(), grid->GetGridCursorRow()}; }

// The number cells are unknowns to the solver whatever they hold, so the
// answer found for the board as the game starts holds for the whole game.
void Mywin::solve_ahead() {
    answer.reset();
    answer_ahead = std::async(std::launch::async, [b = *board] {
                       return numora::count_solutions(b, 2, numora::game_node_limit);
                   }).share();
}

const numora::Board* Mywin::solution() {
    if (!answer)
        answer = answer_ahead.valid() ? answer_ahead.get() : numora::count_solutions(*board, 2, numora::game_node_limit);
    return answer->decided && answer->count == 1 ? &answer->solution : nullptr;
}

void Mywin::across(wxCommandEvent&) { speak(board::run_text(*board, cursor(), numora::Dir::across)); }

void Mywin::down(wxCommandEvent&) { speak(board::run_text(*board, cursor(), numora::Dir::down)); }

void Mywin::combos(wxCommandEvent&) { speak(board::combinations_text(*board, cursor())); }

void Mywin::check(wxCommandEvent&) {
    ++checks_used;
    const numora::Board* one = solution();
    speak(board::check_text(numora::check_board(*board, one)));
    // By the rules alone nothing may be wrong yet on a board that can never
    // be finished: the solver has shown it, and the player should know.
    if (answer->decided && answer->count == 0) speak(tr("This board has no solution."));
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

void Mywin::candidate(wxCommandEvent& event) {
    const int d = candidate_digit(event.GetId());
    if (d < 1) return;
    const numora::Pos p = cursor();
    if (const std::string no = refusal(*kak, *board, p); !no.empty()) {
        speak(no);
        return;
    }
    const auto bit = static_cast<numora::DigitSet>(1u << (d - 1));
    const bool had = marks.at(p) & bit;
    const board::Snapshot before = snapshot();
    marks.set(p, marks.at(p) ^ bit);
    grid->Refresh();
    if (had)
        // TRANSLATORS: {digit} was taken out of this square's pencil marks.
        speak(fill(tr("Candidate {digit} removed."), {{"digit", d}}));
    else
        // TRANSLATORS: {digit} was pencilled into this square.
        speak(fill(tr("Candidate {digit} added."), {{"digit", d}}));
    record(before, p);
}

void Mywin::mark(wxCommandEvent&) {
    const numora::Pos p = cursor();
    if (const std::string no = refusal(*kak, *board, p); !no.empty()) {
        speak(no);
        return;
    }
    const numora::DigitSet allowed = numora::allowed_candidates(*board, p);
    const board::Snapshot before = snapshot();
    marks.set(p, allowed);
    grid->Refresh();
    // TRANSLATORS: {digits} are the candidates pencilled into this square, "1 3 9".
    speak(allowed ? fill(tr("Candidates {digits}."), {{"digits", board::digits_text(allowed)}})
                  : tr("No candidates fit."));
    record(before, p);
}

void Mywin::mark_all(wxCommandEvent&) {
    int marked = 0;
    const board::Snapshot before = snapshot();
    for (const numora::Pos& p : kak->entry_squares) {
        if (numora::number_at(*board, p) != 0) continue;
        const numora::DigitSet allowed = numora::allowed_candidates(*board, p);
        marks.set(p, allowed);
        marked += allowed != 0;
    }
    grid->Refresh();
    speak(board::marked_text(marked));
    record(before, std::nullopt);  // one step, and the cursor stays
}
