// SPDX-License-Identifier: GPL-3.0-or-later
// A kept unfinished game is never replaced without a word: "New Game.",
// "Daily Puzzle." and "Load Game." ask first. Asked rather than keeping the
// replaced game somewhere else: one kept game, one "Resume Game." row, and a
// question the player answers once, where a second kept game would need a
// row and a file of its own and would still be lost at the third.
#include <wx/msgdlg.h>

#include "lang/tr.hpp"
#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"
#include "savefile/savegame.hpp"

namespace savefile {

bool may_replace_kept_game(wxWindow* parent) {
    // Without a kept game nothing is asked: the player hears what they always did.
    if (read_autosave().fault != Fault::none) return true;
    // No is the default, and Escape answers No too: a key pressed by mistake
    // keeps the game.
    // TRANSLATORS: asked before a new, daily or loaded game takes the place of the one left unfinished.
    wxMessageDialog question(parent, wxString::FromUTF8(tr("Replace your unfinished game? It will be lost.")),
                             "Numora", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    return question.ShowModal() == wxID_YES;
}

}  // namespace savefile
