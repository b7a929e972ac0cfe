// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef __WXMSW__
#include <wx/dataview.h>
#include <wx/display.h>

#include <algorithm>

#include "ui/accessible.hpp"
#include "ui/look.hpp"
#include "ui/menu_list.hpp"

MenuList* make_menu_list(wxWindow* parent, const wxString& heading, const std::vector<wxString>& rows) {
    auto* list = new wxDataViewListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxDV_SINGLE | wxDV_ROW_LINES);
    const wxSize text = menu_list_platform::use_menu_font(list, heading, rows);
    // GTK pads a row by a few pixels round the text line.
    const int row_height = text.y + text.y / 4;
    const int width = text.x + 4 * text.y;
    list->AppendTextColumn(heading, wxDATAVIEW_CELL_INERT, width);
    // After the column: GTK fixes the height through the column's renderer.
    list->SetRowHeight(row_height);
    for (const wxString& text_of_row : rows) {
        wxVector<wxVariant> row;
        row.push_back(wxVariant(text_of_row));
        list->AppendItem(row);
    }
    if (!rows.empty()) menu_select_row(list, 0);
    list->SetName(heading);
    expose_name(list, heading);

    // The GTK list asks for almost no room of its own; a player should see
    // every row without scrolling where the screen allows it.
    const int screen_height = wxDisplay(parent).GetClientArea().height;
    const int height = std::min((static_cast<int>(rows.size()) + 1) * row_height + 4, screen_height * 3 / 4);
    list->SetMinSize(wxSize(width + 2 * text.y, height));
    return list;
}

int menu_current_row(const MenuList* list) { return list->ItemToRow(list->GetCurrentItem()); }

int menu_selected_row(const MenuList* list) { return list->GetSelectedRow(); }

void menu_select_row(MenuList* list, int row) {
    const wxDataViewItem item = list->RowToItem(row);
    list->SetCurrentItem(item);
    list->Select(item);
}

wxString menu_row_text(const MenuList* list, int row) { return list->GetTextValue(row, 0); }

void menu_set_row_text(MenuList* list, int row, const wxString& text) {
    list->SetTextValue(text, row, 0);
    // The new value is only drawn: the row's name on the accessibility bus
    // follows once the row is told changed, else a screen reader coming back
    // to it reads the old one.
    list->GetStore()->ItemChanged(list->RowToItem(row));
}

void menu_list_platform::on_native_choice(MenuList* list, std::function<void(int row)> chosen) {
    list->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [list, chosen](wxDataViewEvent& event) {
        if (const int row = list->ItemToRow(event.GetItem()); row != wxNOT_FOUND) chosen(row);
    });
}
#endif
