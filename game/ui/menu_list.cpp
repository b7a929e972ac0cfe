// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_list.hpp"

#include <wx/dcclient.h>
#include <wx/event.h>
#include <wx/window.h>
#ifdef __WXMSW__
#include <wx/listctrl.h>
#else
#include <wx/dataview.h>
#endif

#include <algorithm>

#include "ui/look.hpp"

wxSize menu_list_platform::use_menu_font(wxWindow* list, const wxString& heading,
                                         const std::vector<wxString>& rows) {
    const wxFont font = menu_font();
    list->SetFont(font);
    wxClientDC dc(list);
    dc.SetFont(font);
    wxSize text = dc.GetTextExtent(heading);
    for (const wxString& r : rows) text.x = std::max(text.x, dc.GetTextExtent(r).x);
    return text;
}

bool menu_at_end(const MenuList* list, int keycode) {
    const int row = menu_current_row(list);
    if (row == wxNOT_FOUND) return false;
    switch (keycode) {
        case WXK_UP:
        case WXK_HOME:
        case WXK_PAGEUP:
            return row == 0;
        case WXK_DOWN:
        case WXK_END:
        case WXK_PAGEDOWN:
            return row == static_cast<int>(list->GetItemCount()) - 1;
        default:
            return false;
    }
}

void on_menu_choice(MenuList* list, std::function<void(int row)> chosen) {
    menu_list_platform::on_native_choice(list, chosen);
    // Enter is taken here on every platform: GTK activates a row on Enter
    // only once the player has moved the cursor, and in a Windows dialog Enter
    // would press a button. A fresh list must answer Enter on its first row.
    list->Bind(wxEVT_CHAR_HOOK, [list, chosen](wxKeyEvent& key) {
        const int code = key.GetKeyCode();
        const int row = menu_current_row(list);
        if ((code != WXK_RETURN && code != WXK_NUMPAD_ENTER) || key.HasAnyModifiers() || row == wxNOT_FOUND) {
            key.Skip();
            return;
        }
        chosen(row);
    });
}
