// SPDX-License-Identifier: GPL-3.0-or-later
// "Learn to Play.", played in a real window with real keys: what the player
// hears, word for word, from the first start to a lesson done.
#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_window.hpp"
#include "lessons/lesson.hpp"
#include "lessons/welcome.hpp"
#include "numora/solver.hpp"
#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"
#include "settings/settings.hpp"
#include "stats/stats.hpp"

namespace {

using Lines = std::vector<std::string>;

// The Lessons list as it reads with nothing done: the number, then the lesson's title. A lesson
// done has " Done." added to its row, which the tests below build from these texts.
const Lines kListRows = {"1. The board.",     "2. Runs and sums.", "3. Placing and clearing digits.",
                         "4. Hearing runs.",  "5. Candidates.",    "6. Check and hint.",
                         "7. A whole puzzle."};

// A file that can't be opened gives an empty text, so a search in it finds nothing and the check
// that asked for it fails.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Joins the game window's helpers with logs of what was spoken and which sounds were played. The
// window can be closed and opened again within one test, which stands for a new run of the game.
struct Lessons : testing::Test, gt::GameWindow {
    gt::SpeechLog speech;
    gt::SoundLog sounds;

    void TearDown() override {
        close();
        // first_start is shared by all tests of the program; the one that swaps it must not leave
        // later tests with a first start.
        lessons::first_start = [] { return false; };
    }
    // A new run of the game.
    void open() {
        // Settings are read from the file again, so what a test sees after open() is what was
        // saved and not what was left in memory.
        settings::reload();
        gt::GameWindow::open();
    }
    void open_lessons() {
        ASSERT_TRUE(showing("Main Menu."));
        // Learn to Play. is on row 1 only while no game is kept. With Resume Game. on top it would
        // be row 2, and the check of the row's text would stop here.
        down_to(1);
        ASSERT_EQ(rows().at(1), "Learn to Play.");
        gt::press(WXK_RETURN);
        ASSERT_TRUE(showing("Lessons.")) << "Learn to Play. did not open the Lessons list";
    }
    // From the Lessons list: the lesson on row; what was heard as it began.
    Lines start(int row) {
        down_to(row);
        // Cleared after the move to the row, so the lines returned begin with the lesson and not
        // with the list.
        speech.clear();
        gt::press(WXK_RETURN);
        EXPECT_TRUE(on_board()) << "the lesson did not open the board";
        gt::pump(50);
        return speech.lines;
    }
    // Returns only what this one key caused: the log is emptied before the press, and events are
    // pumped after it so that lines spoken a little later are still caught.
    Lines heard(int key, int mods = wxMOD_NONE) {
        speech.clear();
        gt::press(key, mods);
        gt::pump(30);
        return speech.lines;
    }
};

TEST_F(Lessons, TheFirstLessonIsPlayedThroughWordForWordAndShowsDoneInTheList) {
    open();
    open_lessons();
    EXPECT_EQ(gt::accessible_name(win->items), "Lessons.");
    EXPECT_EQ(rows(), kListRows);
    // With no lesson done yet, the list opens on the first row.
    EXPECT_EQ(current_row(), 0);

    EXPECT_EQ(start(0),
              (Lines{
                  "Lesson 1: The board.",
                  "1 1: blank",
                  "This lesson shows you around the board. It is 4 squares wide and 4 squares high. You "
                  "are in the top left corner, on a blank square: blank squares are never used. Press the "
                  "Right arrow to move one square right.",
              }));
    EXPECT_FALSE(savefile::read_autosave().fault == savefile::Fault::none)
        << "a lesson's board was kept for Resume";

    // Keys of no use here are kept from the board, with a nudge.
    for (int key : {int{'A'}, int{'5'}, int{WXK_DOWN}}) {
        SCOPED_TRACE(key);
        // The nudge is the only line heard, and the cursor stays on the corner: the letter, the
        // digit and the wrong arrow are all stopped before the board can act on them.
        EXPECT_EQ(heard(key), Lines{"Press the Right arrow."});
        EXPECT_EQ(cursor(), (numora::Pos{0, 0}));
    }
    // The board is indexed by column, then row, so [0][1] is the square spoken as "1 2". Its
    // horizontal sum is the first number of the Clue and its vertical sum the second.
    EXPECT_EQ((*win->game->board)[0][1], (numora::Cell{numora::Clue{4, 0}})) << "the board changed";

    struct Step {
        int key;
        Lines lines;
    };
    // Where a key ends a step, the board speaks first, then the step's closing words, then the
    // next step's request. The search for column 4, row 2 takes several keys: P is nudged, while
    // the arrows up, down and right say only their square until 4 2 is reached. The last Right
    // finds the edge and the cursor does not move.
    const Step steps[] = {
        {WXK_RIGHT,
         {"2 1: Vertical sum, 4",
          "You hear the column first, then the row. This is a clue square. Vertical sum means its number is "
          "for "
          "the squares below it.",
          "Press the Down arrow to step below the clue."}},
        {WXK_DOWN,
         {"2 2, entry square: 0", "This is an entry square, where a digit goes. 0 means it is still empty.",
          "Press the Left arrow."}},
        {WXK_LEFT,
         {"1 2: Horizontal sum, 4",
          "Another clue. Horizontal sum means its number is for the squares to its right.",
          "Now explore with the four arrow keys, and find the clue in column 4, row 2."}},
        {'P', {"Use the arrow keys to move."}},
        {WXK_UP, {"1 1: blank"}},
        {WXK_DOWN, {"1 2: Horizontal sum, 4"}},
        {WXK_RIGHT, {"2 2, entry square: 0"}},
        {WXK_RIGHT, {"3 2, entry square: 0"}},
        {WXK_RIGHT,
         {"4 2: Vertical sum, 16", "Found it!",
          "This is the right edge of the board. Press the Right arrow to hear what the edge sounds like."}},
        {WXK_RIGHT,
         {"That is the edge: you can't go further that way.",
          "If you lose your way, press P to hear where you are."}},
    };
    for (const Step& s : steps) {
        // Each trace is the first line expected, so a failure tells at which square the lesson
        // went astray.
        SCOPED_TRACE(s.lines.front());
        EXPECT_EQ(heard(s.key), s.lines);
    }
    EXPECT_EQ(sounds.played.back(), sound::Earcon::edge);
    // P was nudged during the search; now it is the key asked for, so it reads the position and
    // ends the lesson.
    EXPECT_EQ(heard('P'),
              (Lines{"4 2",
                     "Well done! You know blank squares, clue squares and entry squares. In any lesson, "
                     "Escape takes you back to the list, and F1 lists every key."}));

    // Back in the list, marked done, on the next lesson.
    ASSERT_TRUE(showing("Lessons.")) << "the finished lesson did not go back to the Lessons list";
    Lines done = kListRows;
    done[0] = "1. The board. Done.";
    EXPECT_EQ(rows(), done);
    // Finishing a lesson moves the list on to the next one; a lesson left with Escape keeps its
    // own row, as a later test shows.
    EXPECT_EQ(current_row(), 1);
    EXPECT_EQ(settings::current().lessons_done, Lines{"01-board"});
    EXPECT_NE(read_file(settings::path()).find("\"01-board\""), std::string::npos)
        << "not written to the file";

    // Again, and it stays done once; the next run of the game still knows.
    EXPECT_EQ(start(0).at(0), "Lesson 1: The board.");
    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing("Lessons."));
    // Closing and opening reads the settings from the file again, so the mark must have been saved
    // to show here.
    close();
    open();
    open_lessons();
    EXPECT_EQ(rows(), done);
    EXPECT_EQ(settings::current().lessons_done, Lines{"01-board"});
}

