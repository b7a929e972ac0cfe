#include <cstdlib>

#include <wx/dataview.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"
#include "shell/mywin.hpp"
#include "ui/keys_dialog.hpp"
#include "ui/keys_help.hpp"
#include "ui/look.hpp"
#include "ui/menu_list.hpp"

// The menu is a native GTK list (wxDataViewListCtrl) rather than wxListCtrl:
// wxGTK draws a report-style wxListCtrl itself and shows no rows to the
// accessibility bus, so a screen reader would read nothing as the player
// arrows through it.
void Mywin::home() {
    panel = new wxPanel(this);
    panel->SetBackgroundColour(look().background);
    // A game left unfinished (by Escape, closing the window or a crash) comes
    // first: it is what the player most likely came back for.
    std::vector<wxString> rows = {"New Game.", "Load Game.", "Exit."};
    if (savefile::read_autosave().fault == savefile::Fault::none) rows.insert(rows.begin(), "Resume Game.");
    items = make_menu_list(panel, "Main Menu.", rows);
    items->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &Mywin::mainmenu, this);
    // GTK activates a row on Enter only once the player has moved the
    // cursor; a fresh menu must answer Enter on "New Game." at once.
    items->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
        const int code = key.GetKeyCode();
        if (code == WXK_F1 && !key.HasAnyModifiers()) {
            show_keys(this, menu_key_rows());
            items->SetFocus();
            return;
        }
        if ((code != WXK_RETURN && code != WXK_NUMPAD_ENTER) || key.HasAnyModifiers() ||
            !items->GetCurrentItem().IsOk()) {
            key.Skip();
            return;
        }
        wxDataViewEvent activated(wxEVT_DATAVIEW_ITEM_ACTIVATED, items, items->GetCurrentItem());
        items->ProcessWindowEvent(activated);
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

void Mywin::mainmenu(wxDataViewEvent& event) {
    const int row = items->ItemToRow(event.GetItem());
    if (row == wxNOT_FOUND) return;
    const wxString text = items->GetTextValue(row, 0);
    if (text == "Exit.") {
        std::exit(EXIT_SUCCESS);
    } else if (text == "Load Game.") {
        // After the row event has returned: the game screen replaces this list.
        CallAfter([this] { loadgame(); });
    } else if (text == "Resume Game.") {
        CallAfter([this] { resume(); });
    } else if (text == "New Game.") {
        CallAfter([this] { new_game(); });
    }
}

void Mywin::gohome(wxCommandEvent&) { gohome(0); }

void Mywin::gohome(int) {
    drop_panel();
    board = nullptr;
    kak = nullptr;
    grid = nullptr;
    cells = nullptr;
    history.clear();
    home();
}
