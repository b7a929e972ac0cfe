// SPDX-License-Identifier: GPL-3.0-or-later
// The text the player types for a square, read as a whole number.
#pragma once

#include <optional>
#include <string_view>

#include "numora/board.hpp"

// Decimal digits with an optional sign, white space around them allowed.
// Empty when the text is not such a number or is above what a board cell
// holds: both end the command without a word to the player. A negative
// number beyond the cell's range comes back as the lowest value a cell holds.
std::optional<numora::Number> parse_number(std::string_view text);
