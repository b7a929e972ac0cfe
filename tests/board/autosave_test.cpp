// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play kept on disk after every change: the main menu's
// "Resume Game.", failed writes, and a game that outlives kill -9.
#include "savefile/autosave.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dataview.h>
#include <wx/grid.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "game_window.hpp"
#include "new_game_steps.hpp"
#include "numora/document.hpp"
#include "read_only_mount.hpp"
#include "stats/daily.hpp"
#include "test_files.hpp"
#include "test_paths.hpp"

namespace fs = std::filesystem;

namespace {

using gt::read_file;
using gt::write_file;

using Lines = std::vector<std::string>;

// Solved by 7 at [2, 1] and 3 at [1, 2]; candidates 7 at [2, 1].
const std::string small_game =
    R"({"board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]], "difficulty": 7, "size": [3, 3], )"
    R"("candidates": [[2, 1, [7]]]})";

struct Kept : testing::Test, gt::GameWindow {
    gt::SpeechLog speech;
    const std::string path = savefile::autosave_path();
    std::string mounted;

    void TearDown() override {
        close();
        if (!mounted.empty()) ::umount2(mounted.c_str(), MNT_DETACH);
    }
    // Enter on the menu's first row, "Resume Game.".
    void resume() {
        ASSERT_EQ(rows().front(), "Resume Game.");
        gt::press(WXK_RETURN);
        ASSERT_TRUE(on_board()) << "Resume Game. did not open the board";
        speech.clear();
    }
    void go(int x, int y) {
        win->grid->SetGridCursor(y, x);
        gt::pump(20);
        speech.clear();
    }
    // What Ctrl+S would write now, the cursor's place included.
    std::string saved_text() const {
        numora::Document doc{*win->game->board, win->game->difficulty, win->game->size,
                             win->game->marks.list()};
        doc.cursor = {win->grid->GetGridCursorCol(), win->grid->GetGridCursorRow()};
        return numora::to_json_text(doc);
    }
};

TEST_F(Kept, TheMenuOffersResumeGameOnlyForAPlayableKeptGame) {
    const struct Case {
        const char* name;
        const char* text;  // null: no file
        bool offered;
    } cases[] = {
        {"no file", nullptr, false},
        {"not a saved game", "{\"board\": [[0]], \"difficulty\":", false},
        {"no game board", R"({"board": [[1, 2], [3]], "difficulty": 9, "size": [2, 2]})", false},
        {"a board the puzzle module refuses",
         R"({"board": [[1, 2], [3, 4]], "difficulty": 9, "size": [2, 2]})", false},
        {"a game", small_game.c_str(), true},
        {"a board with no entry square",
         R"({"board": [[null, null, null], [null, null, null], [null, null, null]], "difficulty": 9, "size": [3, 3]})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        if (c.text) write_file(path, c.text);
        open();
        const Lines plain = {"New Game.", "Learn to Play.", "Daily Puzzle.", "Load Game.", "Statistics.", "Options.", "Exit."};
        Lines expected = plain;
        if (c.offered) expected.insert(expected.begin(), "Resume Game.");
        EXPECT_EQ(rows(), expected);
        EXPECT_EQ(win->items->ItemToRow(win->items->GetCurrentItem()), 0);
        EXPECT_EQ(win->items->GetSelectedRow(), 0);
        EXPECT_EQ(gt::accessible_name(win->items), "Main Menu.");
        close();
    }
}

TEST_F(Kept, ResumeBringsBackTheGameWithItsCandidatesAndNoHistory) {
    write_file(path, small_game);
    open();
    resume();
    EXPECT_EQ(*win->game->board, numora::parse_document(small_game).board);
    EXPECT_EQ(win->game->difficulty, 7);
    EXPECT_EQ(win->game->size, (std::vector<numora::Number>{3, 3}));
    EXPECT_EQ(win->game->kak->board, win->game->board);
    EXPECT_EQ(win->game->marks.at({2, 1}), 1 << 6);
    EXPECT_EQ(win->grid->GetCellValue(1, 1), "1");
    gt::press('Z', wxMOD_CONTROL);
    EXPECT_EQ(speech.lines, Lines{"Nothing to undo."});

    // Leaving by either key keeps the game on offer.
    for (auto [key, mods] : {std::pair<int, int>{WXK_ESCAPE, wxMOD_NONE}, {'E', wxMOD_CONTROL}}) {
        go(2, 1);
        gt::press('7');
        gt::press(key, mods);
        ASSERT_TRUE(showing("Main Menu."));
        EXPECT_EQ(rows(), (Lines{"Resume Game.", "New Game.", "Learn to Play.", "Daily Puzzle.", "Load Game.", "Statistics.", "Options.", "Exit."}));
        EXPECT_EQ(win->items->ItemToRow(win->items->GetCurrentItem()), 0);
        resume();
        EXPECT_EQ(std::get<numora::Number>((*win->game->board)[2][1]), 7);
        EXPECT_EQ(win->grid->GetCellValue(1, 2), "7");
        go(2, 1);
        gt::press(WXK_BACK);
    }
}

// Each change leaves the file as Ctrl+S would write it; keys that only speak
// leave it alone.
TEST_F(Kept, EveryChangeIsWrittenAsCtrlSWritesIt) {
    write_file(path, small_game);
    open();
    resume();
    EXPECT_EQ(read_file(path), saved_text()) << "not written when the game started";
    go(1, 2);
    const struct Step {
        const char* name;
        int key, mods;
    } steps[] = {
        {"mark", 'M', wxMOD_NONE},        {"candidate", '3', wxMOD_CONTROL}, {"digit", '3', wxMOD_NONE},
        {"clear", WXK_BACK, wxMOD_NONE},  {"undo", 'Z', wxMOD_CONTROL},      {"redo", 'Y', wxMOD_CONTROL},
        {"mark all", 'M', wxMOD_CONTROL},
    };
    std::string before = read_file(path);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        gt::press(s.key, s.mods);
        const std::string now = read_file(path);
        EXPECT_NE(now, before);
        EXPECT_EQ(now, saved_text());
        before = now;
    }
    EXPECT_EQ(numora::parse_document(before).candidates,
              (std::vector<numora::Marked>{{{1, 2}, 1 << 2}, {{2, 1}, 1 << 6}}));
    gt::press('A');
    gt::press('K');
    EXPECT_EQ(read_file(path), before);
}

