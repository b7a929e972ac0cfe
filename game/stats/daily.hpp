// SPDX-License-Identifier: GPL-3.0-or-later
// The daily puzzle: the same puzzle for every player of this version on the
// same local date, worked out from the date alone, offline. Plain C++.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "numora/deduce.hpp"

namespace stats {

struct Date {
    int year = 1970, month = 1, day = 1;
    bool operator==(const Date&) const = default;
};

// The local date now. The tests put a date of their own here; nothing in
// the shipped game changes it.
extern std::function<Date()> today;
Date local_today();

// "2026-12-15", the form kept in the files; parse_date refuses anything else
// (and dates that do not exist).
std::string date_key(Date d);
std::optional<Date> parse_date(const std::string& key);
Date day_before(Date d);
int weekday(Date d);  // 0 Monday .. 6 Sunday

// The size and level of the day's puzzle, by the day of the week: small and
// Easy on Monday, growing through the week, Hard on Saturday, 12x12 on Sunday.
struct DailyKind {
    int size = 10;
    numora::Level level = numora::Level::medium;
    bool operator==(const DailyKind&) const = default;
};
DailyKind daily_kind(Date d);

// The generator's seed for the day: the same for every player on that date.
std::uint64_t daily_seed(Date d);

// "Daily puzzle for Tuesday 15 December: 10x10, Medium."
std::string daily_intro(Date d);

// "Easy", "Medium", "Hard", "Guessing": the words the player hears.
std::string level_name(numora::Level level);
// "easy", "medium", ...: the words kept in the files; empty for none.
std::string level_key(numora::Level level);
// The player's word for a kept key, "Medium" for "medium"; empty for unknown.
std::string level_name_of_key(const std::string& key);

}  // namespace stats
