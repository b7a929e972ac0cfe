// SPDX-License-Identifier: GPL-3.0-or-later
// What a move onto a square says, at each verbosity, and the sound that goes
// with it. Plain C++, so every profile's words are checked without a window.
#pragma once

#include <optional>
#include <string>

#include "numora/board.hpp"
#include "numora/puzzle.hpp"
#include "numora/runs.hpp"
#include "settings/settings.hpp"
#include "sound/sound.hpp"

namespace board {

struct Heard {
    std::string words;                   // empty: nothing to say (the sound says it)
    std::optional<sound::Earcon> sound;  // the clue and blank cells' earcons
};

// jumped: the cursor was put there (a jump, a hint, an undo, a new screen)
// rather than stepped there by an arrow; in Brief only a jump says where.
// sounds_on: whether the earcon will be heard; in Brief a blank cell is
// its sound alone, and words stand in when sounds are off.
Heard square_words(const numora::Board& b, const numora::Numora& kak, numora::Pos p, numora::DigitSet marks,
                   settings::Verbosity v, bool jumped, bool sounds_on);

}  // namespace board