// The lessons' words were written for Normal: a player who keeps Brief hears
// the lesson at Normal, is told so once, and has Brief back after it.
TEST_F(Lessons, ALessonIsPlayedAtNormalAndThePlayersOwnVerbosityComesBack) {
    // The setting must be saved before open(), which reads the file again and would lose a change
    // made only in memory.
    settings::reload();
    settings::current().verbosity = settings::Verbosity::brief;
    ASSERT_TRUE(settings::save());
    open();
    open_lessons();
    EXPECT_EQ(start(0),
              (Lines{
                  "Lesson 1: The board.",
                  "This lesson speaks at Normal verbosity. Your own, Brief, comes back after it.",
                  "1 1: blank",
                  "This lesson shows you around the board. It is 4 squares wide and 4 squares high. You "
                  "are in the top left corner, on a blank square: blank squares are never used. Press the "
                  "Right arrow to move one square right.",
              }));
    // The same words as in the test at Normal: the player's Brief shortens nothing while the
    // lesson runs.
    EXPECT_EQ(heard(WXK_RIGHT),
              (Lines{"2 1: Vertical sum, 4",
                     "You hear the column first, then the row. This is a clue square. Vertical sum means its "
                     "number is for the squares below it.",
                     "Press the Down arrow to step below the clue."}));
    EXPECT_EQ(heard(WXK_DOWN).at(0), "2 2, entry square: 0");
    // The lesson leaves the stored setting alone. What is in force is asked through
    // heard_verbosity(), which must be Brief again once the lesson is left.
    EXPECT_EQ(settings::current().verbosity, settings::Verbosity::brief)
        << "the player's setting was changed";

    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing("Lessons.")) << "Escape did not leave the lesson";
    EXPECT_EQ(settings::heard_verbosity(), settings::Verbosity::brief) << "Brief did not come back";
    close();
    // Read once more from the file, to show that playing the lesson did not save Normal over the
    // player's choice.
    settings::reload();
    EXPECT_EQ(settings::current().verbosity, settings::Verbosity::brief) << "the file lost Brief";
}

