// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading through the real file dialogs of a real main window:
// "Load Game." on the main menu, Ctrl+S on the board screen, the GTK file
// chooser answered with real key presses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <wx/dataview.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <sstream>
#include <string>

#include "game_window.hpp"
#include "new_game_steps.hpp"
#include "numora/document.hpp"
#include "read_only_mount.hpp"
#include "test_files.hpp"

namespace fs = std::filesystem;

namespace {

using gt::read_file;
using gt::write_file;

// A 9 x 9 game in progress: blank cells, clues with one sum, entries and
// empty squares, exactly as the game writes it.
const std::string nine_by_nine =
    R"({"board": [[null, [3, 0], [15, 0], null, [7, 0], [24, 0], null, [3, 0], [17, 0]], )"
    R"([[0, 3], 0, 0, [0, 13], 0, 0, [31, 11], 2, 0], [[0, 4], 0, 3, [16, 24], 0, 0, 6, 0, 0], )"
    R"([null, [7, 22], 0, 0, 0, 8, 0, [33, 0], [13, 0]], [[0, 6], 0, 0, 0, null, [0, 23], 0, 0, 6], )"
    R"([[0, 15], 0, 0, 4, [24, 0], [10, 16], 0, 8, 0], [null, [6, 0], [17, 27], 0, 0, 0, 9, 0, [3, 0]], )"
    R"([[0, 30], 5, 0, 0, 0, 3, [0, 4], 0, 0], [[0, 9], 0, 0, [0, 14], 9, 0, [0, 8], 0, 2]], )"
    R"("difficulty": 9, "size": [9, 9]})";
// The same game after the player has put 2 into column 2, row 2.
const std::string nine_by_nine_with_two =
    R"({"board": [[null, [3, 0], [15, 0], null, [7, 0], [24, 0], null, [3, 0], [17, 0]], )"
    R"([[0, 3], 2, 0, [0, 13], 0, 0, [31, 11], 2, 0], [[0, 4], 0, 3, [16, 24], 0, 0, 6, 0, 0], )"
    R"([null, [7, 22], 0, 0, 0, 8, 0, [33, 0], [13, 0]], [[0, 6], 0, 0, 0, null, [0, 23], 0, 0, 6], )"
    R"([[0, 15], 0, 0, 4, [24, 0], [10, 16], 0, 8, 0], [null, [6, 0], [17, 27], 0, 0, 0, 9, 0, [3, 0]], )"
    R"([[0, 30], 5, 0, 0, 0, 3, [0, 4], 0, 0], [[0, 9], 0, 0, [0, 14], 9, 0, [0, 8], 0, 2]], )"
    R"("difficulty": 9, "size": [9, 9]})";

// A small game written by another program: keys in another order, spread
// over lines, and a key this game does not know.
const std::string small_pretty =
    "{\n"
    "    \"size\": [\n        3,\n        3\n    ],\n"
    "    \"note\": \"written by hand\",\n"
    "    \"board\": [\n"
    "        [null, [8, 0], [12, 0]],\n"
    "        [[0, 4], 1, 0],\n"
    "        [[0, 16], 0, 9]\n"
    "    ],\n"
    "    \"difficulty\": 7\n"
    "}\n";

const char* const wildcard = "Tessel Puzzle File (*.numora)|*.numora";

// What a handler showed: its file dialog (the hook hears a GTK file dialog
// twice, once from wxFileDialog and once from wxDialog, so repeats are
// folded) and the message boxes after it.
struct Seen {
    std::vector<gt::ShownDialog> files, boxes;
    wxString wildcard;
};

// Runs f once, after ms, from whatever event loop is running then: GTK's own
// overwrite question runs a loop of its own that the dialog hook never sees.
class Later : public wxTimer {
public:
    explicit Later(std::function<void()> f) : f_(std::move(f)) {}
    void Notify() override {
        done = true;
        f_();
    }
    bool done = false;

private:
    std::function<void()> f_;
};

// Types a path into the chooser and presses Return once the chooser has
// caught up: a Return that comes while the name field is still completing
// the path is taken by the completion, not by the chooser.
gt::Dialogs::Action pick(const std::string& path) {
    return [path](wxDialog*) {
        gt::type(path);
        gt::pump(700);
        gt::press(WXK_RETURN);
    };
}

// From wherever the menu cursor stands; "Load Game." is one row lower when
// a kept game puts "Resume Game." first.
void activate_load_game(wxDataViewListCtrl* menu) {
    for (int i = 0; i < menu->GetItemCount(); ++i) gt::press(WXK_UP);
    for (int i = 0; menu->GetTextValue(i, 0) != "Load Game."; ++i) gt::press(WXK_DOWN);
    gt::press(WXK_RETURN);
}

struct SavedGames : testing::Test, gt::GameWindow {
    fs::path dir;
    gt::SpeechLog speech;
    std::list<Later> laters;
    std::string mounted;

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "numora-saved-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        open();
    }
    void TearDown() override {
        close();
        if (!mounted.empty()) ::umount2(mounted.c_str(), MNT_DETACH);
        fs::remove_all(dir);
    }

