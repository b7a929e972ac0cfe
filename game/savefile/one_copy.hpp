// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per user: two would keep their games in one file, and
// the one written last would lose the other's game without a word. Plain
// C++, one definition per platform (one_copy_posix.cpp, one_copy_windows.cpp).
#pragma once

namespace savefile {

enum class OneCopy {
    alone,    // the lock is this copy's until it ends
    another,  // another copy of the game holds it
    unknown,  // no place for a lock: the game runs, unguarded
};

// Takes the lock for the rest of the run. It is one the system lets go of
// however the process ends (a normal end, std::exit, a signal, a crash), so
// no lock is ever left behind to block the next start, and a stale file's
// contents mean nothing.
//
// On Linux: flock on numora.lock in the runtime folder ($XDG_RUNTIME_DIR,
// gone at logout, and private to each test's session) when it is a folder of
// the player's, and in the data folder (~/.local/share/numora) as well, so a
// copy started without that runtime folder still finds the first. On
// Windows: a named mutex of the session.
OneCopy take_one_copy_lock();

}  // namespace savefile
