// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/daily.hpp"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "lang/tr.hpp"
#include "stats/words.hpp"

namespace stats {

namespace {

std::chrono::year_month_day ymd(Date d) {
    return {std::chrono::year{d.year}, std::chrono::month{static_cast<unsigned>(d.month)},
            std::chrono::day{static_cast<unsigned>(d.day)}};
}

Date from_ymd(const std::chrono::year_month_day& x) {
    return {static_cast<int>(x.year()), static_cast<int>(static_cast<unsigned>(x.month())),
            static_cast<int>(static_cast<unsigned>(x.day()))};
}

// The names in the player's language, never the C library's: the game's
// language need not be the system's. Each call is marked with its context
// ("May" the month is not "may"), which a table of plain marks would lose.
std::string day_name(int weekday) {
    const std::array<std::string, 7> days = {trc("weekday", "Monday"),   trc("weekday", "Tuesday"),
                                             trc("weekday", "Wednesday"), trc("weekday", "Thursday"),
                                             trc("weekday", "Friday"),   trc("weekday", "Saturday"),
                                             trc("weekday", "Sunday")};
    return days[static_cast<std::size_t>(weekday)];
}

std::string month_name(int month) {
    const std::array<std::string, 12> months = {
        trc("month", "January"), trc("month", "February"), trc("month", "March"),     trc("month", "April"),
        trc("month", "May"),     trc("month", "June"),     trc("month", "July"),      trc("month", "August"),
        trc("month", "September"), trc("month", "October"), trc("month", "November"), trc("month", "December")};
    return months[static_cast<std::size_t>(month - 1)];
}

// Monday to Sunday. Kept with the README's table.
constexpr std::array<DailyKind, 7> kWeek = {{
    {8, numora::Level::easy},
    {10, numora::Level::medium},
    {10, numora::Level::medium},
    {11, numora::Level::medium},
    {11, numora::Level::medium},
    {10, numora::Level::hard},
    {12, numora::Level::medium},
}};

}  // namespace

Date local_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::function<Date()> today = local_today;

std::string date_key(Date d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::optional<Date> parse_date(const std::string& key) {
    if (key.size() != 10 || key[4] != '-' || key[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (key[i] < '0' || key[i] > '9') return std::nullopt;
    const Date d{std::stoi(key.substr(0, 4)), std::stoi(key.substr(5, 2)), std::stoi(key.substr(8, 2))};
    if (!ymd(d).ok()) return std::nullopt;
    return d;
}

Date day_before(Date d) {
    return from_ymd(std::chrono::year_month_day{std::chrono::sys_days{ymd(d)} - std::chrono::days{1}});
}

int weekday(Date d) {
    // iso_encoding: Monday 1 .. Sunday 7.
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{ymd(d)}}.iso_encoding()) - 1;
}

DailyKind daily_kind(Date d) { return kWeek[static_cast<std::size_t>(weekday(d))]; }

std::uint64_t daily_seed(Date d) {
    // The date as one number, stirred (splitmix64) so that neighbouring
    // days start the generator far apart.
    std::uint64_t z = static_cast<std::uint64_t>(d.year) * 10000u + static_cast<std::uint64_t>(d.month) * 100u +
                      static_cast<std::uint64_t>(d.day) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string daily_intro(Date d) {
    const DailyKind k = daily_kind(d);
    // TRANSLATORS: said as the day's puzzle starts: "Daily puzzle for Tuesday 15 December: 10x10, Medium.";
    // {weekday} "Tuesday", {day} "15", {month} "December", {size} "10x10", {level} "Medium".
    return fill(tr("Daily puzzle for {weekday} {day} {month}: {size}, {level}."),
                {{"weekday", day_name(weekday(d))},
                 {"day", d.day},
                 {"month", month_name(d.month)},
                 {"size", size_words(k.size)},
                 {"level", level_name(k.level)}});
}

std::string level_name(numora::Level level) {
    switch (level) {
        // TRANSLATORS: the levels of difficulty, said as "10x10, Medium." and "10x10 Medium".
        case numora::Level::easy: return trc("level", "Easy");
        case numora::Level::hard: return trc("level", "Hard");
        case numora::Level::expert: return trc("level", "Expert");
        // TRANSLATORS: the level above Expert, whose boards need a guess.
        case numora::Level::guessing: return trc("level", "Guessing");
        case numora::Level::medium: break;
    }
    return trc("level", "Medium");
}

std::string level_key(numora::Level level) {
    switch (level) {
        case numora::Level::easy: return "easy";
        case numora::Level::hard: return "hard";
        case numora::Level::expert: return "expert";
        case numora::Level::guessing: return "guessing";
        case numora::Level::medium: break;
    }
    return "medium";
}

std::string level_name_of_key(const std::string& key) {
    for (numora::Level l : {numora::Level::easy, numora::Level::medium, numora::Level::hard, numora::Level::expert,
                            numora::Level::guessing})
        if (level_key(l) == key) return level_name(l);
    return {};
}

}  // namespace stats
