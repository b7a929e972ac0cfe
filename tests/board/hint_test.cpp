// SPDX-License-Identifier: GPL-3.0-or-later
// H played to the end of a game, what it writes into the candidates, what
// comes before a step, Backspace giving back candidates, and the warnings of
// a placed digit: heard word for word after real key presses.
#include <wx/msgdlg.h>

#include <fstream>
#include <sstream>

#include "../numora/published.hpp"
#include "board/hint_words.hpp"
#include "entry_fixture.hpp"
#include "numora/document.hpp"
#include "test_paths.hpp"

namespace {

using entry_test::BoardScreen;
using Lines = std::vector<std::string>;

// A generated 10 x 10 Medium game, 28 squares still empty, where H once said
// "Not 5: no combination of across 10 in 2 has 5." however often it was
// pressed. Its first empty square is [1, 1], heard as "2 2".
numora::BoardPtr hint_repeats() {
    std::ifstream f(std::string(test_paths::puzzles_dir) + "/saves/hint-repeats.numora");
    std::ostringstream s;
    s << f.rdbuf();
    return std::make_shared<numora::Board>(numora::parse_document(s.str()).board);
}

numora::Document saved(const char* name) {
    std::ifstream f(std::string(test_paths::puzzles_dir) + "/saves/" + name);
    std::ostringstream s;
    s << f.rdbuf();
    return numora::parse_document(s.str());
}

// The twentieth published puzzle (12 x 12) played up to its first step that
// needs an area sum, with the candidates the easier steps left marked.
numora::Document expert_hint() {
    return saved("expert-hint.numora");
}

// A published 12 x 12 puzzle played by the hints up to a chain of three
// links that leaves 4 8, "candidates 7 8", only 7.
numora::Document chain_hint() {
    return saved("chain-hint.numora");
}

// What an empty square's announcement adds for these candidates.
std::string board_candidates(numora::DigitSet set) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (set & (1u << (d - 1))) s += (s.empty() ? ", candidates " : " ") + std::to_string(d);
    return s;
}

struct Hints : BoardScreen {
    Lines after(int keycode, int modifiers = wxMOD_NONE) {
        speech.clear();
        press(keycode, modifiers);
        return speech.lines;
    }
    numora::Number at(numora::Pos p) const {
        return std::get<numora::Number>((*win->game->board)[p[0]][p[1]]);
    }
    // H until the board is solved, `hints` pressed so far and at most `most`
    // in all, typing each digit a hint names (counted in `placed`): each hint
    // a step, never the same one twice in a row, never a wrong square or a
    // guess, each said in parts of at most 30 words, H again saying the next
    // part where one ends so; the game ends with the congratulation.
    void h_to_the_end(int hints, int most, int& placed) {
        gt::Dialogs dialogs;
        dialogs.then(gt::Dialogs::keys({WXK_RETURN}));
        Lines last;
        while (win->grid && hints < most) {
            Lines heard = after('H');
            ++hints;
            ASSERT_EQ(heard.size(), 2u) << "after " << hints << " hints";
            ASSERT_NE(heard, last) << "said twice in a row of the same square: " << heard[1];
            ASSERT_FALSE(heard[1].starts_with("This square") || heard[1].starts_with("The candidates") ||
                         heard[1].find("no simple rule") != std::string::npos)
                << heard[1];
            last = heard;
            const std::string first = heard[1];
            for (std::string part = first; part.find(" H again for ") != std::string::npos;) {
                const Lines more = after('H');
                ASSERT_EQ(more.size(), 1u) << "the rest of: " << first;
                part = more[0];
                EXPECT_LE(board::word_count(part), board::hint_words_most) << part;
            }
            EXPECT_LE(board::word_count(first), board::hint_words_most) << first;
            if (first.starts_with("Must be ")) {
                press(first[8]);
                ++placed;
            }
        }
        ASSERT_TRUE(gt::wait_until([&] { return !dialogs.shown.empty(); }))
            << "no congratulation after " << hints;
        EXPECT_EQ(dialogs.shown.front().message, "You completed the board! What a genius!");
    }
};

TEST_F(Hints, HAndTheDigitsItNamesFinishTheGameWhereItOnceRepeated) {
    open(hint_repeats());
    win->game->kak->board = std::make_shared<numora::Board>(*win->game->board);  // as a loaded game has it
    // The step that used to come back each time now goes into the candidates.
    EXPECT_EQ(after('H'),
              (Lines{"2 2, entry square: 0",
                     "Not 5: no combination of across 10 in 2 has 5. Candidates 1 2 3 4 6 7 8 9."}));
    EXPECT_EQ(win->game->marks.at({1, 1}), 0b111101111);
    // One step to take back, and the square is heard with what it had.
    EXPECT_EQ(after('Z', wxMOD_CONTROL), (Lines{"Undone.", "2 2, entry square: 0"}));
    EXPECT_EQ(win->game->marks.at({1, 1}), 0);
    press('H');
    const Lines second = after('H');
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(second[1].find("Candidates"), std::string::npos) << second[1];
    EXPECT_FALSE(second[1].starts_with("Not 5: no combination of across 10 in 2 has 5."))
        << "never the same step";

    // Each hint places a digit or takes one out of a square's candidates: 28
    // squares of nine digits bound the game.
    int placed = 0;
    ASSERT_NO_FATAL_FAILURE(h_to_the_end(2, 28 * 9, placed));
    EXPECT_EQ(placed, 28);
}