    std::string at(const std::string& name) const { return (dir / name).string(); }

    void after(int ms, std::function<void()> f) {
        laters.emplace_back(std::move(f));
        laters.back().StartOnce(ms);
    }

    // Opens a file dialog by a key press (start), answers it with answer and
    // any message box after it with Return, and waits for the handler to end.
    // With a game kept, the question before it is replaced is answered Yes
    // first, and left out of what is seen.
    Seen through_dialogs(const std::function<void()>& start, gt::Dialogs::Action answer, bool asked = false) {
        Seen seen;
        {
            gt::Dialogs dialogs;
            if (asked) dialogs.then(gt::answer_yes());
            dialogs.then([&](wxDialog* d) {
                if (auto* f = dynamic_cast<wxFileDialog*>(d)) seen.wildcard = f->GetWildcard();
                answer(d);
            });
            dialogs.then(gt::Dialogs::keys({WXK_RETURN}));
            start();
            // Each answer runs inside the handler's modal loop, so once one
            // has been used up here, the handler has returned.
            EXPECT_TRUE(gt::wait_until(
                [&] {
                    return dialogs.pending() < 2 &&
                           std::all_of(laters.begin(), laters.end(), [](const Later& l) { return l.done; });
                },
                30000));
            gt::pump(100);
            for (const gt::ShownDialog& d : dialogs.shown) {
                if (asked && &d == &dialogs.shown.front()) {
                    EXPECT_EQ(d.message, "Replace your unfinished game? It will be lost.");
                } else if (d.kind == "message") {
                    seen.boxes.push_back(d);
                } else if (seen.files.empty() || seen.files.back().message != d.message) {
                    seen.files.push_back(d);
                }
            }
        }
        laters.clear();
        return seen;
    }

    Seen load(const std::string& path) {
        const bool kept = gt::rows_of(win->items).front() == "Resume Game.";
        return through_dialogs([this] { activate_load_game(win->items); }, pick(path), kept);
    }
    // The simulator waits for each key event to be handled, so the dialog
    // opens while Ctrl and S are still held down (S repeating into the file
    // name field); a player lets go of them first.
    Seen save(gt::Dialogs::Action answer) {
        return through_dialogs([] { gt::press('S', wxMOD_CONTROL); },
                               [answer](wxDialog* d) {
                                   wxUIActionSimulator sim;
                                   sim.KeyUp('S');
                                   sim.KeyUp(WXK_CONTROL);
                                   answer(d);
                               });
    }
    Seen save(const std::string& path) { return save(pick(path)); }

