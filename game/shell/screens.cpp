// SPDX-License-Identifier: GPL-3.0-or-later
// The list screens, and where each of them leads.
#include "lang/tr.hpp"
#include "lessons/lessons_screen.hpp"
#include "lessons/playing.hpp"
#include "lessons/welcome.hpp"
#include "options/options_screen.hpp"
#include "shell/mywin.hpp"
#include "stats/statistics_screen.hpp"

void Mywin::statistics() {
    // The record ends with the lessons done.
    stats::show(*this, {lessons::progress_row()}, [this] { gohome(0); });
}

void Mywin::lessons_list(int row) {
    leave_board();
    lessons::show_list(
        *this, row, [this](int r) { start_lesson(r); },
        [this] {
            leave_board();
            // The menu finds its row by comparing text, so these must be the row's own translated
            // words; without a match the cursor stays on the first row.
            home(wxString::FromUTF8(tr("Learn to Play.")));
        });
}

void Mywin::options(int row) {
    options::show(*this, row, {[this] { sounds_list(); }, [this] { leave_options(); }});
}

void Mywin::leave_options() {
    options::save_on_leaving(told_unsaved);
    gohome(0);
}

void Mywin::sounds_list() {
    // Goes back through options(), not leave_options(), so the main menu is not shown in between.
    options::show_sounds(*this, [this](int row) { options(row); });
}

void Mywin::welcome() {
    // Needs home() to have run first, as in the constructor: items is null until then.
    lessons::welcome(items);
}