// With no sound to hear, a lesson says in words what a sound would have told.
TEST_F(Lessons, WithSoundsOffALessonSaysInWordsWhatASoundWouldTell) {
    // The sound switch is shared by the whole program. A destructor puts it back even when an
    // ASSERT ends the test early.
    struct SoundsBackOn {
        ~SoundsBackOn() { sound::set_enabled(true); }
    } back_on;
    open();
    open_lessons();
    sound::set_enabled(false);
    start(2);
    // These keys only bring the lesson to the step under test, so what they say is not looked at
    // here.
    for (int key : {int{'1'}, int{WXK_RIGHT}, int{'1'}, int{WXK_BACK}}) heard(key);
    EXPECT_EQ(heard('3'),
              (Lines{"three", "Now the run adds up to its clue. With sounds on, a rising sound tells you so.",
                     "Press N to hear how many squares are still empty."}));
    heard('N');
    speech.clear();
    gt::press('G', wxMOD_ALT);
    gt::press('1');
    gt::press(WXK_LEFT);
    gt::press('2');
    gt::pump(30);
    // last() needs at least one line, so an empty log has to stop the test first.
    ASSERT_FALSE(speech.lines.empty());
    EXPECT_EQ(speech.last(),
              "You solved your first board! With sounds on, a sound tells you when a puzzle is complete.");
}

// Lessons 2 to 6 by the keys each asks for, in order: each ends done, and
// no key of the way is nudged, so every step's goal is one its keys reach.
TEST_F(Lessons, EveryOtherLessonEndsDoneByTheKeysItAsksFor) {
    struct Key {
        int code;
        int mods = wxMOD_NONE;
    };
    // row counts from 0 like the list, so the trace below adds 1 to give the lesson's number. done
    // is the last line the lesson must speak.
    struct Played {
        int row;
        std::vector<Key> keys;
        const char* done;
    };
    const Played played[] = {
        {1,
         {{WXK_RIGHT}, {WXK_RIGHT}, {WXK_LEFT}, {WXK_UP}, {WXK_DOWN}, {'1'}},
         "Well done! That is the whole idea: each run adds up to its clue, with no digit twice, and where "
         "two runs "
         "cross, the square must fit both."},
        {2,
         {{'1'}, {WXK_RIGHT}, {'1'}, {WXK_BACK}, {'3'}, {'N'}, {'G', wxMOD_ALT}, {'1'}, {WXK_LEFT}, {'2'}},
         "You solved your first board! That sound means a puzzle is complete."},
        {3,
         {{'A'}, {'D'}, {'C'}, {'1'}, {'A'}},
         "Well done! A and D read the runs of your square, and C gives their combinations."},
        {4,
         {{'1', wxMOD_CONTROL},
          {'4', wxMOD_CONTROL},
          {'1', wxMOD_CONTROL},
          {'M'},
          {'M', wxMOD_CONTROL},
          {WXK_RIGHT}},
         "Well done! Candidates keep track of what you have worked out."},
        {5,
         {{'K'}, {'H'}, {WXK_BACK}, {'H', wxMOD_SHIFT}, {'H'}, {'3'}},
         "Well done! In every game, K checks your work, Shift+H shows where to look, and H helps when you "
         "are "
         "stuck."},
    };
    // All five lessons are played in one run of the game, so each must also hand back a list from
    // which the next can be started.
    open();
    open_lessons();
    for (const Played& p : played) {
        SCOPED_TRACE(p.row + 1);
        // Gathers everything from the lesson's first line to its last, because a nudge may come at
        // any key and is looked for afterwards.
        Lines all = start(p.row);
        for (const Key& k : p.keys) {
            const Lines h = heard(k.code, k.mods);
            all.insert(all.end(), h.begin(), h.end());
        }
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back(), p.done);
        const lessons::Lesson lesson = lessons::all().at(static_cast<std::size_t>(p.row));
        // A nudge heard no more often than a step says the same words.
        for (const lessons::Step& step : lesson.steps) {
            // A step's request and a nudge can share the same words, so the nudge can't simply be
            // required to be absent. If one step says exactly those words, they must be heard
            // once; if none does, not at all. One more than that means a key was nudged.
            const auto said = std::count_if(lesson.steps.begin(), lesson.steps.end(),
                                            [&](const lessons::Step& s) { return s.say == step.nudge; });
            EXPECT_EQ(std::count(all.begin(), all.end(), step.nudge), said) << "nudged: " << step.nudge;
        }
        ASSERT_TRUE(showing("Lessons.")) << "the lesson did not end";
        EXPECT_EQ(rows().at(static_cast<std::size_t>(p.row)),
                  kListRows[static_cast<std::size_t>(p.row)] + " Done.");
    }
    // The ids stand in the order the lessons were finished, and 01-board is missing because this
    // test does not play it.
    EXPECT_EQ(settings::current().lessons_done,
              (Lines{"02-runs", "03-digits", "04-hearing", "05-candidates", "06-check"}));
}

