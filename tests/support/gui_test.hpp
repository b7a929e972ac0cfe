// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the real game windows from GoogleTest: an event loop to pump, real
// X key presses, what the game speaks, and the modal dialogs it opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/defs.h>
#include <wx/string.h>

#include "sound/sound.hpp"

class wxDataViewListCtrl;
class wxDialog;
class wxWindow;
class wxTopLevelWindow;

namespace gt {

// Runs the event loop (pending, idle and X events) for about ms milliseconds.
void pump(int ms = 50);

// Pumps until pred() holds or timeout_ms passes; returns pred().
bool wait_until(const std::function<bool()>& pred, int timeout_ms = 3000);

// Makes w the X input focus window (the window manager decides otherwise).
void focus(wxTopLevelWindow* w);

// One real key press (XTest) into whatever has the X focus, then pumps until
// the game has handled it. modifiers: wxMOD_CONTROL, wxMOD_ALT, wxMOD_SHIFT.
void press(int keycode, int modifiers = wxMOD_NONE);

// Types text key by key.
void type(const std::string& text);

// Every row of a one-column list (the menus, Options, F1's keys), as shown.
std::vector<std::string> rows_of(wxDataViewListCtrl* list);

// The name the accessibility bus gives the widget behind w (for a list, its
// inner tree view, which takes the focus): what a screen reader announces.
wxString accessible_name(wxWindow* w);

// The name the accessibility bus gives a row of a one-column list: what a
// screen reader reads as the cursor comes to it. Asked for once, the bus
// keeps it, as it does for a screen reader.
wxString row_accessible_name(wxDataViewListCtrl* list, int row);

// The role the accessibility bus gives w's own widget, by its ATK name
// ("dialog", "frame", ...): what a screen reader says the window is.
std::string accessible_role(wxWindow* w);

// Everything the game gives to speak() while it lives, in order.
class SpeechLog {
public:
    SpeechLog();
    ~SpeechLog();
    std::vector<std::string> lines;
    std::vector<bool> interrupts;
    // Key presses cut off speech: how often, and how many lines had been
    // spoken by each cut.
    std::vector<std::size_t> hushes;
    void clear();
    std::string last() const { return lines.empty() ? std::string() : lines.back(); }
};

// Every earcon the game plays while it lives, in order. Outside one, sounds
// go nowhere (gui_main.cpp): no test plays to the speakers by chance, and
// sounds count as heard, as on a desktop with a sound server.
class SoundLog {
public:
    SoundLog();
    ~SoundLog();
    std::vector<sound::Earcon> played;
    // Key presses cut off sounds: how often, and how many sounds had been
    // played by each cut.
    std::vector<std::size_t> stops;
    void clear() {
        played.clear();
        stops.clear();
    }
};
void silence_sounds();  // sounds go nowhere, as outside a SoundLog

// A modal dialog that the game opened, as a test sees it.
struct ShownDialog {
    wxString kind;     // "message", "file", "dialog"
    wxString title;    // caption of a message box, title otherwise
    wxString message;  // text of a message box or file dialog
    wxString name;     // window name
    wxString accessible;  // name on the accessibility bus
    long style = 0;
};

// Watches every modal dialog the game opens (message boxes and file dialogs
// included) and answers each with the next scripted action, run with real
// key presses once the dialog is up. An action gets the dialog (null for a
// native one whose wx object is not a wxDialog).
class Dialogs {
public:
    using Action = std::function<void(wxDialog* dialog)>;
    Dialogs();
    ~Dialogs();
    void then(Action action);  // queue the answer to the next dialog
    std::vector<ShownDialog> shown;
    std::size_t pending() const;

    // Common answers.
    static Action keys(std::vector<int> keycodes);  // e.g. {WXK_RETURN}
    static Action type_then(std::string text, int keycode = WXK_RETURN);

private:
    struct Impl;
    Impl* impl;
};

}  // namespace gt
