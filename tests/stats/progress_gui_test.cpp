// SPDX-License-Identifier: GPL-3.0-or-later
// Time, the record and the daily puzzle, played in a real window with real
// keys: what the player hears, word for word.
#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_window.hpp"
#include "new_game_steps.hpp"
#include "numora/deduce.hpp"
#include "numora/document.hpp"
#include "puzzle/new_game.hpp"
#include "savefile/autosave.hpp"
#include "stats/daily.hpp"
#include "stats/play_clock.hpp"
#include "stats/stats.hpp"

namespace {

using Lines = std::vector<std::string>;

// The test's clock: it moves only when a case moves it.
stats::Clock::time_point now{};
// No real time passes. The clock is not set back between cases, so a case can rely only on the
// seconds it adds itself, not on the value of now.
void wait_seconds(int s) { now += std::chrono::seconds(s); }

// A 5 x 5 puzzle with one solution, the solution in place: 8 5 / 4 2 1 / 9 4.
numora::BoardPtr five_by_five_solved() {
    using numora::Blank, numora::Clue, numora::Number;
    // Each clue is the sum of the digits after it: across, 13 is 8 + 5, 7 is 4 + 2 + 1 and 13 is 9
    // + 4; down, 12 is 8 + 4, 16 is 5 + 2 + 9 and 5 is 1 + 4. A changed digit needs both of its
    // clues changed with it.
    const Blank b{};
    // Columns, top to bottom; a clue is {across, down}.
    return std::make_shared<numora::Board>(numora::Board{
        {b, Clue{13, 0}, Clue{7, 0}, b, b},
        {Clue{0, 12}, Number{8}, Number{4}, Clue{13, 0}, b},
        {Clue{0, 16}, Number{5}, Number{2}, Number{9}, b},
        {b, Clue{0, 5}, Number{1}, Number{4}, b},
        {b, b, b, b, b},
    });
}

// The day, the clock and the puzzle maker are hooks that can be swapped. The fixture puts in its
// own day and clock before a case opens the window, and a case may swap them again.
struct Progress : testing::Test, gt::GameWindow {
    gt::SpeechLog speech;
    // These initialisers run as the fixture is built, before SetUp, so they hold the real hooks
    // and not the test's.
    decltype(stats::today) real_today = stats::today;
    decltype(stats::clock_now) real_clock = stats::clock_now;
    PuzzleMaker real_maker = puzzle_maker;