TEST_F(Lessons, EscapeLeavesALessonForTheListAndTheListForTheMainMenu) {
    open();
    open_lessons();
    start(1);
    // The first Right ends the first step, so the lesson is left in the middle of its second when
    // the help is opened.
    EXPECT_EQ(heard(WXK_RIGHT), (Lines{"2 2, entry square: 0", "Press the Right arrow again."}));
    // F1 lists the board's keys and the lesson goes on where it was.
    {
        gt::Dialogs dialogs;
        // The answer is lined up before F1 is pressed, so that it is ready when the dialog
        // appears.
        dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));
        gt::press(WXK_F1);
        ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; }));
        gt::focus(win);
        gt::pump(50);
    }
    // Q has no use here, so it draws the nudge of the step still open, which shows that F1 neither
    // ended the step nor moved the lesson.
    EXPECT_EQ(heard('Q'), Lines{"Press the Right arrow."});

    speech.clear();
    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing("Lessons.")) << "Escape did not leave the lesson for the Lessons list";
    // Leaving takes down both the grid and the game's board; nothing of the lesson stays behind
    // the list.
    EXPECT_EQ(win->grid, nullptr);
    EXPECT_FALSE(win->game->board);
    EXPECT_EQ(current_row(), 1);
    EXPECT_EQ(rows(), kListRows) << "a lesson left is not done";
    EXPECT_TRUE(settings::current().lessons_done.empty());
    // No game can be read back for Resume, so the Main Menu later opens with its usual rows.
    EXPECT_NE(savefile::read_autosave().fault, savefile::Fault::none);

    // F1 lists the list's keys, and gives the list back.
    {
        gt::Dialogs dialogs;
        dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));
        gt::press(WXK_F1);
        ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; }));
        // Exactly one dialog for one press of F1, even though the list had the key this time and
        // not the board.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        ASSERT_TRUE(showing("Lessons.")) << "the focus did not come back to the Lessons list";
    }

    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing("Main Menu.")) << "Escape did not leave the Lessons list";
    EXPECT_EQ(rows().at(current_row()), "Learn to Play.");
}

