// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/size_dlg.hpp"
#include "lang/tr.hpp"
#include "stats/daily.hpp"
#include "stats/words.hpp"
#include "ui/accessible.hpp"
#include "ui/look.hpp"
#include "ui/menu_list.hpp"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr int kSmallest = 5, kLargest = 20;

}  // namespace

size_dlg::size_dlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "") {
    std::vector<wxString> sizes;
    for (int n = kSmallest; n <= kLargest; ++n) sizes.push_back(wxString::FromUTF8(stats::size_words(n)));
    // TRANSLATORS: the heading of the list of board sizes (5x5 to 20x20).
    const wxString heading = wxString::FromUTF8(tr("Board size."));
    bmenu = make_menu_list(this, heading, sizes);
    // Untitled on screen, but a screen reader should not meet a nameless
    // dialog. Named for what it starts, not for its first list, whose name
    // is said next.
    expose_name(this, wxString::FromUTF8(tr("New Game.")));
    expose_dialog_role(this);

    // TRANSLATORS: the button that starts a new game of the chosen size.
    auto* go = new wxButton(this, wxID_ANY, wxString::FromUTF8(tr("Go!")));
    go->SetFont(menu_font());
    go->Bind(wxEVT_BUTTON, &size_dlg::endit, this);

    // After "Go!": a player who never tabs past it plays Medium.
    std::vector<wxString> names;
    for (numora::Level l : {numora::Level::easy, numora::Level::medium, numora::Level::hard, numora::Level::expert})
        // TRANSLATORS: a row of the Difficulty list; {level} is the level's name, "Medium".
        names.push_back(wxString::FromUTF8(fill(tr("{level}."), {{"level", stats::level_name(l)}})));
    // TRANSLATORS: the heading of the list of levels, Easy to Expert.
    levels = make_menu_list(this, wxString::FromUTF8(tr("Difficulty.")), names);
    menu_select_row(levels, 1);

    // The sizes give way to the rest: the whole dialog stays on the screen,
    // and the size list scrolls where it must.
    // The margins are the sizers' borders (5 + 5 + 10 + 10 + 5 + 5 px) and
    // little more, so that ten sizes stay in view on a 800-line screen.
    const int room = wxDisplay(this).GetClientArea().height * 19 / 20 - levels->GetMinSize().y -
                     go->GetBestSize().y - 45;
    bmenu->SetMinSize(wxSize(bmenu->GetMinSize().x, std::min(bmenu->GetMinSize().y, std::max(room, 120))));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(bmenu, 1, wxEXPAND | wxALL, 5);
    sizer->Add(go, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    sizer->Add(levels, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    CentreOnScreen();
    // Return in either list starts the game, as Go! does and as Return does
    // on the main menu.
    on_menu_choice(bmenu, [this](int) { go_on(); });
    on_menu_choice(levels, [this](int row) {
        menu_select_row(levels, row);
        go_on();
    });
    // A dialog without a Cancel button ignores Escape; a player who cannot
    // see the close box expects Escape to back out. Tab and Shift+Tab go
    // round the three stops only: GTK's own would stop on a list's column
    // heading, where no key does anything.
    Bind(wxEVT_CHAR_HOOK, [this, go](wxKeyEvent& event) {
        const int mods = event.GetModifiers();
        if (event.GetKeyCode() == WXK_ESCAPE && mods == wxMOD_NONE) {
            EndModal(wxID_CANCEL);
        } else if (event.GetKeyCode() == WXK_TAB && (mods == wxMOD_NONE || mods == wxMOD_SHIFT)) {
            wxWindow* const stops[] = {bmenu, go, levels};
            wxWindow* focus = FindFocus();
            int at = 0;
            for (int i = 0; i < 3; ++i)
                if (focus && (focus == stops[i] || stops[i]->IsDescendant(focus))) at = i;
            stops[(at + (mods == wxMOD_SHIFT ? 2 : 1)) % 3]->SetFocus();
        } else {
            event.Skip();
        }
    });
    bmenu->SetFocus();
}

void size_dlg::endit(wxCommandEvent&) {
    go_on();
}

void size_dlg::go_on() {
    const int row = menu_current_row(bmenu);
    if (row == wxNOT_FOUND) return;
    // By the row, not its words: those are the player's language's.
    const long long side = kSmallest + row;
    if (side > kLargest) return;
    s = SizePair{side, side};
    EndModal(1);
}

numora::Level size_dlg::level() const {
    switch (menu_selected_row(levels)) {
        case 0: return numora::Level::easy;
        case 2: return numora::Level::hard;
        case 3: return numora::Level::expert;
        default: return numora::Level::medium;
    }
}

std::optional<SizeChoice> size_select(wxWindow* parent) {
    auto* dlg = new size_dlg(parent);
    dlg->ShowModal();
    std::optional<SizeChoice> value;
    if (dlg->GetValue()) value = SizeChoice{*dlg->GetValue(), dlg->level()};
    dlg->Destroy();
    return value;
}
