// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson files: the ones shipped are playable puzzles with one solution,
// a broken one is refused with a message that says what is wrong and where,
// and the steps go on only when the player has done what each asks.
#include "lessons/lesson.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "lessons/tutor.hpp"
#include "numora/solver.hpp"
#include "test_paths.hpp"

namespace {

using Lines = std::vector<std::string>;

// A lesson with every kind of goal, on a 4 x 4 board whose answer is
// 1 3 / 2 1. Each case below breaks one thing of it.
const std::string kGood = R"({
  "title": "Test.",
  "board": ["# d3 d4 #", "a4 . . #", "a3 . . #", "# # # #"],
  "start": [1, 2],
  "steps": [
    {"say": "Go right.", "keys": ["Right"], "at": [2, 2], "nudge": "Right.", "then": "There."},
    {"say": "Type 1.", "keys": ["digits"], "holds": [2, 2, 1], "nudge": "A digit."},
    {"say": "Finish it.", "keys": "any", "solved": true}
  ],
  "done": "All done."
})";

// Gives back a copy of kGood with the first match of from replaced by to, so kGood itself stays
// whole for the next case. If from is not found, the test fails with that text and the copy comes
// back unchanged, because replace at npos would throw.
std::string with(const std::string& from, const std::string& to) {
    std::string text = kGood;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(LessonFile, EveryLessonShippedIsAPlayablePuzzleWithOneSolution) {
    std::vector<std::string> ids;
    // Whatever lies in the shipped folder is loaded here, with no look at the file extension, so a
    // stray file fails the test by name through SCOPED_TRACE.
    for (const std::filesystem::directory_entry& f :
         std::filesystem::directory_iterator(test_paths::lessons_dir)) {
        SCOPED_TRACE(f.path().string());
        const lessons::Loaded l = lessons::load_lesson(f.path());
        ASSERT_TRUE(l.lesson) << l.error;
        const numora::Board& b = l.lesson->board;
        EXPECT_GE(b.size(), 4u);
        EXPECT_LE(b.size(), 6u);
        // A limit of 2 is enough to tell a single solution from several, so the search has no need
        // to count further.
        const numora::SolveResult r = numora::count_solutions(b, 2);
        EXPECT_TRUE(r.decided);
        EXPECT_EQ(r.count, 1) << "a lesson's board must have exactly one solution";
        ids.push_back(l.lesson->id);
    }
    std::sort(ids.begin(), ids.end());
    // Guards against an empty or half-filled folder, where the loop above would pass with little
    // or nothing checked.
    EXPECT_GE(ids.size(), 7u);
    const std::vector<lessons::Lesson> all = lessons::load_all(test_paths::lessons_dir);
    // load_all leaves a broken file out instead of failing, so equal counts show that nothing was
    // dropped. It is an ASSERT because front() and back() on an empty vector are undefined.
    ASSERT_EQ(all.size(), ids.size());
    EXPECT_EQ(all.front().id, "01-board");
    EXPECT_EQ(all.back().title, "A whole puzzle.") << "the whole puzzle comes last";
}

TEST(LessonFile, ABrokenFileIsRefusedSayingWhatAndWhere) {
    struct Case {
        std::string text;
        const char* error;
    };
    // Messages count board rows from 1 but steps from 0: "board row 2" is the line with a4,
    // "steps[1]" is the step "Type 1.". Positions are [column, row], so [1, 2] in "holds" is the
    // clue a4, not an entry square. Near the end, clues d4 d4 / a4 a4 allow both 1 3 / 3 1 and 3 1
    // / 1 3, while d4 d3 / a3 a3 allow nothing, as the columns add up to 7 and the rows to 6. The
    // deeply nested text closes its brackets, so depth is what refuses it.
    const Case cases[] = {
        {"[]", "a lesson is one object with \"title\", \"board\", \"steps\" and \"done\"."},
        {with(R"("title": "Test.",)", ""), "\"title\" is missing."},
        {with(R"("title": "Test.")", R"("title": 5)"), "\"title\" must be a text that is not empty."},
        {with(R"("a4 . . #")", R"("a4 . #")"), "board row 2: has 3 cells; the board is 4 by 4."},
        {with(R"("a4 . . #")", R"("x4 . . #")"),
         "board row 2: \"x4\" is not a cell: \"#\" blank, \".\" empty, a digit, or a clue such as \"d10\", "
         "\"a4\" or \"d10a4\"."},
        {with(R"("# # # #"])", R"("# # # d5"])"),
         "board: is not a puzzle the game can play: vertical sum with no run after it"},
        {with(R"("start": [1, 2])", R"("start": [5, 2])"), "start: is not a square of the board."},
        {with(R"("keys": ["Right"])", R"("keys": ["Ctrl+Banana"])"),
         "steps[0].keys: \"Ctrl+Banana\" is not a key name (such as \"Right\", \"A\", \"Ctrl+M\", \"5\")."},
        {with(R"("keys": ["Right"], )", ""),
         "steps[0]: \"keys\" is missing: a list of key names, or \"any\"."},
        {with(R"(, "nudge": "Right.")", ""), "steps[0]: \"nudge\" is missing."},
        {with(R"("holds": [2, 2, 1])", R"("holds": [1, 2, 1])"), "steps[1].holds: is not an entry square."},
        {with(R"("holds": [2, 2, 1])", R"("holds": [2, 2, 12])"),
         "steps[1].holds: must be [column, row, digit], the digit 0 for an empty square."},
        {with(R"("solved": true)", R"("solved": "yes")"), "steps[2].solved: must be true or false."},
        {with(R"("nudge": "A digit.")", R"("nudge": "A digit.", "then_silent": "Quiet.")"),
         "steps[1]: \"then_silent\" stands in for a \"then\": give both."},
        {with(R"("done": "All done.")", R"("done": "All done.", "done_silent": 7)"),
         "\"done_silent\" must be a text that is not empty."},
        {with(R"(,
  "done": "All done.")",
              ""),
         "\"done\" is missing."},
        // The lessons' own test refuses these boards; the game must too: with
        // two answers a fill not the lesson's own is "solved", with none a
        // step waiting for the solve never ends.
        {with(R"("# d3 d4 #", "a4 . . #", "a3 . . #")", R"("# d4 d4 #", "a4 . . #", "a4 . . #")"),
         "board: has more than one solution; a lesson's board must have exactly one."},
        {with(R"("# d3 d4 #", "a4 . . #", "a3 . . #")", R"("# d4 d3 #", "a3 . . #", "a3 . . #")"),
         "board: has no solution; a lesson's board must have exactly one."},
        {with(R"("title": "Test.",)",
              R"("title": "Test.", "x": )" + std::string(100000, '[') + std::string(100000, ']') + ","),
         "is nested too deep to be a lesson."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The id "broken" appears in no expected message: the parser tells only what is wrong, and
        // load_all puts the file name in front.
        const lessons::Loaded l = lessons::parse_lesson(c.text, "broken");
        // EXPECT rather than ASSERT, so one failed case does not hide those after it.
        EXPECT_FALSE(l.lesson);
        EXPECT_EQ(l.error, c.error);
    }
    // Not JSON at all: the reader's own words, with the place.
    const lessons::Loaded cut = lessons::parse_lesson(kGood.substr(0, 40), "cut");
    EXPECT_FALSE(cut.lesson);
    EXPECT_NE(cut.error.find("parse error at line 3"), std::string::npos) << cut.error;
    EXPECT_EQ(lessons::load_lesson("/nonexistent/01-none.json").error, "can not be read.");
}

TEST(LessonFile, AFolderKeepsItsGoodLessonsInOrderAndNamesTheBrokenOne) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lesson_test_folder";
    // The folder name is fixed, so whatever an interrupted run left there has to go first, or its
    // files would be counted too.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The second lesson is written before the first, so the order expected below can't come from
    // the order of writing. Each stream is a temporary that closes at the end of its statement,
    // which puts the text on disk before load_all reads it.
    std::ofstream(dir / "02-second.json") << kGood;
    std::ofstream(dir / "01-first.json") << kGood;
    std::ofstream(dir / "03-broken.json") << with(R"("title": "Test.",)", "");
    std::ofstream(dir / "notes.txt") << "not a lesson";
    testing::internal::CaptureStderr();
    const std::vector<lessons::Lesson> all = lessons::load_all(dir);
    // The capture ends and the folder is removed before the first ASSERT, since a failed ASSERT
    // leaves the test at once and would skip both.
    const std::string said = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(dir);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, "01-first");
    EXPECT_EQ(all[1].id, "02-second");
    EXPECT_NE(said.find("03-broken.json left out: \"title\" is missing."), std::string::npos) << said;
    // Counted from 1 in the file, from 0 on the board.
    EXPECT_EQ(all[0].start, (numora::Pos{0, 1}));
    // The word "digits" in the file stands for nine key names, 1 to 9 without 0, while "any" is
    // not spelled out as a list but answered by any_key().
    EXPECT_EQ(all[0].steps[1].keys, (Lines{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_TRUE(all[0].steps[2].any_key());
}

// Only regular files are read: a FIFO named like a lesson would hold
// "Learn to Play." for good, and is left out as a file that cannot be read.
TEST(LessonFile, AFifoInTheFolderIsLeftOutAtOnce) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lesson_test_fifo";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "01-first.json") << kGood;
    const std::filesystem::path fifo = dir / "02-fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    // Opening a FIFO for reading waits until a writer comes, so the load runs on its own thread,
    // where the test can put a time limit on it.
    auto loading = std::async(std::launch::async, [&] { return lessons::load_all(dir); });
    if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // The failure is recorded without leaving the test: the thread still uses dir by
        // reference, and get() below would wait for good if the read were not released first.
        ADD_FAILURE() << "reading the lessons waited on the FIFO for 5 s";
        // A writer that comes and goes lets the waiting read end.
        const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        // With O_NONBLOCK the open fails when nobody is reading, so w may be negative and there is
        // then nothing to close.
        if (w >= 0) ::close(w);
    }
    const std::vector<lessons::Lesson> all = loading.get();
    const std::string said = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(dir);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, "01-first");
    EXPECT_NE(said.find("02-fifo.json left out: can not be read."), std::string::npos) << said;
}

// Follows one Tutor through the whole of kGood. judge() says what is to become of a key, and
// after() looks at the board once the key has done its work; only after() moves the lesson on, by
// returning the lines to speak.
TEST(Tutor, EachStepWaitsForItsKeyAndGoalThenSaysWhatComesNext) {
    const lessons::Loaded l = lessons::parse_lesson(kGood, "test");
    ASSERT_TRUE(l.lesson) << l.error;
    lessons::Tutor tutor(*l.lesson);
    using V = lessons::Tutor::Verdict;
    numora::Board b = l.lesson->board;
    // Seen points at b, so a digit the test writes into b shows at the next call. A Pos is column,
    // then row, from 0: {1, 1} is the square the file calls [2, 2].
    const auto seen = [&b](numora::Pos cursor, bool solved = false) {
        return lessons::Seen{cursor, &b, solved};
    };
    EXPECT_EQ(tutor.opening(true), "Go right.");
    EXPECT_EQ(tutor.opening(false), "Go right.") << "a step without words for silence says its own";

    struct Judged {
        const char* key;
        V verdict;
    };
    // Seven judgements in a row leave the lesson on its first step, as the nudge after the loop
    // shows, even though "Right" passes. Keys that leave and keys that are free get neither a pass
    // nor a nudge, whatever the step asks for.
    for (const Judged& j : {Judged{"Right", V::pass}, Judged{"Left", V::nudge}, Judged{"A", V::nudge},
                            Judged{"Escape", V::leave}, Judged{"Ctrl+E", V::leave}, Judged{"F1", V::free},
                            Judged{"", V::free}}) {
        SCOPED_TRACE(j.key);
        EXPECT_EQ(tutor.judge(j.key), j.verdict);
    }
    EXPECT_EQ(tutor.nudge(), "Right.");
    // A key that went to the board but did not reach the square: nothing yet.
    EXPECT_EQ(tutor.after(seen({0, 1})), Lines{});
    // The goal is reached, so the finished step's "then" comes first and the next step's "say"
    // follows it.
    EXPECT_EQ(tutor.after(seen({1, 1})), (Lines{"There.", "Type 1."}));

    // The step takes any plain digit, though its goal is the 1: a wrong digit may reach the board,
    // but the step goes on waiting. With Ctrl it is another key name and is nudged.
    EXPECT_EQ(tutor.judge("5"), V::pass);
    EXPECT_EQ(tutor.judge("Ctrl+5"), V::nudge);
    b[1][1] = numora::Number{5};
    EXPECT_EQ(tutor.after(seen({1, 1})), Lines{}) << "a wrong digit is not the one asked for";
    b[1][1] = numora::Number{1};
    // This step has no "then", so the next step's words come alone.
    EXPECT_EQ(tutor.after(seen({1, 1})), Lines{"Finish it."});

    EXPECT_EQ(tutor.judge("Ctrl+S"), V::pass) << "the last step takes every key";
    EXPECT_EQ(tutor.judge("Escape"), V::leave);
    EXPECT_EQ(tutor.after(seen({2, 2})), Lines{});
    EXPECT_FALSE(tutor.finished());
    // The solved flag is taken from the caller: b holds just one digit here, and the lesson ends
    // all the same.
    EXPECT_EQ(tutor.after(seen({2, 2}, true)), Lines{"All done."});
    EXPECT_TRUE(tutor.finished());
    EXPECT_EQ(tutor.after(seen({2, 2}, true)), Lines{}) << "the closing line is said once";
}

// Where a lesson's words tell of a sound, it has words for when none can be
// heard; which are said is decided as each line is.
TEST(Tutor, WithNoSoundToHearALessonSaysItsWordsForSilence) {
    // with() starts from kGood and makes one change, so the other two are made on its result. The
    // 19 is the length of both texts looked for; changing either in kGood means changing the
    // number too.
    std::string text = with(R"("then": "There.")", R"("then": "There, hear that.", "then_silent": "There.")");
    text.replace(text.find(R"("say": "Go right.",)"), 19, R"("say": "Hear it.", "say_silent": "Go right.",)");
    text.replace(text.find(R"("done": "All done.")"), 19,
                 R"("done": "Hear that.", "done_silent": "All done.")");
    const lessons::Loaded l = lessons::parse_lesson(text, "test");
    ASSERT_TRUE(l.lesson) << l.error;
    numora::Board b = l.lesson->board;
    for (bool sounds : {true, false}) {
        SCOPED_TRACE(sounds);
        // A new Tutor for each pass, since the one before has already run to its end.
        lessons::Tutor tutor(*l.lesson);
        const auto seen = [&](numora::Pos cursor, bool solved = false) {
            return lessons::Seen{cursor, &b, solved, sounds};
        };
        EXPECT_EQ(tutor.opening(sounds), sounds ? "Hear it." : "Go right.");
        EXPECT_EQ(tutor.after(seen({1, 1})),
                  (sounds ? Lines{"There, hear that.", "Type 1."} : Lines{"There.", "Type 1."}));
        b[1][1] = numora::Number{1};
        // The second step has no words for silence, so both passes expect the same line.
        EXPECT_EQ(tutor.after(seen({1, 1})), Lines{"Finish it."});
        EXPECT_EQ(tutor.after(seen({2, 2}, true)), Lines{sounds ? "Hear that." : "All done."});
        // The board is shared by both passes, so the digit is taken out again to let the second
        // begin with an empty square, as the first did.
        b[1][1] = numora::Number{0};
    }
}

}  // namespace