TEST_F(Hints, AWrongDigitThenCandidatesWithoutTheAnswerComeBeforeAnyStep) {
    open(hint_repeats());
    // 2 2's answer is not 5 (H rules it out): candidates of 5 alone leave it out.
    go(1, 1);
    press('5', wxMOD_CONTROL);
    go(0, 0);
    EXPECT_EQ(after('H'),
              (Lines{"2 2, entry square: 0, candidates 5", "The candidates here leave out the answer."}));
    EXPECT_EQ(cursor(), (numora::Pos{1, 1}));
    // A wrong digit still comes first.
    go(2, 1);
    press('5');
    go(0, 0);
    EXPECT_EQ(after('H'), (Lines{"3 2, entry square: 5", "This square is wrong."}));
    press(WXK_BACK);
    go(1, 1);
    press('5', wxMOD_CONTROL);  // no candidates left: nothing stands in the way
    const Lines heard = after('H');
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[1], "The candidates here leave out the answer.");
}

// A loaded game keeps its candidates, and the hint goes on from them: from the
// digits alone the easier steps would still have work to do.
TEST_F(Hints, AnExpertStepFromTheSavedCandidatesThenHAloneToTheEnd) {
    const numora::Document doc = expert_hint();
    open(std::make_shared<numora::Board>(doc.board));
    win->game->marks.load(doc.candidates);  // as loading the file does
    EXPECT_EQ(after('H'),
              (Lines{"10 6, entry square: 0, candidates 8 9",
                     "Must be 9: the squares sticking out of rows 4 to 5 make 64: 55 placed and 9 "
                     "here. H again for the sums."}));
    EXPECT_EQ(after('9'), Lines{"nine"});

    int empty = 0;
    for (const auto& column : doc.board)
        for (const numora::Cell& c : column)
            if (const auto* n = std::get_if<numora::Number>(&c)) empty += *n == 0;
    // Each hint places a digit or takes one out of a square's candidates.
    int placed = 1;
    ASSERT_NO_FATAL_FAILURE(h_to_the_end(1, empty * 9, placed));
    EXPECT_EQ(placed, empty);
}

// Shift+H on the area-sum position: the square and the area, no digit, and
// nothing changes; H then gives the whole hint, and H again its sums, a part
// a press, until the step comes round again.
TEST_F(Hints, ShiftHPointsAtAnAreaSumAndHThenGivesItAndItsSums) {
    const numora::Document doc = expert_hint();
    open(std::make_shared<numora::Board>(doc.board));
    win->game->marks.load(doc.candidates);
    const std::vector<numora::Marked> marked = win->game->marks.list();
    const Lines whole = {
        "10 6, entry square: 0, candidates 8 9",
        "Must be 9: the squares sticking out of rows 4 to 5 make 64: 55 placed and 9 here. H "
        "again for the sums."};
    EXPECT_EQ(after('H', wxMOD_SHIFT),
              (Lines{"10 6, entry square: 0, candidates 8 9", "Look at 10 6: the area of rows 4 to 5."}));
    EXPECT_EQ(cursor(), (numora::Pos{9, 5}));
    EXPECT_EQ(at({9, 5}), 0);
    EXPECT_EQ(win->game->marks.list(), marked);
    EXPECT_EQ(after('H'), whole);
    EXPECT_EQ(
        after('H'),
        Lines{"Down runs through rows 4 to 5: 29, 26, 28, 11, 9, 19, 3, 12 and 12, 149 in all. H again for "
              "more."});
    EXPECT_EQ(after('H'),
              Lines{"Across runs of rows 4 to 5: 8, 15, 11, 11, 26 and 14, 85 in all. 149 less 85 "
                    "leaves 64."});
    EXPECT_EQ(after('H'), whole) << "all said: the step again";
    // Shift+H again says where to look, and H starts from the top.
    EXPECT_EQ(after('H', wxMOD_SHIFT)[1], "Look at 10 6: the area of rows 4 to 5.");
    EXPECT_EQ(after('H'), whole);
}

