// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include <wx/panel.h>
#include <wx/sizer.h>

#include "lang/tr.hpp"
#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"
#include "settings/settings.hpp"
#include "shell/mywin.hpp"
#include "stats/daily.hpp"
#include "stats/stats.hpp"
#include "ui/keys_dialog.hpp"
#include "ui/keys_help.hpp"
#include "ui/look.hpp"
#include "ui/menu_list.hpp"

namespace {

// A row's words in the player's language, as the list shows them and as a
// chosen row is told apart by.
wxString row_words(const char* english) { return wxString::FromUTF8(tr(english)); }

// The daily puzzle's row as last shown: its words change with the day and
// the streak, so the row chosen is matched against what was shown.
wxString shown_daily_row;

}  // namespace

void Mywin::home(const wxString& focus) {
    panel = new wxPanel(this);
    panel->SetBackgroundColour(look().background);
    // A game left unfinished (by Escape, closing the window or a crash) comes
    // first: it is what the player most likely came back for.
    // The daily puzzle's row says when today's is done, and the streak.
    const wxString daily_row =
        wxString::FromUTF8(stats::daily_row(stats::load(), stats::date_key(stats::today())));
    shown_daily_row = daily_row;
    // TRANSLATORS: the main menu's rows; the list reads them as they are.
    std::vector<wxString> rows = {row_words(N_("New Game.")),   row_words(N_("Learn to Play.")),
                                  daily_row,                    row_words(N_("Load Game.")),
                                  row_words(N_("Statistics.")), row_words(N_("Options.")),
                                  row_words(N_("Exit."))};
    if (savefile::read_autosave().fault == savefile::Fault::none)
        rows.insert(rows.begin(), row_words(N_("Resume Game.")));
    // TRANSLATORS: the heading of the game's first list.
    items = make_menu_list(panel, wxString::FromUTF8(tr("Main Menu.")), rows);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!focus.empty() && rows[r] == focus) menu_select_row(items, static_cast<int>(r));
    on_menu_choice(items, [this](int row) { mainmenu(row); });
    items->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
        // A key that can not move past the first or last row is answered as
        // the board's edge is: a list that says nothing feels like a dead key.
        if (!key.HasAnyModifiers() && menu_at_end(items, key.GetKeyCode())) {
            edge();
            return;
        }
        if (key.GetKeyCode() != WXK_F1 || key.HasAnyModifiers()) {
            key.Skip();
            return;
        }
        show_keys(this, menu_key_rows());
        items->SetFocus();
    });
    items->SetFocus();

    // In the middle of the screen, where a player who sees some of it looks first.
    auto* vbox = new wxBoxSizer(wxVERTICAL);
    vbox->AddStretchSpacer();
    vbox->Add(items, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    vbox->AddStretchSpacer();
    panel->SetSizer(vbox);
    showpanel(panel);
    // Given before the window is shown, the focus is recorded by wx but not
    // by GTK: the first Enter would go nowhere.
    items->SetFocus();
}

void Mywin::mainmenu(int row) {
    const wxString text = menu_row_text(items, row);
    if (text == row_words("Exit.")) {
        std::exit(EXIT_SUCCESS);
    } else if (text == row_words("Load Game.")) {
        // After the row event has returned: the game screen replaces this list.
        CallAfter([this] { loadgame(); });
    } else if (text == row_words("Resume Game.")) {
        CallAfter([this] { resume(); });
    } else if (text == row_words("New Game.")) {
        CallAfter([this] { new_game(); });
    } else if (text == row_words("Learn to Play.")) {
        CallAfter([this] { lessons_list(); });
    } else if (text == shown_daily_row) {
        CallAfter([this] { daily_game(); });
    } else if (text == row_words("Statistics.")) {
        CallAfter([this] { statistics(); });
    } else if (text == row_words("Options.")) {
        CallAfter([this] { options(); });
    }
}

void Mywin::gohome(wxCommandEvent&) {
    // The place of the cursor is kept with the game, for "Resume Game.".
    keep_place();
    gohome(0);
}

void Mywin::gohome(int) {
    leave_board();
    home();
}

void Mywin::leave_board() {
    drop_panel();
    board = nullptr;
    kak = nullptr;
    grid = nullptr;
    cells = nullptr;
    kept_text.clear();
    history.clear();
    play_clock.reset();
    lesson.reset();
    settings::hold_verbosity(std::nullopt);  // a lesson's ends with it
}
