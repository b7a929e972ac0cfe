// SPDX-License-Identifier: GPL-3.0-or-later
// The record of solved boards and daily puzzles, its file, and its words.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "savefile/savefile.hpp"
#include "stats/stats.hpp"
#include "stats/words.hpp"

namespace {

// The cases sit on the turns: 59 and 60 seconds, 3599 and 3600. Minutes are cut, not rounded, so
// 119 is 1 minute and 725 is 12. A whole hour drops its minutes part, and 7500 seconds are 2 hours
// with 300 seconds over. A time below zero is said as 0.
TEST(TimeWords, SecondsUnderAMinuteThenWholeMinutesThenHours) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {-3, "0 seconds."},  {0, "0 seconds."},       {1, "1 second."},
        {40, "40 seconds."}, {59, "59 seconds."},     {60, "1 minute."},
        {119, "1 minute."},  {725, "12 minutes."},    {3599, "59 minutes."},
        {3600, "1 hour."},   {3660, "1 hour and 1 minute."}, {7500, "2 hours and 5 minutes."},
    };
    for (const auto& [seconds, words] : cases) EXPECT_EQ(stats::time_text(seconds), words) << seconds;
}

TEST(SolvedLine, OnlyAHintFreeSolveSetsTheBest) {
    struct Case {
        stats::Solve solve;
        std::int64_t best_before;
        const char* line;
    };
    // A solve is its seconds, hints and checks, in that order, and a best_before of -1 means none
    // yet. Checks do not stand in the way of a best, hints do, and 540 against 540 is no new best.
    // With a hint and no best before, the line ends after the hint, as there is nothing to compare
    // with.
    const Case cases[] = {
        {{720, 0, 0}, -1, "Solved in 12 minutes. A new best for 10x10 Medium."},
        {{720, 0, 0}, 540, "Solved in 12 minutes. Best for 10x10 Medium: 9 minutes."},
        {{500, 0, 2}, 540, "Solved in 8 minutes with 2 checks. A new best for 10x10 Medium."},
        {{500, 3, 0}, 540, "Solved in 8 minutes with 3 hints. Best for 10x10 Medium: 9 minutes."},
        {{500, 1, 1}, 540, "Solved in 8 minutes with 1 hint and 1 check. Best for 10x10 Medium: 9 minutes."},
        {{500, 1, 0}, -1, "Solved in 8 minutes with 1 hint."},
        {{540, 0, 0}, 540, "Solved in 9 minutes. Best for 10x10 Medium: 9 minutes."},
    };
    for (const Case& c : cases) EXPECT_EQ(stats::solved_text(c.solve, "10x10 Medium", c.best_before), c.line);
}

// add_solve returns the best as it stood before the solve, or -1 with none. Each value here
// therefore checks the calls before it: 840 still comes back after the hinted 600, so the hint
// kept that time from becoming the best.
TEST(Record, SolvesAreCountedPerSizeAndLevelAndListed) {
    stats::Stats s;
    EXPECT_EQ(stats::add_solve(s, 10, "medium", {840, 0, 0}), -1);
    EXPECT_EQ(stats::add_solve(s, 10, "medium", {600, 2, 0}), 840) << "a hinted solve";
    EXPECT_EQ(stats::add_solve(s, 10, "medium", {900, 0, 1}), 840);
    EXPECT_EQ(stats::add_solve(s, 5, "", {30, 1, 0}), -1);
    EXPECT_EQ(stats::add_solve(s, 10, "easy", {300, 0, 0}), -1);
    EXPECT_EQ(stats::add_solve(s, 10, "medium", {540, 0, 0}), 840);
    // Rows go by size and then level, not in the order added. The 10x10 Medium average takes in
    // the hinted solve too: 840 + 600 + 900 + 540 is 2880 seconds, a quarter of it 720. 5x5 has
    // only a hinted solve, so no best is listed.
    EXPECT_EQ(stats::rows(s, "2026-12-15"), (std::vector<std::string>{
                                                "5x5: 1 solved, average 30 seconds.",
                                                "10x10 Easy: 1 solved, best 5 minutes, average 5 minutes.",
                                                "10x10 Medium: 4 solved, best 9 minutes, average 12 minutes.",
                                                "No daily puzzle done yet.",
                                            }));
    EXPECT_EQ(stats::rows(stats::Stats{}, "2026-12-15"),
              (std::vector<std::string>{"No puzzle solved yet.", "No daily puzzle done yet."}));
}