TEST_F(Lessons, TheWholePuzzleEndsWhenSolvedAndCountsNowhereButTheLessons) {
    open();
    open_lessons();
    const Lines begun = start(6);
    // Title, starting square and first request; the size is checked first because the lines are
    // then read by index.
    ASSERT_EQ(begun.size(), 3u);
    EXPECT_EQ(begun[0], "Lesson 7: A whole puzzle.");
    EXPECT_EQ(begun[1], "3 2, entry square: 0");
    // Every key works here, H too.
    const Lines hint = heard('H');
    ASSERT_FALSE(hint.empty());
    // Solved after the hint, from the board as it stands now, so that the digits typed below fit
    // whatever the hint may have done to it.
    const numora::SolveResult answer = numora::count_solutions(*win->game->board, 2);
    ASSERT_EQ(answer.count, 1);
    // Collects the entry squares still at 0, again after the hint. An empty list would leave the
    // loop below without a last key, so it is refused.
    std::vector<numora::Pos> todo;
    for (const numora::Pos& p : win->game->kak->entry_squares)
        if (std::get<numora::Number>((*win->game->board)[p[0]][p[1]]) == 0) todo.push_back(p);
    ASSERT_FALSE(todo.empty());
    // The last square by Enter's number dialog: the board is solved after
    // the key's own look at it, and the lesson still sees it.
    Lines last;
    gt::Dialogs dialogs;
    for (std::size_t i = 0; i < todo.size(); ++i) {
        const numora::Pos p = todo[i];
        // SetGridCursor takes the row first, while a Pos has the column first, hence the swap: Pos
        // {2, 1}, spoken as "3 2", becomes row 1, column 2.
        win->grid->SetGridCursor(p[1], p[0]);
        gt::pump(10);
        const int digit = static_cast<int>(std::get<numora::Number>(answer.solution[p[0]][p[1]]));
        if (i + 1 < todo.size()) {
            // Digits before the last go in by their own key; '0' + digit gives the key code, so 7
            // becomes '7'.
            last = heard('0' + digit);
            continue;
        }
        speech.clear();
        dialogs.then(gt::Dialogs::type_then(std::to_string(digit)));
        gt::press(WXK_RETURN);
        // Waits for two things: the dialog has taken its answer, and the grid is gone because the
        // solved lesson closed itself. Looking after the first alone could be too early.
        ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0 && win->grid == nullptr; }))
            << "the number dialog never came, or the solved lesson stayed";
        last = speech.lines;
    }
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(
        last.back(),
        "You completed the board! What a genius! That was the last lesson. Have fun with New Game and the "
        "Daily Puzzle.");
    EXPECT_EQ(sounds.played.back(), sound::Earcon::solved);
    ASSERT_TRUE(showing("Lessons.")) << "the solved puzzle did not go back to the Lessons list";
    EXPECT_EQ(rows().back(), "7. A whole puzzle. Done.");
    // No lesson follows the last one, so the list stays on its row instead of moving on.
    EXPECT_EQ(current_row(), 6);
    EXPECT_EQ(settings::current().lessons_done, Lines{"07-puzzle"});
    // The solve marks the lesson as done but adds no board to the player's statistics, and it
    // leaves no game to resume either.
    EXPECT_TRUE(stats::load().boards.empty()) << "a lesson's solve was counted";
    EXPECT_NE(savefile::read_autosave().fault, savefile::Fault::none);

    // The Statistics list counts the lessons done.
    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing("Main Menu."));
    // Row 4 holds Statistics. only while there is no Resume Game. on top; the row's text is
    // checked before Enter for that reason.
    down_to(4);
    ASSERT_EQ(rows().at(4), "Statistics.");
    gt::press(WXK_RETURN);
    ASSERT_TRUE(showing("Statistics."));
    EXPECT_EQ(rows().back(), "Lessons done: 1 of 7.");
}

TEST_F(Lessons, TheFirstStartPointsAtLearnToPlayOnceAndSaysWhichRowItIs) {
    // Puts the real test for a first start, no settings file, in place of the one that TearDown
    // sets to answer no.
    lessons::first_start = lessons::no_settings_file;
    ASSERT_FALSE(std::filesystem::exists(settings::path()));
    open();
    EXPECT_EQ(speech.lines, Lines{"New to cross sums? Learn to Play is the second row."});
    EXPECT_EQ(current_row(), 1);
    // The keyboard focus belongs to the inner window of the list, not to the list control itself,
    // and it may arrive only after some events, so the check waits for it.
    EXPECT_TRUE(gt::wait_until([&] { return wxWindow::FindFocus() == win->items->GetMainWindow(); }));
    EXPECT_TRUE(std::filesystem::exists(settings::path())) << "the next start would be a first one again";
    // Enter there opens the lessons.
    gt::press(WXK_RETURN);
    ASSERT_TRUE(showing("Lessons."));
    close();

    speech.clear();
    open();
    // The settings file written by the first start now exists, so nothing is announced and the
    // cursor begins on the top row.
    EXPECT_EQ(speech.lines, Lines{}) << "said again on the second start";
    EXPECT_EQ(current_row(), 0);
    close();

    // A kept game puts Resume Game. first: Learn to Play. is the third row.
    std::filesystem::remove(settings::path());
    // With the settings file removed, this counts as a first start again, now with a game to
    // resume. The board is a small one with two squares still at 0.
    ASSERT_TRUE(savefile::write_autosave(
        R"({"board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]], "difficulty": 7, "size": [3, 3]})"));
    speech.clear();
    open();
    EXPECT_EQ(speech.lines, Lines{"New to cross sums? Learn to Play is the third row."});
    EXPECT_EQ(rows().at(0), "Resume Game.");
    // Row 2 counted from 0 is the third row, so the words spoken and the row selected must agree
    // when Resume Game. pushes the others down.
    EXPECT_EQ(current_row(), 2);
}

}  // namespace
