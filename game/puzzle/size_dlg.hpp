// The board-size question of a new game.
#pragma once

#include <optional>
#include <vector>

#include <wx/dialog.h>

#include "numora/board.hpp"

class wxDataViewListCtrl;

using SizePair = std::vector<numora::Number>;  // [width, height]

class size_dlg : public wxDialog {
public:
    size_dlg();
    // "Go!": takes the row that has the list's focus, which need not be the
    // selected one, and ends the modal loop.
    void endit(wxCommandEvent& event);
    std::optional<SizePair> GetValue() const { return s; }

    wxDataViewListCtrl* bmenu = nullptr;
    std::optional<SizePair> s;  // unset until "Go!"
};

// Asks for the size; nothing when the dialog was closed without "Go!".
std::optional<SizePair> size_select();