TEST(Record, TheStreakEndsTodayOrYesterdayAndTheMenuRowSaysIt) {
    stats::Stats s;
    // Given out of order and with the 14th twice: the list must come out sorted and without
    // repeats.
    for (const char* d : {"2026-12-10", "2026-12-13", "2026-12-14", "2026-12-12", "2026-12-14"}) stats::mark_daily(s, d);
    EXPECT_EQ(s.daily_done, (std::vector<std::string>{"2026-12-10", "2026-12-12", "2026-12-13", "2026-12-14"}));
    struct Case {
        const char* today;
        int streak;
        const char* row;
        const char* listed;
    };
    // The run is counted back from today, or from yesterday while today is not done. The 15th thus
    // still has the three days 12 to 14, and the 16th, with the 15th missed, has none. For the
    // 10th the later days do not count, which leaves 1.
    const Case cases[] = {
        {"2026-12-14", 3, "Daily Puzzle. Done today, 3 days in a row.", "Daily puzzles: 4 done, 3 days in a row."},
        {"2026-12-15", 3, "Daily Puzzle.", "Daily puzzles: 4 done, 3 days in a row."},
        {"2026-12-16", 0, "Daily Puzzle.", "Daily puzzles: 4 done, none in a row now."},
        {"2026-12-10", 1, "Daily Puzzle. Done today.", "Daily puzzles: 4 done, 1 day in a row."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        EXPECT_EQ(stats::streak(s, c.today), c.streak);
        EXPECT_EQ(stats::daily_row(s, c.today), c.row);
        EXPECT_EQ(stats::rows(s, c.today).back(), c.listed);
    }
    // Across the turn of a month and a year.
    stats::Stats turn;
    for (const char* d : {"2026-12-30", "2026-12-31", "2027-01-01"}) stats::mark_daily(turn, d);
    EXPECT_EQ(stats::streak(turn, "2027-01-01"), 3);
}

TEST(RecordText, ReadsBackWhatItWritesAndRefusesWhatIsNotARecord) {
    stats::Stats s;
    stats::add_solve(s, 10, "medium", {540, 0, 0});
    stats::add_solve(s, 6, "", {100, 1, 0});
    stats::mark_daily(s, "2026-12-15");
    // Starts out true so that from_text has to set it to false; a flag left untouched would fail.
    bool broken = true;
    EXPECT_EQ(stats::from_text(stats::to_text(s), broken), s);
    EXPECT_FALSE(broken);
    EXPECT_EQ(stats::from_text("{}", broken), stats::Stats{}) << "an empty record is a record";
    EXPECT_FALSE(broken);
    // Refused for different reasons: no JSON at all, the wrong type at the top or inside, a day
    // that is no date, a negative count, a size given as text, a number past 64 bits. Nothing
    // usable is left in them, so the record comes back empty.
    for (const char* bad : {"", "not json", "[]", R"({"boards": 3})", R"({"daily": ["yesterday"]})",
                            R"({"boards": [{"size": 10, "level": "medium", "solved": -1, "seconds": 0}]})",
                            R"({"boards": [{"size": "10", "level": "medium", "solved": 1, "seconds": 0}]})",
                            R"({"boards": [{"size": 10, "solved": 1, "seconds": 99999999999999999999}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(stats::from_text(bad, broken), stats::Stats{});
        EXPECT_TRUE(broken);
    }
}

// One entry that cannot be read costs that entry alone, never the record.
TEST(RecordText, EachEntryIsReadOnItsOwn) {
    stats::Stats good;
    stats::add_solve(good, 10, "medium", {540, 0, 0});
    stats::add_solve(good, 6, "", {100, 1, 0});
    stats::mark_daily(good, "2026-12-14");
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // These two texts are the entries of good: 540 seconds without a hint, and 100 seconds with
    // one, which is why six has no best. Each case puts six before ten, the order in which good
    // keeps them.
    const std::string ten = R"({"size": 10, "level": "medium", "solved": 1, "best": 540, "seconds": 540})";
    const std::string six = R"({"size": 6, "level": "", "solved": 1, "seconds": 100})";
    const std::string cases[] = {
        R"({"boards": [)" + six + R"(, {"size": 10, "level": "medium", "solved": -1, "seconds": 0}, )" + ten +
            R"(], "daily": ["2026-12-14", "someday", 7]})",
        // Nested past the saved games' depth: dropped, not followed into a
        // stack overflow.
        R"({"boards": [)" + six + ", " + deep + ", " + ten + R"(], "daily": ["2026-12-14"]})",
        R"({"x": )" + deep + R"(, "boards": [)" + six + ", " + ten + R"(], "daily": ["2026-12-14"]})",
        // Cut short inside the last entry.
        R"({"daily": ["2026-12-14"], "boards": [)" + six + ", " + ten + R"(, {"size": 8, "lev)",
    };
    for (const std::string& text : cases) {
        // Cut to 120 characters, or the nested cases would put some 400000 brackets into a failure
        // message.
        SCOPED_TRACE(text.substr(0, 120));
        bool broken = false;
        EXPECT_EQ(stats::from_text(text, broken), good);
        EXPECT_TRUE(broken) << "something was left out: the file is kept aside";
    }
}

// What goes into the record is what its reader takes back: a saved game's
// own words never make the file unreadable.
TEST(Record, OnlyWhatTheReaderTakesBackGoesIn) {
    stats::Stats s;
    stats::mark_daily(s, "someday");
    stats::mark_daily(s, "2026-02-30");
    EXPECT_TRUE(s.daily_done.empty());
    stats::add_solve(s, 10, std::string(1000, 'x'), {60, 0, 0});
    // Two of these added up pass what 64 bits hold. The total kept must still be one the reader
    // takes, as the round trip below checks, and both solves must be counted.
    stats::add_solve(s, 12, "medium", {INT64_MAX, 0, 0});
    stats::add_solve(s, 12, "medium", {INT64_MAX, 0, 0});
    EXPECT_EQ(s.boards[0].level, "") << "a level the game does not know counts as none";
    bool broken = true;
    EXPECT_EQ(stats::from_text(stats::to_text(s), broken), s);
    EXPECT_FALSE(broken);
    EXPECT_EQ(s.boards[1].solved, 2);
}

// The file itself, in a fresh folder named by XDG_DATA_HOME.
struct RecordFile : testing::Test {
    std::filesystem::path home;
    void SetUp() override {
        // The process id and the test's name make the folder this case's own, so runs side by side
        // do not share a record.
        home = std::filesystem::temp_directory_path() /
               ("numora-stats-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    void TearDown() override {
        std::filesystem::remove_all(home);
        ::unsetenv("XDG_DATA_HOME");
    }
    // SetUp does not make the folder above the file. save() makes it when needed, but a case that
    // writes the file by hand has to create it first.
    std::filesystem::path file() const { return home / "numora" / "stats.json"; }
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(RecordFile, IsWrittenInTheDataFolderAndReadBack) {
    EXPECT_EQ(stats::path(), file().string());
    EXPECT_EQ(stats::load(), stats::Stats{}) << "no file yet";
    stats::Stats s;
    stats::add_solve(s, 8, "easy", {200, 0, 0});
    ASSERT_TRUE(stats::save(s));
    EXPECT_EQ(stats::load(), s);
    // A missing file is a fresh start and not a broken one, so nothing is set aside.
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".bad"));
}

TEST_F(RecordFile, ABrokenFileIsKeptAsBadAndTheRecordStartsAgain) {
    std::filesystem::create_directories(file().parent_path());
    const std::string garbage = "{\"boards\": [tru";
    std::ofstream(file(), std::ios::binary) << garbage;
    // load() itself moves the broken file to .bad, which leaves the record's name free for the
    // save further down.
    EXPECT_EQ(stats::load(), stats::Stats{});
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(read(file().string() + ".bad"), garbage);
    stats::Stats s;
    stats::add_solve(s, 8, "easy", {200, 0, 0});
    ASSERT_TRUE(stats::save(s));
    EXPECT_EQ(stats::load(), s);
    EXPECT_EQ(read(file().string() + ".bad"), garbage) << "the broken file stays beside the new one";
}

}  // namespace

