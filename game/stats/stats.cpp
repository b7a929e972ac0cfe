// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/stats.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "lang/tr.hpp"
#include "savefile/files.hpp"
#include "savefile/json_file.hpp"
#include "savefile/savefile.hpp"
#include "stats/daily.hpp"

namespace stats {

namespace {

using json = nlohmann::json;

// A whole number from least up, far from overflowing when added up.
bool whole(const json& j, std::int64_t least) {
    if (!j.is_number_integer()) return false;
    if (j.is_number_unsigned()) {
        const std::uint64_t v = j.get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(INT64_MAX / 2) && static_cast<std::int64_t>(v) >= least;
    }
    const std::int64_t v = j.get<std::int64_t>();
    return v >= least && v <= INT64_MAX / 2;
}

std::optional<Record> read_record(const json& j) {
    if (!j.is_object()) return std::nullopt;
    const json size = j.value("size", json()), level = j.value("level", json("")), solved = j.value("solved", json()),
               best = j.value("best", json(-1)), seconds = j.value("seconds", json());
    if (!whole(size, 1) || size.get<std::int64_t>() > 1000 || !level.is_string() || !whole(solved, 0) ||
        solved.get<std::int64_t>() > INT32_MAX || !whole(best, -1) || !whole(seconds, 0))
        return std::nullopt;
    Record r;
    r.size = size.get<int>();
    r.level = level.get<std::string>();
    r.solved = solved.get<int>();
    r.best = best.get<std::int64_t>();
    r.seconds = seconds.get<std::int64_t>();
    return r;
}

// Far from overflowing when added up, and what the reader takes back.
constexpr std::int64_t kMost = INT64_MAX / 2;

// Never through a link: the record is the game's own file.
bool write(const std::string& p, const Stats& s) {
    const std::string folder = savefile::files::data_folder();
    return !folder.empty() && savefile::files::make_folders(folder) &&
           savefile::write_atomically(p, to_text(s), savefile::Links::refuse);
}

// False while a record at p that could not be read whole could not be kept
// aside either: writing over it would lose what it holds.
bool out_of_the_way(const std::string& p) {
    bool too_large = false;
    const std::optional<std::string> text = savefile::read_text(p, savefile::Links::refuse, &too_large);
    if (too_large) return savefile::files::keep_aside(p);
    bool broken = false;
    if (text) from_text(*text, broken);
    return !broken || savefile::files::keep_aside(p);
}

int level_rank(const std::string& level) {
    static const char* const order[] = {"easy", "medium", "hard", "expert", "guessing"};
    for (int i = 0; i < 5; ++i)
        if (level == order[i]) return i;
    return 5;
}

}  // namespace

Stats from_text(std::string_view text, bool& broken) {
    const savefile::Members read = savefile::read_members(text);
    broken = !read.whole;
    Stats s;
    // Each solve and each day on its own: one that cannot be read costs
    // that one alone.
    if (const auto boards = read.object.find("boards"); boards != read.object.end()) {
        if (!boards->is_array()) broken = true;
        for (const json& b : boards->is_array() ? *boards : json::array()) {
            if (std::optional<Record> r = read_record(b))
                s.boards.push_back(std::move(*r));
            else
                broken = true;
        }
    }
    if (const auto daily = read.object.find("daily"); daily != read.object.end()) {
        if (!daily->is_array()) broken = true;
        for (const json& d : daily->is_array() ? *daily : json::array()) {
            if (d.is_string() && parse_date(d.get<std::string>()))
                mark_daily(s, d.get<std::string>());
            else
                broken = true;
        }
    }
    return s;
}

std::string to_text(const Stats& s) {
    json boards = json::array();
    for (const Record& r : s.boards) {
        json b = {{"size", r.size}, {"level", r.level}, {"solved", r.solved}, {"seconds", r.seconds}};
        if (r.best >= 0) b["best"] = r.best;
        boards.push_back(b);
    }
    json j = {{"boards", boards}, {"daily", s.daily_done}};
    return j.dump(2) + "\n";
}

std::string path() {
    const std::string folder = savefile::files::data_folder();
    return folder.empty() ? std::string() : folder + savefile::files::separator + "stats.json";
}

Stats load() {
    const std::string p = path();
    if (p.empty()) return {};
    bool too_large = false;
    const std::optional<std::string> text = savefile::read_text(p, savefile::Links::refuse, &too_large);
    if (too_large) savefile::files::keep_aside(p);
    if (!text) return {};
    bool broken = false;
    Stats s = from_text(*text, broken);
    // The file is kept for whoever wants to look into it, and what could be
    // read of it goes on as the record.
    if (broken && savefile::files::keep_aside(p) && s != Stats{}) write(p, s);
    return s;
}

bool save(const Stats& s) {
    const std::string p = path();
    return !p.empty() && out_of_the_way(p) && write(p, s);
}

std::string board_name(int size, const std::string& level) {
    const std::string name = level_name_of_key(level);
    if (name.empty()) return size_words(size);
    // TRANSLATORS: a board's size and level, "10x10 Medium": {size} is "10x10", {level} "Medium".
    return fill(tr("{size} {level}"), {{"size", size_words(size)}, {"level", name}});
}

std::int64_t add_solve(Stats& s, int size, const std::string& given_level, const Solve& solve) {
    // Only what the reader takes back goes in: a level the game does not
    // know (a saved game's own word) counts as none, and a time past any
    // real one is held at the most the file keeps.
    const std::string level = level_rank(given_level) < 5 ? given_level : std::string();
    const std::int64_t seconds = std::clamp<std::int64_t>(solve.seconds, 0, kMost);
    auto it = std::find_if(s.boards.begin(), s.boards.end(),
                           [&](const Record& r) { return r.size == size && r.level == level; });
    if (it == s.boards.end()) {
        s.boards.push_back(Record{size, level});
        it = s.boards.end() - 1;
        std::stable_sort(s.boards.begin(), s.boards.end(), [](const Record& a, const Record& b) {
            return a.size != b.size ? a.size < b.size : level_rank(a.level) < level_rank(b.level);
        });
        it = std::find_if(s.boards.begin(), s.boards.end(),
                          [&](const Record& r) { return r.size == size && r.level == level; });
    }
    const std::int64_t before = it->best;
    if (it->solved < INT32_MAX) ++it->solved;
    it->seconds = std::min(it->seconds + seconds, kMost);
    if (solve.hints == 0 && (before < 0 || seconds < before)) it->best = seconds;
    return before;
}

void mark_daily(Stats& s, const std::string& date) {
    // A saved game's "daily" is the player's file: only a date is a day.
    if (!parse_date(date)) return;
    auto at = std::lower_bound(s.daily_done.begin(), s.daily_done.end(), date);
    if (at == s.daily_done.end() || *at != date) s.daily_done.insert(at, date);
}

bool daily_done(const Stats& s, const std::string& date) {
    return std::binary_search(s.daily_done.begin(), s.daily_done.end(), date);
}

int streak(const Stats& s, const std::string& today) {
    std::optional<Date> day = parse_date(today);
    if (!day) return 0;
    if (!daily_done(s, today)) day = day_before(*day);
    int n = 0;
    while (daily_done(s, date_key(*day))) {
        ++n;
        day = day_before(*day);
    }
    return n;
}

std::string daily_row(const Stats& s, const std::string& today) {
    // TRANSLATORS: the main menu's row for the day's puzzle, before it is done.
    if (!daily_done(s, today)) return tr("Daily Puzzle.");
    const int n = streak(s, today);
    // TRANSLATORS: the main menu's row for the day's puzzle, once it is done.
    if (n < 2) return tr("Daily Puzzle. Done today.");
    // TRANSLATORS: the same row, done several days running: {n} is 2 or more.
    return fill(
        trn("Daily Puzzle. Done today, {n} day in a row.", "Daily Puzzle. Done today, {n} days in a row.", n),
        {{"n", n}});
}

std::vector<std::string> rows(const Stats& s, const std::string& today) {
    std::vector<std::string> out;
    for (const Record& r : s.boards) {
        if (r.solved <= 0) continue;
        const std::string name = board_name(r.size, r.level);
        const std::string average = duration_words(r.seconds / r.solved);
        if (r.best >= 0) {
            // TRANSLATORS: a row of Statistics: {board} is "10x10 Medium", {solved} how many solved, "3",
            // {best} and {average} are times, "4 minutes".
            out.push_back(fill(trn("{board}: {solved} solved, best {best}, average {average}.",
                                   "{board}: {solved} solved, best {best}, average {average}.", r.solved),
                               {{"board", name},
                                {"solved", r.solved},
                                {"best", duration_words(r.best)},
                                {"average", average}}));
        } else {
            // TRANSLATORS: a row of Statistics: {board} is "10x10 Medium", {solved} how many solved, "3",
            // {average} a time, "4 minutes".
            out.push_back(fill(trn("{board}: {solved} solved, average {average}.",
                                   "{board}: {solved} solved, average {average}.", r.solved),
                               {{"board", name}, {"solved", r.solved}, {"average", average}}));
        }
    }
    if (out.empty()) out.push_back(tr("No puzzle solved yet."));
    const auto done = static_cast<long long>(s.daily_done.size());
    const int n = streak(s, today);
    if (done == 0) {
        out.push_back(tr("No daily puzzle done yet."));
    } else {
        // TRANSLATORS: the end of Statistics' last row, "Daily puzzles: 12 done, none in a row now.": no
        // daily puzzle was done yesterday or today.
        std::string in_a_row = tr("none in a row now");
        if (n > 0)
            // TRANSLATORS: the end of Statistics' last row, "Daily puzzles: 12 done, 3 days in a row.": {n}
            // is how many days running up to today.
            in_a_row = fill(trn("{n} day in a row", "{n} days in a row", n), {{"n", n}});
        // TRANSLATORS: the last row of Statistics: {done} is how many daily puzzles were ever done, "12";
        // {in_a_row} the days done running, "3 days in a row" or "none in a row now".
        out.push_back(fill(trn("Daily puzzles: {done} done, {in_a_row}.",
                               "Daily puzzles: {done} done, {in_a_row}.", static_cast<long>(done)),
                           {{"done", done}, {"in_a_row", in_a_row}}));
    }
    return out;
}

}  // namespace stats
