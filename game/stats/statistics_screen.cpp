// SPDX-License-Identifier: GPL-3.0-or-later
// "Statistics.": the record as one list, a row per size and level played,
// then the daily puzzle. Escape goes back to the main menu, on its row.
#include <wx/panel.h>
#include <wx/sizer.h>

#include "lang/tr.hpp"
#include "lessons/playing.hpp"
#include "shell/mywin.hpp"
#include "stats/daily.hpp"
#include "stats/stats.hpp"
#include "ui/keys_dialog.hpp"
#include "ui/keys_help.hpp"
#include "ui/look.hpp"
#include "ui/menu_list.hpp"

void Mywin::statistics() {
    std::vector<wxString> texts;
    for (const std::string& row : stats::rows(stats::load(), stats::date_key(stats::today())))
        texts.push_back(wxString::FromUTF8(row));
    texts.push_back(wxString::FromUTF8(lessons::progress_row()));
    drop_panel();
    panel = new wxPanel(this);
    panel->SetBackgroundColour(look().background);
    // TRANSLATORS: the heading of the Statistics list.
    MenuList* list = make_menu_list(panel, wxString::FromUTF8(tr("Statistics.")), texts);
    auto* vbox = new wxBoxSizer(wxVERTICAL);
    vbox->AddStretchSpacer();
    vbox->Add(list, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    vbox->AddStretchSpacer();
    panel->SetSizer(vbox);
    items = list;
    list->Bind(wxEVT_CHAR_HOOK, [this, list](wxKeyEvent& key) {
        if (key.HasAnyModifiers() || (key.GetKeyCode() != WXK_ESCAPE && key.GetKeyCode() != WXK_F1)) {
            key.Skip();
        } else if (key.GetKeyCode() == WXK_ESCAPE) {
            CallAfter([this] { gohome(0); });
        } else {
            show_keys(this, statistics_key_rows());
            list->SetFocus();
        }
    });
    list->SetFocus();
    showpanel(panel);
    // Given before the window is shown, the focus is recorded by wx but not
    // by GTK (see the main menu).
    list->SetFocus();
}
