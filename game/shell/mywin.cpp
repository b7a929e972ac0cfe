#include "shell/mywin.hpp"

#include <wx/app.h>
#include <wx/panel.h>

Mywin::Mywin(wxWindow* parent, const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxSize(350, 250)) {
    SetName(title);
    // The frame stretches a lone child over itself, but the screen being left
    // lingers hidden until idle time, so the shown one is stretched here.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        if (panel) panel->SetSize(GetClientSize());
        event.Skip();
    });
    home();
}

void Mywin::showpanel(wxPanel* p, bool t) {
    if (t) {
        // Drops every shortcut of the screen being left.
        accel_tbl = wxAcceleratorTable();
        SetAcceleratorTable(accel_tbl);
    }
    p->Show();
    p->Fit();
    p->Layout();
    p->Update();
    Show();
    Fit();
    Update();
    Refresh();
    Center();
    ShowFullScreen(true);
    p->Fit();
    Refresh();
}

void Mywin::drop_panel() {
    if (!panel) return;
    panel->Hide();
    wxTheApp->ScheduleForDestruction(panel);
    panel = nullptr;
}
