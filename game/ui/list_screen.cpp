// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_screen.hpp"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "ui/keys_dialog.hpp"
#include "ui/look.hpp"

// Puts a one-list screen together in steps: list_screen replaces the old panel, back_and_keys
// binds Escape and F1, and show_list_screen picks the row and reveals the panel. The list pointer
// ties the steps together, its parent being the panel to show.
MenuList* list_screen(ScreenHost& host, const wxString& name, const std::vector<wxString>& rows) {
    host.drop_panel();
    auto* panel = new wxPanel(host.window());
    panel->SetBackgroundColour(look().background);
    MenuList* list = make_menu_list(panel, name, rows);
    auto* vbox = new wxBoxSizer(wxVERTICAL);
    vbox->AddStretchSpacer();
    vbox->Add(list, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    vbox->AddStretchSpacer();
    panel->SetSizer(vbox);
    host.set_screen(panel, list);
    return list;
}

void back_and_keys(ScreenHost& host, MenuList* list, std::function<void()> back,
                   std::function<std::vector<std::string>()> key_rows) {
    list->Bind(wxEVT_CHAR_HOOK, [window = host.window(), list, back = std::move(back),
                                 key_rows = std::move(key_rows)](wxKeyEvent& key) {
        if (key.HasAnyModifiers() || (key.GetKeyCode() != WXK_ESCAPE && key.GetKeyCode() != WXK_F1)) {
            key.Skip();
        } else if (key.GetKeyCode() == WXK_ESCAPE) {
            // Queued on the window, not the list, since a list destroyed by back would take its
            // own pending calls with it.
            window->CallAfter(back);
        } else {
            // Rows are fetched anew at each press; the call returns once the dialog is closed.
            show_keys(window, key_rows());
            list->SetFocus();
        }
    });
}

void show_list_screen(ScreenHost& host, MenuList* list, int row) {
    // With 5 items, rows 1 to 4 are selected; 0, -1 or 5 leaves the selection as it was.
    if (row > 0 && row < static_cast<int>(list->GetItemCount())) menu_select_row(list, row);
    list->SetFocus();
    auto* panel = static_cast<wxPanel*>(list->GetParent());
    host.showpanel(panel);
    // Given before the window is shown, the focus is recorded by wx but not
    // by GTK (see the main menu).
    list->SetFocus();
}