TEST_F(Kept, TheSolvingMoveDeletesTheFile) {
    write_file(path, small_game);
    open();
    resume();
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::keys({WXK_RETURN}));
    go(2, 1);
    gt::press('7');
    go(1, 2);
    gt::press('3');
    ASSERT_TRUE(gt::wait_until([&] { return win->grid == nullptr && win->items != nullptr; }));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(rows(), (Lines{"New Game.", "Learn to Play.", "Daily Puzzle.", "Load Game.", "Statistics.", "Options.", "Exit."}));
}

// A game kept the moment it was full and right (by hand, or by a copy of
// the game started before the last digit) is over when it is resumed, as
// when that digit is placed.
TEST_F(Kept, AResumedBoardThatIsSolvedEndsAsACompletedGame) {
    numora::Document solved = numora::parse_document(small_game);
    solved.board[2][1] = numora::Number{7};
    solved.board[1][2] = numora::Number{3};
    write_file(path, numora::to_json_text(solved));
    open();
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::keys({WXK_RETURN}));
    ASSERT_EQ(rows().front(), "Resume Game.");
    gt::press(WXK_RETURN);
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.shown.size() == 1 && win->items != nullptr; }))
        << "no completion box, or no main menu after it";
    EXPECT_EQ(dialogs.shown[0].message, "You completed the board! What a genius!");
    EXPECT_EQ(dialogs.shown[0].title, "Oh, wow!");
    EXPECT_EQ(win->grid, nullptr);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(rows(), (Lines{"New Game.", "Learn to Play.", "Daily Puzzle.", "Load Game.", "Statistics.", "Options.", "Exit."}));
}

