// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a new game the player's way: "New Game." on the main menu, then
// the size dialog answered with real key presses.
#pragma once

#include <utility>

#include <wx/dataview.h>

#include "gui_test.hpp"

namespace gt {

// Down `rows` times from "5x5", Tab to "Go!", Space presses it.
inline Dialogs::Action pick_size(int rows) {
    return [rows](wxDialog*) {
        for (int i = 0; i < rows; ++i) press(WXK_DOWN);
        press(WXK_TAB);
        press(WXK_SPACE);
    };
}

// Yes in the question a kept game asks before it is replaced ("Replace your
// unfinished game?"), where No is the default: Alt and the button's letter.
inline Dialogs::Action answer_yes() {
    return [](wxDialog* dialog) {
        if (dialog) focus(dialog);
        press('Y', wxMOD_ALT);
    };
}

// Activates the focused main-menu row (expected to be "New Game.", the row
// below it when a game left earlier put "Resume Game." on top, and the
// question whether to replace that game answered Yes) and answers the size
// dialog with `answer`; returns once the dialog is over, false when no
// dialog opened.
[[nodiscard]] inline bool new_game_from_menu(Dialogs& dialogs, Dialogs::Action answer) {
    const std::size_t before = dialogs.shown.size();
    const std::size_t queued = dialogs.pending();
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (auto* menu = dynamic_cast<wxDataViewListCtrl*>(w)) {
            const int row = menu->ItemToRow(menu->GetCurrentItem());
            if (row != wxNOT_FOUND && menu->GetTextValue(row, 0) == "Resume Game.") {
                press(WXK_DOWN);
                dialogs.then(answer_yes());
            }
            break;
        }
    dialogs.then(std::move(answer));
    press(WXK_RETURN);
    // The dialog runs nested inside the pumping, so once its answer has been
    // taken off the queue out here, the dialog and what followed it are over.
    const bool shown = wait_until([&] { return dialogs.shown.size() > before && dialogs.pending() == queued; });
    pump(50);
    return shown;
}

}  // namespace gt