// Shift+H on the chain position, then H: the chain a part a press; a change
// on the board in between starts the hint afresh.
TEST_F(Hints, ShiftHPointsAtAChainAndHThenWalksIt) {
    const numora::Document doc = chain_hint();
    open(std::make_shared<numora::Board>(doc.board));
    win->game->marks.load(doc.candidates);
    const Lines first = {
        "4 8, entry square: 0, candidates 7 8",
        "Must be 7: across 10 in 4 could not be made with 8 here, by a chain of 3 links. H again "
        "for the chain."};
    EXPECT_EQ(after('H', wxMOD_SHIFT), (Lines{"4 8, entry square: 0, candidates 7 8",
                                              "Look at 4 8: what a digit here does to across 10 in 4."}));
    EXPECT_EQ(after('H'), first);
    EXPECT_EQ(after('H'),
              Lines{"If 4 8 were 8, across 30 in 4 would need 9 at 6 8. Then down 9 in 2 would need 1 "
                    "at 4 9. H again for more."});
    EXPECT_EQ(after('H'),
              Lines{"Then down 17 in 4 would need 1 at 6 9. Then across 10 in 4 could not be made: its "
                    "squares would take 1, 3, 1 and 2 4."});
    EXPECT_EQ(after('H'), first);
    // A change between presses: H starts a hint afresh, not the rest of the
    // last one. 9 added to 4 8's candidates 7 8 is a step to take out again.
    after('H');
    press('9', wxMOD_CONTROL);
    const Lines fresh = after('H');
    ASSERT_EQ(fresh.size(), 2u) << "a hint that goes to its square";
    EXPECT_FALSE(fresh[1].starts_with("Then ")) << fresh[1];
}

// The first published puzzle: square [2, 1], "3 2", is in across 7 in 2 with
// [3, 1] and down 16 in 5 (1 2 3 4 6) with [2, 3] two squares below it.
TEST_F(Hints, BackspaceGivesBackTheCandidatesAPlacedDigitTook) {
    open(std::make_shared<numora::Board>(emptied(published().front().board)));
    constexpr numora::DigitSet three = 0b100;
    press('M', wxMOD_CONTROL);
    const numora::DigitSet beside = win->game->marks.at({3, 1}), below = win->game->marks.at({2, 3});
    ASSERT_TRUE(beside & three);
    ASSERT_TRUE(below & three);
    go(2, 1);
    press('3');
    EXPECT_EQ(win->game->marks.at({3, 1}), beside & ~three);
    EXPECT_EQ(win->game->marks.at({2, 3}), below & ~three);
    EXPECT_EQ(after(WXK_BACK), Lines{"cleared."});
    EXPECT_EQ(after(WXK_RIGHT), Lines{"4 2, entry square: 0" + board_candidates(beside)});
    EXPECT_EQ(win->game->marks.at({2, 3}), below);

    // Taken again by undoing the clear, and given back again.
    go(2, 1);
    EXPECT_EQ(after('Z', wxMOD_CONTROL), (Lines{"Undone.", "3 2, entry square: 3"}));
    EXPECT_EQ(win->game->marks.at({3, 1}), beside & ~three);
    EXPECT_EQ(after(WXK_DELETE), Lines{"cleared."});
    EXPECT_EQ(win->game->marks.at({3, 1}), beside);

    // While another 3 stands in a run of the square, it stays out; it comes
    // back once that one is cleared too.
    go(2, 4);  // down 16 in 5, two squares below
    press('3');
    go(2, 1);
    press('3');
    go(2, 4);
    press(WXK_BACK);
    EXPECT_FALSE(win->game->marks.at({2, 3}) & three) << "3 2 still holds a 3";
    go(2, 1);
    press(WXK_BACK);
    EXPECT_EQ(win->game->marks.at({2, 3}), below);
    EXPECT_EQ(win->game->marks.at({3, 1}), beside);
}

TEST_F(Hints, ADigitThatLeavesItsRunNoCombinationIsWarnedAtOnce) {
    open(std::make_shared<numora::Board>(emptied(published().front().board)));
    go(2, 1);
    EXPECT_EQ(after('9'), (Lines{"nine", "Across 7 in 2 has no combination with 9."}));
    EXPECT_EQ(after('5'), (Lines{"five", "Down 16 in 5 has no combination with 5."}));
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::type_then("12"));
    // Back from the prompt the square is heard again, then the warning.
    EXPECT_EQ(after(WXK_RETURN), (Lines{"3 2, entry square: 12", "12 is not a digit from 1 to 9."}));
    EXPECT_EQ(at({2, 1}), 12) << "placed all the same";
}

// Across 3 and 3, down 3 and 3: 1 2 over 2 1, or 2 1 over 1 2.
TEST_F(Hints, AFullBoardWithoutOneSolutionIsLeftToK) {
    open(entry_test::board_from_rows({{".", "v3", "v3"}, {"h3", "0", "0"}, {"h3", "0", "0"}}));
    EXPECT_EQ(after('H'), Lines{"No hint for this board."});
    for (const numora::Pos p : {numora::Pos{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
        go(p[0], p[1]);
        press('1');
    }
    EXPECT_EQ(after('H'), Lines{"The board is full: K finds what is wrong."});
}

}  // namespace
