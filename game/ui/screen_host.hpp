// SPDX-License-Identifier: GPL-3.0-or-later
// The window the screens are shown in, as a screen sees it: where the
// screen's panel goes and how it takes the place of the one shown. The main
// window is the one host; a screen needs nothing else of it.
#pragma once

#include "ui/menu_list.hpp"

class wxPanel;
class wxWindow;

class ScreenHost {
public:
    // The parent of every screen's panel, and of the dialogs a screen opens.
    virtual wxWindow* window() = 0;
    // Takes the screen now shown away; its windows are deleted a moment
    // later, never inside the event being handled.
    virtual void drop_panel() = 0;
    // `panel`, a child of window(), becomes the screen shown, with `list` its
    // list (none for the board).
    virtual void set_screen(wxPanel* panel, MenuList* list) = 0;
    // Puts the screen's panel before the player: the window full screen, and
    // (t) the keys of the screen before taken away.
    virtual void showpanel(wxPanel* panel, bool t = true) = 0;

protected:
    ~ScreenHost() = default;
};