// A write that fails is told once, after the move's own words, and leaves
// the game as it is; the file written before stays whole.
TEST_F(Kept, AFolderThatCannotBeWrittenIsToldOnceAndKeepsTheLastGame) {
    write_file(path, small_game);
    open();
    resume();
    const std::string kept = read_file(path);
    std::string why;
    const std::string folder = fs::path(path).parent_path().string();
    ASSERT_TRUE(gt::mount_read_only(folder, why)) << why;
    mounted = folder;
    gt::Dialogs dialogs;
    go(2, 1);
    gt::press('7');
    EXPECT_EQ(speech.lines, (Lines{"seven", "Your game can not be kept automatically."}));
    EXPECT_EQ(std::get<numora::Number>((*win->game->board)[2][1]), 7);
    speech.clear();
    gt::press('Z', wxMOD_CONTROL);
    EXPECT_EQ(speech.lines, (Lines{"Undone.", "3 2, entry square: 0, candidates 7"}));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(read_file(path), kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A link where the game is kept, to a file in another folder: the menu offers
// nothing to resume, a new game is told once that it is not kept, and the
// file the link names stays byte for byte as it was, however many moves.
TEST_F(Kept, ALinkWhereTheGameIsKeptIsNeverFollowed) {
    const fs::path elsewhere = fs::path(path).parent_path().parent_path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(fs::path(path).parent_path());
    const std::string target = (elsewhere / "notes.txt").string(), text = "twenty-five bytes of text";
    write_file(target, text);
    fs::create_symlink(target, path);
    write_file((elsewhere / "game.numora").string(), small_game);
    for (const std::string& named : {target, (elsewhere / "game.numora").string()}) {
        SCOPED_TRACE(named);
        fs::remove(path);
        fs::create_symlink(named, path);
        const std::string before = read_file(named);
        open();
        EXPECT_EQ(rows(), (Lines{"New Game.", "Learn to Play.", "Daily Puzzle.", "Load Game.", "Statistics.", "Options.", "Exit."}));
        savefile::Game game = savefile::read_game(small_game);
        win->game->board = game.board;
        win->game->kak = game.kak;
        win->game->size = game.size;
        win->game->difficulty = game.difficulty;
        win->game->marks.reset(3);
        win->run_game();
        gt::focus(win);
        EXPECT_EQ(speech.last(), "Your game can not be kept automatically.");
        EXPECT_EQ(std::count(speech.lines.begin(), speech.lines.end(), speech.last()), 1);
        go(2, 1);
        gt::press('7');
        gt::press(WXK_BACK);
        gt::press('M');
        EXPECT_EQ(speech.lines, (Lines{"seven", "cleared.", "Candidates 7."}));
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(read_file(named), before);
        close();
    }
    EXPECT_EQ(read_file(target), text);
}

TEST_F(Kept, AFolderThatCannotBeMadeIsNoObstacle) {
    const fs::path home = fs::path(path).parent_path().parent_path();
    write_file((home / "a-file").string(), "not a folder");
    ASSERT_EQ(::setenv("XDG_DATA_HOME", (home / "a-file" / "data").c_str(), 1), 0);
    open();
    savefile::Game game = savefile::read_game(small_game);
    win->game->board = game.board;
    win->game->kak = game.kak;
    win->game->size = game.size;
    win->game->difficulty = game.difficulty;
    win->game->marks.reset(3);
    win->run_game();
    gt::focus(win);
    gt::Dialogs dialogs;
    go(2, 1);
    gt::press('7');
    EXPECT_EQ(speech.lines, Lines{"seven"});
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(read_file((home / "a-file").string()), "not a folder");
}

// "New Game.", "Daily Puzzle." and "Load Game." would each put another game
// where the kept one is: they ask first, No the default and Escape No too,
// and a No leaves the menu and the kept game as they were, without a word.
TEST_F(Kept, AKeptGameIsNeverReplacedWithoutAQuestion) {
    struct Case {
        const char* row;
        int key;  // the answer
        bool replaced;
        const char* next;  // the kind of dialog a Yes goes on to, if any
    };
    const Case cases[] = {
        {"New Game.", WXK_ESCAPE, false, nullptr},
        {"New Game.", WXK_RETURN, false, nullptr},
        {"Daily Puzzle.", WXK_ESCAPE, false, nullptr},
        {"Daily Puzzle.", WXK_RETURN, false, nullptr},
        {"Load Game.", WXK_ESCAPE, false, nullptr},
        {"Load Game.", WXK_RETURN, false, nullptr},
        {"New Game.", 'Y', true, "dialog"},
        {"Daily Puzzle.", 'Y', true, nullptr},
        {"Load Game.", 'Y', true, "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + (c.replaced ? " Yes" : c.key == WXK_ESCAPE ? " Escape" : " Enter"));
        write_file(path, small_game);
        open();
        ASSERT_EQ(rows().front(), "Resume Game.");
        for (int i = 0; i < 8 && win->items->GetTextValue(win->items->ItemToRow(win->items->GetCurrentItem()),
                                                          0) != c.row;
             ++i)
            gt::press(WXK_DOWN);
        gt::Dialogs dialogs;
        dialogs.then(c.replaced ? gt::answer_yes() : gt::Dialogs::keys({c.key}));
        if (c.next)
            dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));  // the size list or the file dialog: backed out of
        speech.clear();
        gt::press(WXK_RETURN);
        ASSERT_TRUE(
            gt::wait_until([&] { return dialogs.pending() == 0 && dialogs.shown.size() >= 1; }, 10000))
            << "no question was asked";
        gt::pump(100);
        ASSERT_GE(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "message");
        EXPECT_EQ(dialogs.shown[0].title, "Numora");
        EXPECT_EQ(dialogs.shown[0].message, "Replace your unfinished game? It will be lost.");
        EXPECT_EQ(dialogs.shown[0].style & (wxYES_NO | wxNO_DEFAULT), wxYES_NO | wxNO_DEFAULT);
        if (!c.replaced) {
            EXPECT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(speech.lines, Lines{});
            EXPECT_EQ(win->grid, nullptr);
            EXPECT_EQ(rows().front(), "Resume Game.");
            EXPECT_EQ(read_file(path), small_game);
        } else if (c.next) {
            // Backed out before a game began: nothing was replaced yet.
            ASSERT_EQ(dialogs.shown.size(), 2u);
            EXPECT_EQ(dialogs.shown[1].kind, c.next);
            EXPECT_EQ(read_file(path), small_game);
        } else {
            ASSERT_TRUE(gt::wait_until([&] { return win->grid != nullptr; }, 20000))
                << "the day's game did not open";
            EXPECT_EQ(savefile::read_autosave().daily, stats::date_key(stats::today()))
                << "the day's game is the one kept now";
        }
        close();
    }
}

// Runs a command, true when it exits with 0.
bool run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

bool wait_for(const std::function<bool()>& pred, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The real game, driven by xdotool on this test's screen, killed in the
// middle of a game; the window opened afterwards offers it back.
TEST_F(Kept, AGameSurvivesKillMinus9) {
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        ::execl(test_paths::game_program, test_paths::game_program, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    const std::string window = "xdotool search --name '^Numora. By Orvane.$' >/dev/null 2>&1";
    const bool shown = wait_for([&] { return run(window); }, 15);
    const auto key = [](const std::string& keys) { return run("xdotool key --delay 100 " + keys); };
    bool started = false, played = false;
    std::string at_start;
    if (shown) {
        run("timeout 5 xdotool search --name '^Numora. By Orvane.$' windowactivate --sync >/dev/null 2>&1");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // New Game.: a first start puts the cursor on Learn to Play.
        key("Home Return");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        key("Tab space");  // Go! on 5x5, Medium
        started = wait_for([&] { return fs::exists(path); }, 20);
        if (started) {
            at_start = read_file(path);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            key("alt+g 1");  // the first entry square
            played = wait_for([&] { return read_file(path) != at_start; }, 10);
        }
    }
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    ASSERT_TRUE(shown) << "the game's window did not open within 15 s";
    ASSERT_TRUE(started) << "no game was kept within 20 s of Go!";
    ASSERT_TRUE(played) << "the digit was not kept within 10 s";

    open();
    resume();
    int ones = 0, others = 0;
    for (const numora::Pos& p : win->game->kak->entry_squares) {
        const numora::Number n = std::get<numora::Number>((*win->game->board)[p[0]][p[1]]);
        ones += n == 1;
        others += n != 0 && n != 1;
        if (n == 1) {
            EXPECT_EQ(win->grid->GetCellValue(p[1], p[0]), "1");
        }
    }
    EXPECT_EQ(ones, 1);
    EXPECT_EQ(others, 0);
}

}  // namespace
