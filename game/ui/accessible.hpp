// SPDX-License-Identifier: GPL-3.0-or-later
// Window names as the screen reader hears them.
#pragma once

class wxWindow;
class wxString;

// wxGTK keeps a window's name to itself; the accessibility bus, which the
// screen reader reads, never sees it. This hands the name to the widget that
// takes the keyboard focus (for a list, its inner tree view), so the player
// hears "Main Menu." or "Game board" where the name says so.
void expose_name(wxWindow* window, const wxString& name);

// A wxDialog is a plain GTK window, which the accessibility bus calls a
// frame: the screen reader would say "frame" where the player expects a
// dialog. This gives the window the dialog role.
void expose_dialog_role(wxWindow* dialog);