namespace {

// Every broken file is kept under a name of its own, and only the last few.
TEST_F(RecordFile, EachBrokenFileIsKeptUnderItsOwnNameAndOnlyTheLastFive) {
    std::filesystem::create_directories(file().parent_path());
    // Gathers the contents of everything in the folder but the record itself, so the checks do not
    // depend on which break ended up under which name.
    const auto kept = [&] {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(file().parent_path()))
            if (e.path() != file()) out.insert(read(e.path()));
        return out;
    };
    for (int i = 1; i <= 7; ++i) {
        const std::string broken = "{\"boards\": [break " + std::to_string(i);
        std::ofstream(file(), std::ios::binary) << broken;
        EXPECT_EQ(stats::load(), stats::Stats{});
        EXPECT_FALSE(std::filesystem::exists(file()));
        EXPECT_TRUE(kept().count(broken)) << "break " << i << " was not kept";
        // Breaks come days apart: each is kept at a time of its own.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Seven breaks for five names: 1 and 2, the oldest, have given way.
    std::set<std::string> last_five;
    for (int i = 3; i <= 7; ++i) last_five.insert("{\"boards\": [break " + std::to_string(i));
    EXPECT_EQ(kept(), last_five);
    for (const char* name : {".bad", ".bad.1", ".bad.2", ".bad.3", ".bad.4"})
        EXPECT_TRUE(std::filesystem::exists(file().string() + name)) << name;
}

// Half a record is still a record: the broken file is kept aside, and what
// could be read goes on in its place.
TEST_F(RecordFile, WhatCouldBeReadOfABrokenFileGoesOn) {
    std::filesystem::create_directories(file().parent_path());
    const std::string broken =
        R"({"boards": [{"size": 8, "level": "easy", "solved": 2, "best": 100, "seconds": 250}, {"size": ],)"
        R"( "daily": ["2026-12-14", "someday"]})";
    std::ofstream(file(), std::ios::binary) << broken;
    stats::Stats read_back;
    // Size, level, solved, best, total seconds: the one whole entry. The cut entry after it and
    // "someday" are left out, while the good day stays.
    read_back.boards.push_back({8, "easy", 2, 100, 250});
    read_back.daily_done = {"2026-12-14"};
    EXPECT_EQ(stats::load(), read_back);
    EXPECT_EQ(read(file().string() + ".bad"), broken);
    // load() has also written what it could read back under the record's name, so the second load
    // finds a whole file and gives the same.
    EXPECT_EQ(read(file()), stats::to_text(read_back));
    EXPECT_EQ(stats::load(), read_back);
}

// A file past the read limit is no record either: kept aside whole, never
// written over.
TEST_F(RecordFile, AFileOverTheReadLimitIsKeptAside) {
    std::filesystem::create_directories(file().parent_path());
    // Good JSON with a valid day in it, padded with spaces past the limit, so its length is the
    // only thing against it.
    const std::string huge =
        R"({"boards": [], "daily": [)" + std::string(savefile::max_file_bytes, ' ') + R"("2026-12-14"]})";
    std::ofstream(file(), std::ios::binary) << huge;
    stats::Stats s;
    stats::add_solve(s, 8, "easy", {200, 0, 0});
    // No load() comes first here: save() has to move the file aside on its own before it writes.
    ASSERT_TRUE(stats::save(s));
    EXPECT_EQ(read(file().string() + ".bad"), huge);
    EXPECT_EQ(stats::load(), s);
    // And when the menu reads it first.
    std::ofstream(file(), std::ios::binary) << huge;
    EXPECT_EQ(stats::load(), stats::Stats{});
    // The first copy still holds .bad, so this one goes to the next free name.
    EXPECT_EQ(read(file().string() + ".bad.1"), huge);
}

// The record and the files kept aside are the game's own: a link at any of
// their names is never written through.
TEST_F(RecordFile, NothingIsWrittenThroughALink) {
    namespace fs = std::filesystem;
    fs::create_directories(file().parent_path());
    // Both links point to this file, which lies outside the record's folder; its contents show
    // whether anything was written through them.
    const fs::path victim = home / "victim.txt";
    const std::string precious = "not the game's";
    std::ofstream(victim) << precious;

    // The name a broken file would be kept under.
    fs::create_symlink(victim, file().string() + ".bad");
    const std::string broken = "{\"boards\": [tru";
    std::ofstream(file(), std::ios::binary) << broken;
    EXPECT_EQ(stats::load(), stats::Stats{});
    EXPECT_EQ(read(victim), precious);
    EXPECT_TRUE(fs::is_symlink(file().string() + ".bad"));
    EXPECT_EQ(read(file().string() + ".bad.1"), broken) << "kept under the next name";

    // The record itself: not read, not written through.
    stats::Stats record;
    stats::add_solve(record, 8, "easy", {200, 0, 0});
    // The target now holds a record that would read well, so an empty result from load() means
    // that the link was not followed, not that the text was refused.
    std::ofstream(victim) << stats::to_text(record);
    fs::create_symlink(victim, file());
    EXPECT_EQ(stats::load(), stats::Stats{});
    // save() gives up and says so by returning false; it neither replaces the link nor changes the
    // target.
    EXPECT_FALSE(stats::save(stats::Stats{}));
    EXPECT_EQ(read(victim), stats::to_text(record));
    EXPECT_TRUE(fs::is_symlink(file()));
}

}  // namespace
