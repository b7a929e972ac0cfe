// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says about time and progress: whole sentence patterns, each
// with its numbers put in. Plain C++, so every sentence is tested without a window.
#pragma once

#include <cstdint>
#include <string>

namespace stats {

// "10x10": a square board's size, as the player hears it.
std::string size_words(int side);

// "40 seconds", "1 minute", "12 minutes", "1 hour and 5 minutes", "2 hours":
// seconds under a minute, whole minutes after that.
std::string duration_words(std::int64_t seconds);

// What T says on the board: the duration as a sentence, "12 minutes.".
std::string time_text(std::int64_t seconds);

// The line after a solved board. board_name is "10x10 Medium"; best is the
// best hint-free time before this solve (negative: none yet).
struct Solve {
    std::int64_t seconds = 0;
    int hints = 0;
    int checks = 0;
};
std::string solved_text(const Solve& solve, const std::string& board_name, std::int64_t best_before);

}  // namespace stats