    void expect_load_dialog(const Seen& seen) {
        ASSERT_EQ(seen.files.size(), 1u);
        EXPECT_EQ(seen.files[0].message, "Please pick a file to load.");
        EXPECT_EQ(seen.files[0].style & (wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT), wxFD_OPEN);
        EXPECT_EQ(seen.wildcard, wildcard);
    }
    void expect_save_dialog(const Seen& seen) {
        ASSERT_EQ(seen.files.size(), 1u);
        EXPECT_EQ(seen.files[0].message, "Please pick a file to save your game into.");
        EXPECT_EQ(seen.files[0].style & (wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
                  wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        EXPECT_EQ(seen.wildcard, wildcard);
    }

    // Loads a good file and forgets what opening the board screen said.
    void play(const std::string& text) {
        write_file(at("start.numora"), text);
        const Seen seen = load(at("start.numora"));
        ASSERT_TRUE(seen.boxes.empty());
        ASSERT_NE(win->grid, nullptr);
        gt::focus(win);
        speech.clear();
    }

    numora::Board board_of(const std::string& text) { return numora::parse_document(text).board; }
};

TEST_F(SavedGames, AGameInProgressIsSavedAsOneCompactLineAndComesBackEntryForEntry) {
    play(nine_by_nine);
    gt::press(WXK_DOWN);
    gt::press(WXK_RIGHT);
    gt::press('2');
    ASSERT_EQ(win->grid->GetCellValue(1, 1), "2");
    wxGrid* const grid = win->grid;
    speech.clear();

    const Seen seen = save(at("saved.numora"));
    expect_save_dialog(seen);
    EXPECT_TRUE(seen.boxes.empty());
    // Back from the dialog, the square the player is on.
    EXPECT_EQ(speech.lines, (std::vector<std::string>{"Game saved.", "2 2, entry square: 2"}));
    EXPECT_EQ(speech.interrupts, (std::vector<bool>{false, false}));
    // The cursor's place rides along, for the game to come back there.
    EXPECT_EQ(read_file(at("saved.numora")),
              nine_by_nine_with_two.substr(0, nine_by_nine_with_two.size() - 1) + R"(, "cursor": [1, 1]})");
    EXPECT_EQ(win->grid, grid);  // the board screen stays
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);  // no temporary left

    // Quit, start again, load.
    close();
    open();
    const Seen again = load(at("saved.numora"));
    expect_load_dialog(again);
    EXPECT_TRUE(again.boxes.empty());
    ASSERT_TRUE(win->game->board);
    EXPECT_EQ(*win->game->board, board_of(nine_by_nine_with_two));
    ASSERT_TRUE(win->game->kak);
    EXPECT_EQ(win->game->kak->board, win->game->board);
    EXPECT_EQ(win->game->difficulty, 9);
    EXPECT_EQ(win->game->size, (std::vector<numora::Number>{9, 9}));
    ASSERT_NE(win->grid, nullptr);
    EXPECT_EQ(win->grid->GetCellValue(1, 1), "2");
    EXPECT_EQ(win->grid->GetCellValue(0, 2), "[0, 4]");
    EXPECT_EQ(win->grid->GetCellValue(0, 0), "");
}

// Candidates go into the file only when there are some, after the rest, and
// come back with the game.
TEST_F(SavedGames, CandidatesAreSavedAndComeBackWithTheGame) {
    play(nine_by_nine);
    for (int key : {WXK_DOWN, WXK_DOWN, WXK_RIGHT}) gt::press(key);
    gt::press('1', wxMOD_CONTROL);
    gt::press('3', wxMOD_CONTROL);
    EXPECT_EQ(speech.lines, (std::vector<std::string>{"1 2: Horizontal sum, 3", "1 3: Horizontal sum, 15",
                                                      "2 3, entry square: 0", "Candidate 1 added.",
                                                      "Candidate 3 added."}));
    save(at("marked.numora"));
    EXPECT_EQ(read_file(at("marked.numora")),
              nine_by_nine.substr(0, nine_by_nine.size() - 1) +
                  R"(, "candidates": [[1, 2, [1, 3]]], "cursor": [1, 2]})");

    close();
    open();
    speech.clear();
    load(at("marked.numora"));
    ASSERT_NE(win->grid, nullptr);
    // Its size, then the square it was saved on, candidates and all.
    EXPECT_EQ(speech.lines, (std::vector<std::string>{"9x9.", "2 3, entry square: 0, candidates 1 3"}));
    EXPECT_EQ(win->grid->GetGridCursorCol(), 1);
    EXPECT_EQ(win->grid->GetGridCursorRow(), 2);
}

TEST_F(SavedGames, AFileInAnotherKeyOrderOverSeveralLinesLoadsLikeTheCompactOne) {
    write_file(at("pretty.numora"), small_pretty);
    const Seen seen = load(at("pretty.numora"));
    expect_load_dialog(seen);
    EXPECT_TRUE(seen.boxes.empty());
    ASSERT_TRUE(win->game->board);
    const numora::Board expected = {
        {numora::Blank{}, numora::Clue{8, 0}, numora::Clue{12, 0}},
        {numora::Clue{0, 4}, numora::Number{1}, numora::Number{0}},
        {numora::Clue{0, 16}, numora::Number{0}, numora::Number{9}},
    };
    EXPECT_EQ(*win->game->board, expected);
    EXPECT_EQ(win->game->kak->board, win->game->board);
    EXPECT_EQ(win->game->kak->entry_squares.size(), 4u);
    EXPECT_EQ(win->game->difficulty, 7);
    EXPECT_EQ(win->game->size, (std::vector<numora::Number>{3, 3}));
    ASSERT_NE(win->grid, nullptr);
    EXPECT_EQ(win->grid->GetNumberRows(), 3);
    EXPECT_EQ(win->grid->GetCellValue(2, 1), "0");  // no cell is cleared or filled
    EXPECT_EQ(win->grid->GetCellValue(1, 1), "1");

    // Written back in the game's own form.
    gt::focus(win);
    speech.clear();
    save(at("compact.numora"));
    EXPECT_EQ(read_file(at("compact.numora")),
              R"({"board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]], "difficulty": 7, "size": [3, 3]})");
}

