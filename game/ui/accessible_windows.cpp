// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef __WXMSW__
#include <wx/access.h>
#include <wx/string.h>
#include <wx/window.h>

#include "ui/accessible.hpp"

namespace {

// Windows screen readers take a control's name from the label before it,
// and these lists have none: the window's own name is handed over instead.
// Everything else comes from the native control's standard object.
class Named : public wxAccessible {
public:
    Named(wxWindow* window, const wxString& name) : wxAccessible(window), name_(name) {}
    wxAccStatus GetName(int child, wxString* name) override {
        if (child != wxACC_SELF) return wxACC_NOT_IMPLEMENTED;
        *name = name_;
        return wxACC_OK;
    }

private:
    wxString name_;
};

}  // namespace

void expose_name(wxWindow* window, const wxString& name) {
#if wxUSE_ACCESSIBILITY
    if (window) window->SetAccessible(new Named(window, name));
#else
    (void)window;
    (void)name;
#endif
}

// A wxDialog is a real dialog on Windows, and is announced as one.
void expose_dialog_role(wxWindow*) {}
#endif
