// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mywin.hpp"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/panel.h>

#include "board/board_screen.hpp"
#include "lessons/welcome.hpp"
#include "options/option_rows.hpp"
#include "settings/settings.hpp"
#include "sound/sound.hpp"
#include "ui/speak.hpp"

// Every key press, in this window or any dialog of the game, first cuts off
// what the game is still saying and the sound still playing: the key's own
// answer is the one to hear. An arrow that cannot move the cursor is the one
// exception: it has nothing new to say, so what was being said goes on.
// The key hook comes before a window's accelerators and its own key handling.
class Mywin::HushOnKeys : public wxEventFilter {
public:
    explicit HushOnKeys(Mywin& win) : win(win) {}
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_CHAR_HOOK) return Event_Skip;
        board::Screen* const screen = win.board_screen;
        if (screen && screen->bumps_edge(static_cast<wxKeyEvent&>(event))) {
            screen->edge();
            return Event_Skip;
        }
        hush();
        sound::stop();
        if (screen) screen->hushed();
        return Event_Skip;
    }

private:
    Mywin& win;
};

Mywin::Mywin(wxWindow* parent, const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxSize(350, 250)), hush_on_keys(new HushOnKeys(*this)) {
    SetName(title);
    wxEvtHandler::AddFilter(hush_on_keys.get());
    // The frame stretches a lone child over itself, but the screen being left
    // lingers hidden until idle time, so the shown one is stretched here.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        if (panel) panel->SetSize(GetClientSize());
        event.Skip();
    });
    // Closing the window in a game keeps the cursor's place with it.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        keep_place();
        event.Skip();
    });
    // The player's settings from the start: sounds, and the game's own voice.
    options::apply(settings::current(), options::system_context(/*with_voices=*/false));
    leaving_timer.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        for (wxWeakRef<wxWindow>& w : leaving)
            if (w) w->Destroy();
        leaving.clear();
    });
    home();
    if (lessons::first_start()) welcome();
}

Mywin::~Mywin() { wxEvtHandler::RemoveFilter(hush_on_keys.get()); }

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
#ifdef __WXMSW__
    // Windows sizes the frame inside ShowFullScreen, so the stretch on the
    // size event came before the Fit above: the screen would sit small in
    // a corner. (GTK sizes it later, and the size event stretches it then.)
    p->SetSize(GetClientSize());
#endif
    Refresh();
}

void Mywin::set_screen(wxPanel* p, MenuList* list) {
    panel = p;
    items = list;
}

void Mywin::drop_panel() {
    if (!panel) return;
    panel->Hide();
    // Orca works out what is new about the next focus (the main menu's name
    // after Escape) from the widget that had it; a board already deleted
    // when it looks leaves it only the row to read.
    leaving.emplace_back(panel);
    leaving_timer.StartOnce(kLeavingMs);
    panel = nullptr;
}
