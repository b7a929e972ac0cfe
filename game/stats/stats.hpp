// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record: boards solved per size and level, best and average
// times, and the days the daily puzzle was done. Kept in stats.json in the
// game's data folder (beside the kept game), written atomically. Plain C++.
//
// Each solve and each day is read on its own: one that cannot be read costs
// no other. A file that cannot be read whole (or is larger than a record can
// be) is kept beside it as stats.json.bad (savefile/files.hpp's keep_aside:
// a few are kept, each under its own name) and the record goes on with what
// could be read, without a word: it is a pleasure, never a reason to stop
// the game. The file is never read or written through a link.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stats/words.hpp"

namespace stats {

struct Record {
    int size = 0;
    std::string level;  // "easy", "medium", ...; empty when the game did not know
    int solved = 0;
    std::int64_t best = -1;  // the best hint-free time in seconds; negative: none yet
    std::int64_t seconds = 0;  // all solves together, for the average
    bool operator==(const Record&) const = default;
};

struct Stats {
    std::vector<Record> boards;
    std::vector<std::string> daily_done;  // "2026-12-15", oldest first, each once
    bool operator==(const Stats&) const = default;
};

// The record a text holds, each entry read on its own; broken is set when
// anything in it could not be read (not JSON, nested too deep, or an entry
// not of the record's shape), and the record then holds what could.
Stats from_text(std::string_view text, bool& broken);
std::string to_text(const Stats& s);

// stats.json in the data folder; empty when the system names none.
std::string path();
// The record on disk; a broken file is kept aside first, and what could be
// read of it written back.
Stats load();
// False when it could not be written, or a broken file in its place could
// not be kept aside first (the file on disk stays as it was).
bool save(const Stats& s);

// "10x10 Medium", or "10x10" when the level is not known.
std::string board_name(int size, const std::string& level);

// Counts one solve in s and gives the best time there was before it
// (negative: none); only a solve without hints sets a best. A level the game
// does not know counts as none.
std::int64_t add_solve(Stats& s, int size, const std::string& level, const Solve& solve);

// Keeps date ("2026-12-15") as a day the daily puzzle was done; anything
// but a date is passed over.
void mark_daily(Stats& s, const std::string& date);
bool daily_done(const Stats& s, const std::string& date);
// Days in a row the daily puzzle was done, ending today or, while today's
// is still to do, yesterday.
int streak(const Stats& s, const std::string& today);

// The main menu's row: "Daily Puzzle.", then once today's is done
// "Daily Puzzle. Done today." or "Daily Puzzle. Done today, 3 days in a row.".
std::string daily_row(const Stats& s, const std::string& today);

// The Statistics list: a row per size and level solved, then the daily puzzle.
std::vector<std::string> rows(const Stats& s, const std::string& today);

}  // namespace stats