    void SetUp() override {
        stats::today = [] { return stats::Date{2026, 12, 15}; };
        stats::clock_now = [] { return now; };
    }
    // The window closes first, while the test's day and clock are still in place; only then do the
    // real hooks come back for the cases that follow.
    void TearDown() override {
        close();
        stats::today = real_today;
        stats::clock_now = real_clock;
        puzzle_maker = real_maker;
    }
    void open() {
        gt::GameWindow::open();
        speech.clear();
    }
    // Down from the top of the menu to the first row that starts with text.
    void go_to_row(const std::string& text) {
        // rfind at position 0 tests for a prefix, so "Daily Puzzle." also finds "Daily Puzzle.
        // Done today, 3 days in a row." Ten presses at most, so a missing row ends in the failure
        // below and not in an endless loop.
        for (int i = 0; i < 10 && current_text().rfind(text, 0) != 0; ++i) gt::press(WXK_DOWN);
        ASSERT_EQ(current_text().rfind(text, 0), 0u) << "no row " << text << " on the main menu";
    }
    void choose(const std::string& row) {
        go_to_row(row);
        speech.clear();
        gt::press(WXK_RETURN);
    }
    void wait_for_board(const char* what) { ASSERT_TRUE(on_board()) << what << " did not open the board"; }
    void escape_to_menu() {
        gt::press(WXK_ESCAPE);
        ASSERT_TRUE(showing("Main Menu.")) << "Escape did not go back to the main menu";
    }
    std::string say_time() {
        speech.clear();
        gt::press('T');
        // T must say exactly one line. Another count comes back as text no case expects, so the
        // failed comparison shows how many were heard.
        return speech.lines.size() == 1 ? speech.lines[0] : "heard " + std::to_string(speech.lines.size()) + " lines";
    }
    // Every empty entry square given its digit from solution, the cursor
    // put there as a jump and the digit pressed as a key; the completion box
    // answered with Enter. What was heard after the box.
    Lines solve_with(const numora::Board& solution) {
        gt::Dialogs dialogs;
        dialogs.then(gt::Dialogs::keys({WXK_RETURN}));
        // The squares are listed before any digit goes in, so the loop knows which one is last.
        // Squares that already hold a digit are left alone.
        std::vector<numora::Pos> todo;
        for (const numora::Pos& p : win->game->kak->entry_squares)
            if (std::get<numora::Number>((*win->game->board)[p[0]][p[1]]) == 0) todo.push_back(p);
        for (std::size_t i = 0; i < todo.size(); ++i) {
            const numora::Pos p = todo[i];
            // A Pos is column then row, as the board is indexed; the grid takes row then column,
            // hence the swap.
            win->grid->SetGridCursor(p[1], p[0]);
            gt::pump(10);
            // Cleared just before the last digit, so the log starts with that digit's own word and
            // goes on with what follows the box.
            if (i + 1 == todo.size()) speech.clear();
            gt::press('0' + static_cast<int>(std::get<numora::Number>(solution[p[0]][p[1]])));
        }
        EXPECT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0 && win->grid == nullptr; }))
            << "the completion box never came, or the board stayed";
        EXPECT_EQ(dialogs.shown.size(), 1u);
        if (!dialogs.shown.empty()) {
            EXPECT_EQ(dialogs.shown[0].message, "You completed the board! What a genius!");
        }
        gt::pump(50);
        Lines after = speech.lines;
        if (!after.empty()) after.erase(after.begin());  // the digit's own word
        return after;
    }
};

// The three runs share one kept game and must stay in this order. The first leaves the 15th's game
// behind, the second finds it on the same day and is asked nothing, and the third finds it a day
// later and has to say yes before it is replaced.
TEST_F(Progress, TheDailyPuzzleIsTheSameAllDayAndNewTheNextAndResumeKeepsIt) {
    struct Run {
        stats::Date day;
        const char* heard;
        bool asked;  // the kept game is another day's: replacing it is asked first
    };
    const Run runs[] = {
        {{2026, 12, 15}, "Daily puzzle for Tuesday 15 December: 10x10, Medium.", false},
        {{2026, 12, 15}, "Daily puzzle for Tuesday 15 December: 10x10, Medium.", false},
        {{2026, 12, 16}, "Daily puzzle for Wednesday 16 December: 10x10, Medium.", true},
    };
    std::vector<numora::Board> boards;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.heard);
        // The hook set by the last run stays after the loop, so the window opened again further
        // down is still on 16 December.
        stats::today = [day = run.day] { return day; };
        open();
        gt::Dialogs dialogs;
        if (run.asked) dialogs.then(gt::answer_yes());
        choose("Daily Puzzle.");
        wait_for_board("Daily Puzzle.");
        EXPECT_EQ(dialogs.shown.size(), run.asked ? 1u : 0u);
        ASSERT_FALSE(speech.lines.empty());
        EXPECT_EQ(speech.lines[0], run.heard);
        EXPECT_EQ(win->game->board->size(), 10u);
        boards.push_back(*win->game->board);
        escape_to_menu();
        EXPECT_EQ(rows().front(), "Resume Game.") << "a daily game is the one Resume keeps";
        EXPECT_EQ(savefile::read_autosave().daily, stats::date_key(run.day));
        close();
    }
    EXPECT_EQ(boards[0], boards[1]) << "two runs on the same day got different puzzles";
    EXPECT_NE(boards[1], boards[2]) << "the next day brought the same puzzle";

    open();
    speech.clear();
    choose("Resume Game.");
    wait_for_board("Resume Game.");
    EXPECT_EQ(*win->game->board, boards[2]);
    EXPECT_EQ(speech.lines.front(), "10x10.");

    // Today's game under way: Daily Puzzle takes it up, the digit kept.
    const numora::Pos p = win->game->kak->entry_squares.front();
    win->grid->SetGridCursor(p[1], p[0]);
    gt::pump(20);
    // The digit is only a mark and need not be right: a board dealt afresh would not carry it.
    gt::press('1');
    escape_to_menu();
    choose("Daily Puzzle.");
    wait_for_board("Daily Puzzle.");
    ASSERT_FALSE(speech.lines.empty());
    EXPECT_EQ(speech.lines[0], "Daily puzzle for Wednesday 16 December: 10x10, Medium.");
    EXPECT_EQ(std::get<numora::Number>((*win->game->board)[p[0]][p[1]]), 1)
        << "the day's game was dealt again";
    EXPECT_EQ((numora::Pos{win->grid->GetGridCursorCol(), win->grid->GetGridCursorRow()}), p);
}

