// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keys_dialog.hpp"

#include <wx/dialog.h>
#include <wx/sizer.h>

#include "lang/tr.hpp"
#include "ui/accessible.hpp"
#include "ui/look.hpp"
#include "ui/menu_list.hpp"

// Builds a modal dialog around a single menu list, runs it, and frees it before returning, so the
// caller waits here until the player closes the list.
void show_keys(wxWindow* parent, const std::vector<std::string>& rows) {
    // TRANSLATORS: the title and heading of F1's list of keys.
    const wxString title = wxString::FromUTF8(tr("Keys."));
    auto* dlg = new wxDialog(parent, wxID_ANY, title);
    dlg->SetName(title);
    dlg->SetBackgroundColour(look().background);
    std::vector<wxString> texts;
    for (const std::string& row : rows) texts.push_back(wxString::FromUTF8(row));
    MenuList* list = make_menu_list(dlg, title, texts);
    expose_name(dlg, title);
    expose_dialog_role(dlg);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND | wxALL, 5);
    dlg->SetSizerAndFit(sizer);
    dlg->CentreOnParent();
    // Nothing here to choose: either key closes the list.
    dlg->Bind(wxEVT_CHAR_HOOK, [dlg](wxKeyEvent& key) {
        const int code = key.GetKeyCode();
        // The hook sees a key before the list does, so Enter closes the dialog rather than
        // reaching a row. Shift+Enter, arrows and the rest are skipped on to the list.
        if ((code == WXK_ESCAPE || code == WXK_RETURN || code == WXK_NUMPAD_ENTER) && !key.HasAnyModifiers())
            dlg->EndModal(wxID_OK);
        else
            key.Skip();
    });
    list->SetFocus();
    dlg->ShowModal();
    // A dialog made with new outlives ShowModal, so without this each F1 would leave one behind.
    dlg->Destroy();
}