TEST_F(SavedGames, CancellingEitherDialogDoesNothing) {
    wxPanel* const menu = win->panel;
    const Seen load_seen = through_dialogs([this] { activate_load_game(win->items); }, gt::Dialogs::keys({WXK_ESCAPE}));
    expect_load_dialog(load_seen);
    EXPECT_TRUE(load_seen.boxes.empty());
    EXPECT_TRUE(speech.lines.empty());
    EXPECT_EQ(win->panel, menu);
    EXPECT_FALSE(win->game->board);

    play(nine_by_nine);
    wxGrid* const grid = win->grid;
    const Seen save_seen = save(gt::Dialogs::keys({WXK_ESCAPE}));
    expect_save_dialog(save_seen);
    EXPECT_TRUE(save_seen.boxes.empty());
    EXPECT_EQ(speech.lines, std::vector<std::string>{"1 1: blank"}) << "the square, given back";
    EXPECT_EQ(win->grid, grid);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // start.numora alone
}

// GTK asks the question itself, in a loop of its own; the answer is pressed
// from a timer that runs inside it.
TEST_F(SavedGames, ReplacingAFileIsAskedFirst) {
    play(nine_by_nine);
    struct Answer {
        const char* what;
        int key;  // pressed in the question
        std::string file_after;
        std::vector<std::string> heard;
    } answers[] = {
        {"declined", WXK_ESCAPE, "precious", {"1 1: blank"}},
        {"accepted", WXK_RETURN, nine_by_nine, {"Game saved.", "1 1: blank"}},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.what);
        write_file(at("old.numora"), "precious");
        speech.clear();
        bool asked = false, untouched_while_asked = false, chooser_back = false;
        const std::string target = at("old.numora");
        const Seen seen = save([&](wxDialog* d) {
            gt::type(target);
            gt::pump(700);
            after(1000, [&, d] {
                asked = d->IsShown();  // without a question the chooser would be gone
                untouched_while_asked = read_file(target) == "precious";
                gt::press(a.key);
                if (a.key == WXK_ESCAPE)
                    after(400, [&, d] {
                        chooser_back = d->IsShown();
                        gt::press(WXK_ESCAPE);
                    });
            });
            gt::press(WXK_RETURN);
        });
        expect_save_dialog(seen);
        EXPECT_TRUE(seen.boxes.empty());
        EXPECT_TRUE(asked);
        EXPECT_TRUE(untouched_while_asked);
        EXPECT_EQ(chooser_back, a.key == WXK_ESCAPE);
        EXPECT_EQ(read_file(target), a.file_after);
        EXPECT_EQ(speech.lines, a.heard);
    }
}


TEST_F(SavedGames, ASaveIntoAFolderThatCannotBeWrittenKeepsTheOldFileAndSaysSo) {
    play(nine_by_nine);
    fs::create_directory(dir / "locked");
    write_file(at("locked/game.numora"), "precious");
    std::string why;
    ASSERT_TRUE(gt::mount_read_only(at("locked"), why)) << why;
    mounted = at("locked");
    const int probe = ::open(at("locked/probe").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_LT(probe, 0) << "root can still write into the folder";
    EXPECT_EQ(errno, EROFS);
    wxGrid* const grid = win->grid;

    for (const char* name : {"game.numora", "new.numora"}) {
        SCOPED_TRACE(name);
        const std::string target = at(std::string("locked/") + name);
        const bool exists = fs::exists(target);
        const Seen seen = save([&](wxDialog*) {
            gt::type(target);
            gt::pump(700);
            if (exists) after(1000, [] { gt::press(WXK_RETURN); });  // yes, replace it
            gt::press(WXK_RETURN);
        });
        expect_save_dialog(seen);
        ASSERT_EQ(seen.boxes.size(), 1u);
        EXPECT_EQ(seen.boxes[0].message, "I could not save your game!");
        EXPECT_EQ(seen.boxes[0].title, "Uh oh!");
        EXPECT_EQ(seen.boxes[0].style, wxOK | wxICON_INFORMATION);
        EXPECT_EQ(speech.lines, std::vector<std::string>{"1 1: blank"}) << "after the box, the square";
        speech.clear();
        EXPECT_EQ(read_file(at("locked/game.numora")), "precious");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "locked"), fs::directory_iterator()), 1);
        EXPECT_EQ(win->grid, grid);
    }
}