TEST_F(Progress, TSaysTheTimePlayedWhichStopsWhileTheWindowIsNotActiveAndIsKept) {
    open();
    choose("Daily Puzzle.");
    wait_for_board("Daily Puzzle.");
    EXPECT_EQ(say_time(), "0 seconds.");
    wait_seconds(40);
    EXPECT_EQ(say_time(), "40 seconds.");
    // 40 + 30 is 70 seconds; past a minute only whole minutes are said, so the 10 are dropped. The
    // next step makes 725, which is 12 minutes and 5 seconds.
    wait_seconds(30);
    EXPECT_EQ(say_time(), "1 minute.");
    wait_seconds(655);
    EXPECT_EQ(say_time(), "12 minutes.");

    // Another window in front: the hour spent there is not the board's.
    auto* other = new wxFrame(nullptr, wxID_ANY, "Another program");
    other->Show();
    gt::focus(other);
    // The clock may be moved only once the window is seen to be inactive; moved earlier, the hour
    // could count as played.
    ASSERT_TRUE(gt::wait_until([&] { return !win->IsActive(); })) << "the game window stayed active";
    // Counted, this would make 725 + 3600 = 4325 seconds, and T would say 1 hour and 12 minutes.
    wait_seconds(3600);
    gt::focus(win);
    ASSERT_TRUE(gt::wait_until([&] { return win->IsActive(); })) << "the game window never came back";
    other->Destroy();
    gt::pump(50);
    gt::focus(win);
    EXPECT_EQ(say_time(), "12 minutes.");
    wait_seconds(60);

    // Kept with the game: out to the menu and back by Resume.
    speech.clear();
    escape_to_menu();
    EXPECT_EQ(speech.lines, Lines{}) << "nothing speaks the time unasked";
    // 725 + 60: the hour behind the other window is not in it. With the ten minutes on the menu
    // added it would be 1385 seconds, or 23 minutes; taken up from 785, T says 13.
    EXPECT_EQ(savefile::read_autosave().seconds, 785);
    wait_seconds(600);  // on the menu: no game is being played
    choose("Resume Game.");
    wait_for_board("Resume Game.");
    EXPECT_EQ(say_time(), "13 minutes.");
}

