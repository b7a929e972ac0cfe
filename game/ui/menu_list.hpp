// SPDX-License-Identifier: GPL-3.0-or-later
// The one-column lists the player picks from (the main menu, the board size,
// the difficulty, the keys): the platform's native list, which every screen
// reader there reads, in type a player with low vision can read.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class wxWindow;
// GTK draws a report-style wxListCtrl itself and shows no rows to the
// accessibility bus, so Linux uses the GTK tree view behind
// wxDataViewListCtrl. On Windows the list view behind wxListCtrl is the
// native one.
#ifdef __WXMSW__
class wxListCtrl;
using MenuList = wxListCtrl;
#else
class wxDataViewListCtrl;
using MenuList = wxDataViewListCtrl;
#endif

// A list in parent with one column headed `heading`, the rows in order, the
// first row current and selected, and `heading` as its name, for the screen
// reader too. Its type is menu_font(), its least size shows the heading and
// every row (up to most of the screen's height, beyond which it scrolls).
// The caller places it in a sizer.
MenuList* make_menu_list(wxWindow* parent, const wxString& heading, const std::vector<wxString>& rows);

// The row with the keyboard cursor, which need not be the selected one;
// wxNOT_FOUND when there is none.
int menu_current_row(const MenuList* list);
int menu_selected_row(const MenuList* list);
// Makes row both current and selected.
void menu_select_row(MenuList* list, int row);
wxString menu_row_text(const MenuList* list, int row);
// Whether keycode (Up, Home, Page Up on the first row; Down, End, Page Down
// on the last) would leave the cursor where it is.
bool menu_at_end(const MenuList* list, int keycode);
// Gives row new text in place; the cursor and the selection stay.
void menu_set_row_text(MenuList* list, int row, const wxString& text);

// Calls chosen with the row the player picks: Enter on the current row
// (answered at once, even before the cursor has moved), or a double click.
void on_menu_choice(MenuList* list, std::function<void(int row)> chosen);

namespace menu_list_platform {
// The list's own way of picking a row (a double click, and Enter where the
// toolkit lets it through), bound by the platform's file.
void on_native_choice(MenuList* list, std::function<void(int row)> chosen);
// Gives the list menu_font() and measures in it: the widest of the heading
// and the rows, and one line's height.
wxSize use_menu_font(wxWindow* list, const wxString& heading, const std::vector<wxString>& rows);
}  // namespace menu_list_platform
