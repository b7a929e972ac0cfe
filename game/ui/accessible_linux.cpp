// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef __WXMSW__
#include "ui/accessible.hpp"

#include <wx/dataview.h>
#include <wx/string.h>
#include <wx/window.h>

// The two calls needed, declared here rather than pulling in the GTK and ATK
// development headers for them.
extern "C" {
struct _AtkObject;
_AtkObject* gtk_widget_get_accessible(GtkWidget* widget);
void atk_object_set_name(_AtkObject* accessible, const char* name);
// AtkRole is a C enum: passed as an int.
int atk_role_for_name(const char* name);
void atk_object_set_role(_AtkObject* accessible, int role);
}

namespace {

void name_widget(GtkWidget* widget, const wxString& name) {
    if (!widget) return;
    if (_AtkObject* a = gtk_widget_get_accessible(widget)) atk_object_set_name(a, name.utf8_str());
}

}  // namespace

void expose_name(wxWindow* window, const wxString& name) {
    if (!window) return;
    name_widget(window->GetHandle(), name);
    if (auto* list = dynamic_cast<wxDataViewCtrl*>(window)) name_widget(list->GtkGetTreeView(), name);
}

void expose_dialog_role(wxWindow* dialog) {
    if (!dialog || !dialog->GetHandle()) return;
    if (_AtkObject* a = gtk_widget_get_accessible(dialog->GetHandle()))
        atk_object_set_role(a, atk_role_for_name("dialog"));
}
#endif
