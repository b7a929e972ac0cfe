// SPDX-License-Identifier: GPL-3.0-or-later
// Lists in the player's words, "1, 2 or 3". Each join is a pattern from the
// player's language, so the words and commas between items are a
// translator's to place, never glued on here.
#pragma once

#include <string>
#include <vector>

namespace board {

// The items joined two at a time: `between` for every join but the last,
// `last` for the last. Both are patterns with {rest}, the list so far, and
// the item joined to it as {next} (or {last}).
std::string join(const std::vector<std::string>& items, const std::string& between, const std::string& last);

}  // namespace board
