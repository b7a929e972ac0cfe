// The one-column lists the player picks from (the main menu, the board size):
// a native GTK list, which shows its rows to the accessibility bus, in type a
// player with low vision can read.
#pragma once

#include <wx/string.h>

#include <initializer_list>
#include <vector>

class wxDataViewListCtrl;
class wxWindow;

// A list in parent with one column headed `heading`, the rows in order, the
// first row current and selected, and `heading` as its name, on the
// accessibility bus too. Its type is menu_font(), its least size shows the
// heading and every row (up to most of the screen's height, beyond which it
// scrolls). The caller places it in a sizer and binds its events.
wxDataViewListCtrl* make_menu_list(wxWindow* parent, const wxString& heading,
                                   const std::vector<wxString>& rows);
