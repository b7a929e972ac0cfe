// SPDX-License-Identifier: GPL-3.0-or-later
// Modal text entry: returns whatever the field holds when the dialog closes.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class MyDialog : public wxDialog {
public:
    MyDialog(wxWindow* parent, const wxString& caption, bool multiline);
    void SetValue(const wxString& value);
    wxString GetValue() const;

    wxTextCtrl* input = nullptr;
};

// parent: the window the dialog belongs to (the game's main window), so that
// it is kept above it and heard as its dialog. title names the dialog (msg
// when empty): a screen reader says the dialog's name, then msg as the
// field's label, so a title other than msg keeps msg from being heard twice.
wxString ask(const wxString& msg, const wxString& default_value = "", bool multiline = false,
             wxWindow* parent = nullptr, const wxString& title = "");
