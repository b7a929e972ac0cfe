// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the Orca screen reader is listening on this desktop's
// accessibility bus: the words handed to it only reach the player while it
// is. Watched on a thread of its own, so that a slow or missing bus never
// holds up the game.
#pragma once

namespace orca_watch {

enum class Presence { unknown, absent, present };

// Starts the watch on first use; unknown until the bus has answered once
// (or failed to). Returns at once.
Presence presence();

}  // namespace orca_watch
