#include "puzzle/size_dlg.hpp"
#include "ui/accessible.hpp"

#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/sizer.h>

size_dlg::size_dlg() : wxDialog(nullptr, wxID_ANY, "") {
    // A native GTK list, like the main menu: wxGTK draws a report-style
    // wxListCtrl itself and a screen reader would hear none of its rows.
    bmenu = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxDV_SINGLE | wxDV_ROW_LINES);
    bmenu->AppendTextColumn("Board size.", wxDATAVIEW_CELL_INERT, 200);
    bmenu->SetName("Board size.");
    expose_name(bmenu, "Board size.");
    // Untitled on screen, but a screen reader should not meet a nameless dialog.
    expose_name(this, "Board size.");
    for (int n = 5; n <= 20; ++n) {
        wxVector<wxVariant> row;
        row.push_back(wxVariant(wxString::Format("%dx%d", n, n)));
        bmenu->AppendItem(row);
    }
    const wxDataViewItem first = bmenu->RowToItem(0);
    bmenu->SetCurrentItem(first);
    bmenu->Select(first);
    // The GTK list asks for almost no height of its own; without this a
    // sighted helper would see a sliver of it.
    bmenu->SetMinSize(wxSize(200, 300));

    auto* go = new wxButton(this, wxID_ANY, "Go!");
    go->Bind(wxEVT_BUTTON, &size_dlg::endit, this);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(bmenu, 1, wxEXPAND | wxALL, 5);
    sizer->Add(go, 1, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    // A dialog without a Cancel button ignores Escape; a player who cannot
    // see the close box expects Escape to back out.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
            EndModal(wxID_CANCEL);
        else
            event.Skip();
    });
    bmenu->SetFocus();
}

void size_dlg::endit(wxCommandEvent&) {
    const int row = bmenu->ItemToRow(bmenu->GetCurrentItem());
    if (row == wxNOT_FOUND) return;
    const wxString text = bmenu->GetTextValue(row, 0);
    long long width = 0, height = 0;
    if (!text.BeforeFirst('x').ToLongLong(&width) || !text.AfterFirst('x').ToLongLong(&height))
        return;
    s = SizePair{width, height};
    EndModal(1);
}

std::optional<SizePair> size_select() {
    auto* dlg = new size_dlg();
    dlg->ShowModal();
    const std::optional<SizePair> value = dlg->GetValue();
    dlg->Destroy();
    return value;
}
