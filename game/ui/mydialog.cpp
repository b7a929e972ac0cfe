// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mydialog.hpp"
#include "ui/accessible.hpp"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Shows a caption above a text field with OK and Cancel, and hands the field's text back. ask()
// drives it in order: construct, name, fill through SetValue, block in ShowModal, read, destroy.
// The field is owned by the dialog as its child window, and input merely points to it.
MyDialog::MyDialog(wxWindow* parent, const wxString& caption, bool multiline)
    : wxDialog(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* text = new wxStaticText(this, wxID_ANY, caption);
    auto* field = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                 multiline ? wxTE_MULTILINE : 0);
    // Also becomes the field's minimum size, so the fit below cannot shrink it.
    field->SetInitialSize(wxSize(400, 300));
    wxSizer* buttons = CreateButtonSizer(wxOK | wxCANCEL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 0, wxALL, 5);
    // Proportion 1 gives the field the extra height when the dialog is resized.
    sizer->Add(field, 1, wxEXPAND | wxALL, 5);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    input = field;
    input->SetFocus();
}

void MyDialog::SetValue(const wxString& value) {
    input->SetValue(value);
    // With the whole default selected, the first typed character replaces it.
    input->SelectAll();
}

wxString MyDialog::GetValue() const { return input->GetValue(); }

wxString ask(const wxString& msg, const wxString& default_value, bool multiline, wxWindow* parent,
             const wxString& title) {
    auto* dlg = new MyDialog(parent, msg, multiline);
    dlg->SetName(msg);
    expose_name(dlg, title.empty() ? msg : title);
    expose_dialog_role(dlg);
    dlg->SetValue(default_value);
    dlg->ShowModal();  // OK and Cancel alike: the caller gets what the field holds
    // Copied out before Destroy, because the field goes away with the dialog.
    const wxString value = dlg->GetValue();
    dlg->Destroy();
    return value;
}
