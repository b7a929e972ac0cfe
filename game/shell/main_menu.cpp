// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_menu.hpp"

#include <wx/panel.h>
#include <wx/sizer.h>

#include <memory>

#include "board/board_screen.hpp"
#include "lang/tr.hpp"
#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"
#include "stats/daily.hpp"
#include "stats/stats.hpp"
#include "ui/keys_dialog.hpp"
#include "ui/keys_help.hpp"
#include "ui/look.hpp"

namespace {

// A row's words in the player's language, as the list shows them and as a
// chosen row is told apart by.
wxString row_words(const char* english) {
    return wxString::FromUTF8(tr(english));
}

// The daily puzzle's row as last shown: its words change with the day and
// the streak, so the row chosen is matched against what was shown.
wxString shown_daily_row;

}  // namespace

MenuList* show_main_menu(ScreenHost& host, const wxString& focus, std::function<void(int row)> chosen) {
    auto* panel = new wxPanel(host.window());
    panel->SetBackgroundColour(look().background);
    // A game left unfinished (by Escape, closing the window or a crash) comes
    // first: it is what the player most likely came back for.
    // The daily puzzle's row says when today's is done, and the streak.
    const wxString daily_row =
        wxString::FromUTF8(stats::daily_row(stats::load(), stats::date_key(stats::today())));
    shown_daily_row = daily_row;
    // clang-format off
    // TRANSLATORS: the main menu's rows; the list reads them as they are.
    std::vector<wxString> rows = {row_words(N_("New Game.")),   row_words(N_("Learn to Play.")),
                                  daily_row,                    row_words(N_("Load Game.")),
                                  row_words(N_("Statistics.")), row_words(N_("Options.")),
                                  row_words(N_("Exit."))};
    // clang-format on
    if (savefile::read_autosave().fault == savefile::Fault::none)
        rows.insert(rows.begin(), row_words(N_("Resume Game.")));
    // TRANSLATORS: the heading of the game's first list.
    MenuList* items = make_menu_list(panel, wxString::FromUTF8(tr("Main Menu.")), rows);
    host.set_screen(panel, items);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!focus.empty() && rows[r] == focus) menu_select_row(items, static_cast<int>(r));
    on_menu_choice(items, std::move(chosen));
    items->Bind(wxEVT_CHAR_HOOK, [window = host.window(), items, said = std::make_shared<bool>(false)](wxKeyEvent& key) {
        // A key that can not move past the first or last row is answered as
        // the board's edge is: a list that says nothing feels like a dead key.
        if (!key.HasAnyModifiers() && menu_at_end(items, key.GetKeyCode())) {
            board::edge_heard(*said);
            return;
        }
        *said = false;
        if (key.GetKeyCode() != WXK_F1 || key.HasAnyModifiers()) {
            key.Skip();
            return;
        }
        show_keys(window, menu_key_rows());
        items->SetFocus();
    });
    items->SetFocus();

    // In the middle of the screen, where a player who sees some of it looks first.
    auto* vbox = new wxBoxSizer(wxVERTICAL);
    vbox->AddStretchSpacer();
    vbox->Add(items, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    vbox->AddStretchSpacer();
    panel->SetSizer(vbox);
    host.showpanel(panel);
    // Given before the window is shown, the focus is recorded by wx but not
    // by GTK: the first Enter would go nowhere.
    items->SetFocus();
    return items;
}

MenuChoice main_menu_choice(const MenuList* list, int row) {
    const wxString text = menu_row_text(list, row);
    if (text == row_words("Exit.")) return MenuChoice::exit;
    if (text == row_words("Load Game.")) return MenuChoice::load;
    if (text == row_words("Resume Game.")) return MenuChoice::resume;
    if (text == row_words("New Game.")) return MenuChoice::new_game;
    if (text == row_words("Learn to Play.")) return MenuChoice::learn;
    if (text == shown_daily_row) return MenuChoice::daily;
    if (text == row_words("Statistics.")) return MenuChoice::statistics;
    if (text == row_words("Options.")) return MenuChoice::options;
    return MenuChoice::none;
}