TEST_F(Progress, ASolveSaysItsTimeAgainstTheBestAndTheStatisticsListTwoGames) {
    // The size and level asked for are ignored: both games get a fresh copy of the same small
    // board, so its solution is known to the case.
    puzzle_maker = [](int, numora::Level) {
        return std::make_unique<numora::Numora>(5, five_by_five_solved());
    };
    open();
    gt::Dialogs dialogs;
    // The first: 12 minutes with a check, the first best for 5x5 Medium.
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, gt::pick_size(0)));
    wait_for_board("New Game.");
    // 700 + 20 seconds around the check make 720, exactly 12 minutes. The check is named in the
    // line but does not keep the solve from being the best.
    wait_seconds(700);
    gt::press('K');
    wait_seconds(20);
    EXPECT_EQ(solve_with(*five_by_five_solved()),
              (Lines{"Solved in 12 minutes with 1 check. A new best for 5x5 Medium."}));

    // The second: faster, but with a hint, so the best stands.
    gt::focus(win);
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, gt::pick_size(0)));
    wait_for_board("New Game.");
    gt::press('H');
    wait_seconds(540);
    EXPECT_EQ(solve_with(*five_by_five_solved()),
              (Lines{"Solved in 9 minutes with 1 hint. Best for 5x5 Medium: 12 minutes."}));

    gt::focus(win);
    choose("Statistics.");
    ASSERT_TRUE(gt::wait_until([&] { return win->items && win->items->GetName() == "Statistics."; }))
        << "Statistics. did not open its list";
    gt::focus(win);
    EXPECT_EQ(gt::accessible_name(win->items), "Statistics.");
    // The hinted solve counts in the number and the average but not in the best: (720 + 540) / 2
    // is 630 seconds, said as 10 minutes.
    EXPECT_EQ(rows(), (Lines{"5x5 Medium: 2 solved, best 12 minutes, average 10 minutes.",
                             "No daily puzzle done yet.", "Lessons done: 0 of 7."}));
    // The list control has an inner window of its own, and the focus may rest on either, so both
    // are accepted.
    EXPECT_TRUE(gt::wait_until([&] {
        wxWindow* f = wxWindow::FindFocus();
        return f && (f == win->items || f == win->items->GetMainWindow());
    })) << "the Statistics list does not have the focus";
    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(gt::wait_until([&] { return win->items && win->items->GetName() == "Main Menu."; }))
        << "Escape did not go back to the main menu";
}

TEST_F(Progress, FinishingTheDailyPuzzleKeepsTheDayAndTheRowSaysTheStreak) {
    stats::Stats before;
    stats::mark_daily(before, "2026-12-13");
    stats::mark_daily(before, "2026-12-14");
    ASSERT_TRUE(stats::save(before));
    open();
    EXPECT_EQ(rows()[2], "Daily Puzzle.");
    choose("Daily Puzzle.");
    wait_for_board("Daily Puzzle.");
    const stats::Date day{2026, 12, 15};
    // The solution is had by dealing the puzzle again from the day's seed. Size and level must be
    // those of a Tuesday, 10 and medium, or this would be another puzzle.
    const auto solution = numora::gen_seeded(10, stats::daily_seed(day), numora::Level::medium);
    wait_seconds(125);
    EXPECT_EQ(solve_with(*solution->board), (Lines{"Solved in 2 minutes. A new best for 10x10 Medium."}));
    ASSERT_TRUE(gt::wait_until([&] { return win->items && win->items->IsShownOnScreen(); }));
    // The finished game is not kept, so no "Resume Game." row leads the menu. With the 15th added
    // to the saved 13th and 14th, the run is three days.
    EXPECT_EQ(rows(), (Lines{"New Game.", "Learn to Play.", "Daily Puzzle. Done today, 3 days in a row.",
                             "Load Game.", "Statistics.", "Options.", "Exit."}));
    EXPECT_EQ(stats::load().daily_done, (std::vector<std::string>{"2026-12-13", "2026-12-14", "2026-12-15"}));
}

