// SPDX-License-Identifier: GPL-3.0-or-later
// The board-size question of a new game.
#pragma once

#include <optional>
#include <vector>

#include <wx/dialog.h>

#include "numora/board.hpp"
#include "numora/deduce.hpp"
#include "ui/menu_list.hpp"

using SizePair = std::vector<numora::Number>;  // [width, height]

class size_dlg : public wxDialog {
public:
    explicit size_dlg(wxWindow* parent = nullptr);
    // "Go!": takes the row that has the list's focus, which need not be the
    // selected one, and ends the modal loop.
    void endit(wxCommandEvent& event);
    void go_on();
    std::optional<SizePair> GetValue() const { return s; }

    // The selected row of the difficulty list (after "Go!" in the Tab order);
    // Medium unless the player picks another.
    numora::Level level() const;

    MenuList* bmenu = nullptr;
    MenuList* levels = nullptr;
    std::optional<SizePair> s;  // unset until "Go!"
};

struct SizeChoice {
    SizePair size;
    numora::Level level = numora::Level::medium;
};

// Asks for the size and the difficulty; nothing when the dialog was closed
// without "Go!".
std::optional<SizeChoice> size_select(wxWindow* parent = nullptr);
