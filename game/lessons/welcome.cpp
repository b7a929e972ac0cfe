// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/welcome.hpp"

#include "lang/tr.hpp"
#include "savefile/savefile.hpp"
#include "settings/settings.hpp"
#include "ui/speak.hpp"

namespace lessons {

bool no_settings_file() {
    const std::string p = settings::path();
    return !p.empty() && !savefile::read_text(p);
}

std::function<bool()> first_start = no_settings_file;

void welcome(MenuList* items) {
    // Written now, so that the next start is no first one.
    settings::save();
    const wxString learn = wxString::FromUTF8(tr("Learn to Play."));
    int row = wxNOT_FOUND;
    for (int r = 0; items && r < static_cast<int>(items->GetItemCount()); ++r)
        if (menu_row_text(items, r) == learn) row = r;
    if (row == wxNOT_FOUND) return;
    menu_select_row(items, row);
    // After New Game, or after Resume Game and New Game when a game is kept.
    if (row == 1)
        speak(tr("New to cross sums? Learn to Play is the second row."));
    else if (row == 2)
        speak(tr("New to cross sums? Learn to Play is the third row."));
    else
        speak(tr("New to cross sums? Try Learn to Play."));
}

}  // namespace lessons