// A kept game whose "daily" is no date (a hand-edited file): the solve is
// counted, and the record stays whole for the next look.
TEST_F(Progress, AKeptGamesDailyThatIsNoDateNeverCostsTheRecord) {
    stats::Stats before;
    stats::add_solve(before, 5, "medium", {120, 0, 0});
    ASSERT_TRUE(stats::save(before));
    numora::Document kept;
    // The digits are all in and right, so the game is completed as soon as Resume opens it, with
    // no digit typed; the answer to the box is lined up before that.
    kept.board = *five_by_five_solved();
    kept.size = {5, 5};
    kept.seconds = 60;
    kept.level = "medium";
    kept.daily = "someday";
    ASSERT_TRUE(savefile::write_autosave(numora::to_json_text(kept)));
    open();
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::keys({WXK_RETURN}));
    choose("Resume Game.");
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0 && win->grid == nullptr; }))
        << "the kept board, full and right, was not completed";
    gt::pump(50);
    EXPECT_EQ(speech.lines.back(), "Solved in 1 minute. A new best for 5x5 Medium.");
    ASSERT_TRUE(gt::wait_until([&] { return win->items && win->items->IsShownOnScreen(); }));
    gt::focus(win);
    choose("Statistics.");
    ASSERT_TRUE(gt::wait_until([&] { return win->items && win->items->GetName() == "Statistics."; }))
        << "Statistics. did not open its list";
    // (120 + 60) / 2 is 90 seconds, said as 1 minute. "someday" did not count as a day done.
    EXPECT_EQ(rows(), (Lines{"5x5 Medium: 2 solved, best 1 minute, average 1 minute.",
                             "No daily puzzle done yet.", "Lessons done: 0 of 7."}));
    // A file set aside here would mean that the solve had written a record its own reader refuses.
    EXPECT_FALSE(std::filesystem::exists(stats::path() + ".bad"));
}

// However long a kept game says it was played, T says it as it is.
TEST_F(Progress, TSaysEvenAVeryLongTimeAsItIs) {
    numora::Document kept;
    kept.board = *five_by_five_solved();
    // The digits are emptied so that there is a board left to play; full, it would be completed on
    // opening, as in the case above.
    for (numora::Column& column : kept.board)
        for (numora::Cell& cell : column)
            if (std::holds_alternative<numora::Number>(cell)) cell = numora::Number{0};
    kept.size = {5, 5};
    kept.seconds = 10000000000;  // in nanoseconds, past what a 64-bit count holds
    ASSERT_TRUE(savefile::write_autosave(numora::to_json_text(kept)));
    open();
    choose("Resume Game.");
    wait_for_board("Resume Game.");
    // 2777777 hours are 9999997200 seconds, which leaves 2800, or 46 minutes and 40 seconds. The
    // extra minute below makes it 47.
    EXPECT_EQ(say_time(), "2777777 hours and 46 minutes.");
    wait_seconds(60);
    EXPECT_EQ(say_time(), "2777777 hours and 47 minutes.");
    escape_to_menu();
    EXPECT_EQ(savefile::read_autosave().seconds, 10000000060);
}

TEST_F(Progress, ABrokenStatisticsFileIsKeptAsideAndTheRecordStartsAgainSilently) {
    const std::filesystem::path file = stats::path();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "{\"boards\": [{\"size\": ";
    open();
    EXPECT_EQ(speech.lines, Lines{});
    // Opening the main menu is enough to have the record read and the broken file moved away.
    EXPECT_FALSE(std::filesystem::exists(file));
    std::ifstream bad(file.string() + ".bad", std::ios::binary);
    std::stringstream kept;
    kept << bad.rdbuf();
    EXPECT_EQ(kept.str(), "{\"boards\": [{\"size\": ");
    choose("Statistics.");
    ASSERT_TRUE(gt::wait_until([&] { return win->items && win->items->GetName() == "Statistics."; }))
        << "Statistics. did not open its list";
    EXPECT_EQ(rows(), (Lines{"No puzzle solved yet.", "No daily puzzle done yet.", "Lessons done: 0 of 7."}));
    EXPECT_EQ(speech.lines, Lines{});
}

}  // namespace