struct BadFile {
    const char* name;  // the case's name
    std::string text;
    bool told;  // the player hears of it: the board is no board
};

const std::string board3 = R"("board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]])";

// One case each, so that they run side by side.
const BadFile bad_files[] = {
    {"Empty", "", false},
    {"NotJson", "{\"board\": [[0]], \"difficulty\": 9,", false},
    {"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11), false},
    {"TopLevelAList", "[" + nine_by_nine + "]", false},
    {"NoBoard", R"({"difficulty": 9, "size": [3, 3]})", false},
    {"NoDifficulty", "{" + board3 + R"(, "size": [3, 3]})", false},
    {"NoSize", "{" + board3 + R"(, "difficulty": 9})", false},
    {"SizeWithoutElement0", "{" + board3 + R"(, "difficulty": 9, "size": []})", false},
    {"SizeWrappingRoundTo3", "{" + board3 + R"(, "difficulty": 9, "size": [4294967299, 3]})", false},
    {"HugeSize", "{" + board3 + R"(, "difficulty": 9, "size": [1e999, 3]})", false},
    {"DifficultyNotANumber", "{" + board3 + R"(, "difficulty": "hard", "size": [3, 3]})", false},
    {"PuzzleModuleRefuses", R"({"board": [[1, 2], [3, 4]], "difficulty": 9, "size": [2, 2]})", false},
    {"DeepNesting", std::string(100000, '['), false},
    {"NonSquareBoard", R"({"board": [[1, 2], [3]], "difficulty": 9, "size": [2, 2]})", true},
    {"EmptyBoard", R"({"board": [], "difficulty": 9, "size": [0, 0]})", true},
    {"BoardNotAList", R"({"board": "[[0]]", "difficulty": 9, "size": [1, 1]})", true},
    {"TrueInACell", R"({"board": [[true]], "difficulty": 9, "size": [1, 1]})", true},
    {"ClueOfThree", R"({"board": [[[1, 2, 3]]], "difficulty": 9, "size": [1, 1]})", true},
    {"HugeNumberInACell", R"({"board": [[99999999999999999999]], "difficulty": 9, "size": [1, 1]})", true},
};

// Named in test output by what is wrong with the file.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

struct BadFiles : SavedGames, testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, LeaveTheMainMenuAsItWas) {
    const BadFile& f = GetParam();
    wxPanel* const menu = win->panel;
    write_file(at("bad.numora"), f.text);
    speech.clear();

    const Seen seen = load(at("bad.numora"));
    expect_load_dialog(seen);
    if (f.told) {
        ASSERT_EQ(seen.boxes.size(), 1u);
        EXPECT_EQ(seen.boxes[0].message, "This file does not hold a game board.");
        EXPECT_EQ(seen.boxes[0].title, "oops");
        EXPECT_EQ(seen.boxes[0].style, wxOK | wxICON_INFORMATION);
    } else {
        EXPECT_TRUE(seen.boxes.empty());
    }
    EXPECT_TRUE(speech.lines.empty());
    EXPECT_EQ(win->panel, menu);
    EXPECT_EQ(win->grid, nullptr);
    EXPECT_FALSE(win->game->board);
    EXPECT_FALSE(win->game->kak);
    EXPECT_TRUE(win->game->size.empty());  // nothing of the file is kept
    EXPECT_EQ(win->game->difficulty, 0);
    EXPECT_EQ(win->items->ItemToRow(win->items->GetCurrentItem()), 3);  // still on "Load Game."
    EXPECT_EQ(read_file(at("bad.numora")), f.text);
}

INSTANTIATE_TEST_SUITE_P(SavedGames, BadFiles, testing::ValuesIn(bad_files),
                         [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

}  // namespace
