// SPDX-License-Identifier: GPL-3.0-or-later
// "Statistics.": the record as one list, a row per size and level played,
// then the daily puzzle. Escape goes back to the main menu, on its row.
#include "lang/tr.hpp"
#include "lessons/playing.hpp"
#include "shell/list_screen.hpp"
#include "shell/mywin.hpp"
#include "stats/daily.hpp"
#include "stats/stats.hpp"
#include "ui/keys_help.hpp"
#include "ui/menu_list.hpp"

void Mywin::statistics() {
    std::vector<wxString> texts;
    for (const std::string& row : stats::rows(stats::load(), stats::date_key(stats::today())))
        texts.push_back(wxString::FromUTF8(row));
    texts.push_back(wxString::FromUTF8(lessons::progress_row()));
    // TRANSLATORS: the heading of the Statistics list.
    MenuList* list = list_screen(this, wxString::FromUTF8(tr("Statistics.")), texts);
    back_and_keys(this, list, [this] { gohome(0); }, statistics_key_rows);
    show_list_screen(this, list, 0);
}
