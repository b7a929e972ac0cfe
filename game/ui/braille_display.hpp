// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the player reads a braille display: BRLTTY's BrlAPI, which Orca
// writes its braille through, answers with a display of some cells. Orca's
// own settings cannot tell: braille is on there by default, display or not.
#pragma once

namespace braille_display {

// Asked once a run, on a thread of its own; waits for the answer at most
// half a second (a BRLTTY that accepts and never answers counts as none).
bool in_use();

}  // namespace braille_display
