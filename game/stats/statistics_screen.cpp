// SPDX-License-Identifier: GPL-3.0-or-later
// "Statistics.": the record as one list, a row per size and level played,
// then the daily puzzle. Escape goes back to the main menu, on its row.
#include "stats/statistics_screen.hpp"

#include "lang/tr.hpp"
#include "stats/daily.hpp"
#include "stats/stats.hpp"
#include "ui/keys_help.hpp"
#include "ui/list_screen.hpp"
#include "ui/menu_list.hpp"

namespace stats {

void show(ScreenHost& host, const std::vector<std::string>& more, std::function<void()> back) {
    std::vector<wxString> texts;
    for (const std::string& row : rows(load(), date_key(today()))) texts.push_back(wxString::FromUTF8(row));
    for (const std::string& row : more) texts.push_back(wxString::FromUTF8(row));
    // TRANSLATORS: the heading of the Statistics list.
    MenuList* list = list_screen(host, wxString::FromUTF8(tr("Statistics.")), texts);
    back_and_keys(host, list, std::move(back), statistics_key_rows);
    show_list_screen(host, list, 0);
}

}  // namespace stats
