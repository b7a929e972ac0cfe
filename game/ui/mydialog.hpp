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

wxString ask(const wxString& msg, const wxString& default_value = "", bool multiline = false);
