// SPDX-License-Identifier: GPL-3.0-or-later
// The daily puzzle's table, seed and first words.
#include <gtest/gtest.h>

#include <set>

#include "stats/daily.hpp"

namespace {

using stats::Date;
using numora::Level;

// Seven rows cover one week and pin each weekday's size and level. The last two, a New Year's Day
// and a 29 February, show that the weekday comes from the full date: 1 January 2027 gets Friday's
// 11x11, just as 18 December does.
TEST(DailyTable, EasierEarlyInTheWeekHardOnSaturdayTwelveOnSunday) {
    // 14 December 2026 is a Monday.
    struct Day {
        Date date;
        const char* intro;
        stats::DailyKind kind;
    };
    const Day week[] = {
        {{2026, 12, 14}, "Daily puzzle for Monday 14 December: 8x8, Easy.", {8, Level::easy}},
        {{2026, 12, 15}, "Daily puzzle for Tuesday 15 December: 10x10, Medium.", {10, Level::medium}},
        {{2026, 12, 16}, "Daily puzzle for Wednesday 16 December: 10x10, Medium.", {10, Level::medium}},
        {{2026, 12, 17}, "Daily puzzle for Thursday 17 December: 11x11, Medium.", {11, Level::medium}},
        {{2026, 12, 18}, "Daily puzzle for Friday 18 December: 11x11, Medium.", {11, Level::medium}},
        {{2026, 12, 19}, "Daily puzzle for Saturday 19 December: 10x10, Hard.", {10, Level::hard}},
        {{2026, 12, 20}, "Daily puzzle for Sunday 20 December: 12x12, Medium.", {12, Level::medium}},
        {{2027, 1, 1}, "Daily puzzle for Friday 1 January: 11x11, Medium.", {11, Level::medium}},
        {{2028, 2, 29}, "Daily puzzle for Tuesday 29 February: 10x10, Medium.", {10, Level::medium}},
    };
    for (const Day& d : week) {
        SCOPED_TRACE(d.intro);
        EXPECT_EQ(stats::daily_kind(d.date), d.kind);
        EXPECT_EQ(stats::daily_intro(d.date), d.intro);
    }
}

// Walks back over 400 days from 10 January 2027, more than a year, so 10 January 2026 is in the
// run as well: a seed made from month and day alone would repeat.
TEST(DailyTable, EachDayHasItsOwnSeedTheSameEveryTime) {
    std::set<std::uint64_t> seeds;
    Date d{2027, 1, 10};
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(stats::daily_seed(d), stats::daily_seed(Date{d}));
        seeds.insert(stats::daily_seed(d));
        d = stats::day_before(d);
    }
    // The set drops repeats, so 400 entries mean that no two of the days gave the same seed.
    EXPECT_EQ(seeds.size(), 400u) << "two days share a puzzle";
    // Fixed for this version: every player gets the same puzzle that day.
    EXPECT_EQ(stats::daily_seed({2026, 12, 15}), stats::daily_seed({2026, 12, 15}));
    EXPECT_NE(stats::daily_seed({2026, 12, 15}), stats::daily_seed({2026, 12, 16}));
}

TEST(DailyDates, KeysReadBackAndTheDayBeforeCrossesMonthsAndYears) {
    EXPECT_EQ(stats::date_key({2026, 3, 5}), "2026-03-05");
    EXPECT_EQ(stats::parse_date("2026-03-05"), (Date{2026, 3, 5}));
    // One fault each: nothing at all, a one-digit month, a day February lacks, a month 13, a
    // letter among the digits, wrong separators, one digit too many.
    for (const char* bad : {"", "2026-3-05", "2026-02-30", "2026-13-01", "20a6-01-01", "2026/01/01", "2026-01-011"})
        EXPECT_FALSE(stats::parse_date(bad)) << bad;
    EXPECT_EQ(stats::day_before({2027, 1, 1}), (Date{2026, 12, 31}));
    // 2028 is a leap year and 2027 is not, so 1 March steps back to the 29th here and to the 28th
    // below.
    EXPECT_EQ(stats::day_before({2028, 3, 1}), (Date{2028, 2, 29}));
    EXPECT_EQ(stats::day_before({2027, 3, 1}), (Date{2027, 2, 28}));
}

}  // namespace
