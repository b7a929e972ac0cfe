// SPDX-License-Identifier: GPL-3.0-or-later
// V: how much a move onto a square says, Normal, Brief or Detailed in turn,
// kept for the next game as Options keeps it. P: where the cursor is, at
// every verbosity, for the player who moves in Brief.
#include <wx/grid.h>

#include "board/board_screen.hpp"
#include "lang/tr.hpp"
#include "settings/settings.hpp"
#include "ui/speak.hpp"

namespace board {

void Screen::verbosity() {
    using settings::Verbosity;
    settings::Settings& s = settings::current();
    // The player's own choice ends any verbosity a lesson holds.
    settings::hold_verbosity(std::nullopt);
    switch (s.verbosity) {
        case Verbosity::normal:
            s.verbosity = Verbosity::brief;
            break;
        case Verbosity::brief:
            s.verbosity = Verbosity::detailed;
            break;
        case Verbosity::detailed:
            s.verbosity = Verbosity::normal;
            break;
    }
    // TRANSLATORS: {level} is how much a move says: "Normal", "Brief" or "Detailed".
    speak(fill(tr("Verbosity: {level}."), {{"level", settings::verbosity_name(s.verbosity)}}));
    // Kept when it can be; the player is in a game, not in Options, so a
    // folder that refuses it is told of on leaving Options only.
    settings::save();
}

void Screen::position() {
    speak(numora::position_text(grid->GetGridCursorCol(), grid->GetGridCursorRow()));
}

}  // namespace board
