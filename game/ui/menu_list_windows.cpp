// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef __WXMSW__
#include <wx/display.h>
#include <wx/listctrl.h>

#include <algorithm>

#include "ui/accessible.hpp"
#include "ui/look.hpp"
#include "ui/menu_list.hpp"

// Builds the menu list on a report-mode wxListCtrl and answers questions about its rows.
// make_menu_list measures the text first, since the column width and least size derive from it,
// then fills the rows and selects the first. Cursor and selection live only in the control, as
// item state bits that the row functions query or set.
MenuList* make_menu_list(wxWindow* parent, const wxString& heading, const std::vector<wxString>& rows) {
    auto* list =
        new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    const wxSize text = menu_list_platform::use_menu_font(list, heading, rows);
    const int width = text.x + 4 * text.y;
    list->AppendColumn(heading, wxLIST_FORMAT_LEFT, width);
    for (std::size_t i = 0; i < rows.size(); ++i) list->InsertItem(static_cast<long>(i), rows[i]);
    // Runs after the rows are inserted; an empty list is left with no current row.
    if (!rows.empty()) menu_select_row(list, 0);
    list->SetName(heading);
    expose_name(list, heading);

    // The list view pads a row a little round the text line, and the
    // heading takes one more row.
    const int row_height = text.y + text.y / 3;
    const int screen_height = wxDisplay(parent).GetClientArea().height;
    // With 3 rows and a 24-pixel line, row_height is 32 and the height 4 * 32 + 8 = 136, unless
    // three quarters of the screen is less.
    const int height = std::min((static_cast<int>(rows.size()) + 1) * row_height + 8, screen_height * 3 / 4);
    list->SetMinSize(wxSize(width + 2 * text.y, height));
    return list;
}

int menu_current_row(const MenuList* list) {
    // Starting from -1 makes the search include row 0.
    const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    return row < 0 ? wxNOT_FOUND : static_cast<int>(row);
}

int menu_selected_row(const MenuList* list) {
    const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? wxNOT_FOUND : static_cast<int>(row);
}

void menu_select_row(MenuList* list, int row) {
    // The second argument is the mask of bits to change, so both bits are set together;
    // single-selection style drops the previous selection.
    list->SetItemState(row, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED,
                       wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
    list->EnsureVisible(row);
}

wxString menu_row_text(const MenuList* list, int row) {
    return list->GetItemText(row);
}

void menu_set_row_text(MenuList* list, int row, const wxString& text) { list->SetItemText(row, text); }

void menu_list_platform::on_native_choice(MenuList* list, std::function<void(int row)> chosen) {
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [chosen](wxListEvent& event) {
        if (event.GetIndex() >= 0) chosen(static_cast<int>(event.GetIndex()));
    });
}
#endif
