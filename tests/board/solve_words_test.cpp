// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the solving keys, worked out from small boards: plain C++,
// no window.
#include "board/solve_words.hpp"

#include <gtest/gtest.h>

#include "play/history.hpp"
#include "play/marks.hpp"

using namespace numora;

namespace {

// One across run headed at [0, 0] with the given values, on a board as wide
// as the run plus its clue; nothing runs down.
Board one_run(Number sum, std::vector<Number> values) {
    const std::size_t n = values.size() + 1;
    Board b(n, Column(n, Cell{Blank{}}));
    b[0][0] = Clue{sum, 0};
    for (std::size_t i = 0; i < values.size(); ++i) b[i + 1][0] = values[i];
    return b;
}

TEST(SolveWords, ARunIsReadSquareBySquareWithWhatIsLeft) {
    const struct {
        Number sum;
        std::vector<Number> values;
        const char* heard;
    } cases[] = {
        {23, {9, 0, 0}, "Across 23 in 3: 9, empty, empty. 14 left in 2."},
        {23, {0, 0, 0}, "Across 23 in 3: empty, empty, empty. 23 left in 3."},
        {6, {1, 2, 3}, "Across 6 in 3: 1, 2, 3. Adds up."},
        {23, {9, 8, 5}, "Across 23 in 3: 9, 8, 5. Adds up to 22."},
        {23, {9, 9, 0}, "Across 23 in 3: 9, 9, empty. 5 left in 1. 9 twice."},
        {10, {9, 8, 0}, "Across 10 in 3: 9, 8, empty. 7 over, 1 square empty."},
        {12, {4, 4, 4}, "Across 12 in 3: 4, 4, 4. Adds up. 4 three times."},
        {23, {12, 0, 0}, "Across 23 in 3: 12, empty, empty. 11 left in 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        const Board b = one_run(c.sum, c.values);
        EXPECT_EQ(board::run_text(b, {1, 0}, Dir::across), c.heard);
        EXPECT_EQ(board::run_text(b, {0, 0}, Dir::across), c.heard) << "the clue cell reads the run it heads";
    }
    const Board b = one_run(6, {1, 2, 3});
    EXPECT_EQ(board::run_text(b, {1, 0}, Dir::down), "No down run here.");
    EXPECT_EQ(board::run_text(b, {1, 1}, Dir::across), "No across run here.");
}

TEST(SolveWords, CombinationsAreReadOutUpToFourElseCountedWithWhatTheyShare) {
    const struct {
        Number sum;
        std::vector<Number> values;
        const char* heard;
    } cases[] = {
        {23, {0, 0, 0}, "Across 23 in 3: 6 8 9."},
        {7, {0, 0}, "Across 7 in 2: 1 6, or 2 5, or 3 4."},
        {10, {0, 0, 0, 0}, "Across 10 in 4: 1 2 3 4."},
        {34, {0, 0, 0, 0, 0, 0}, "Across 34 in 6: 5 combinations, all with 9."},
        {20, {0, 0, 0, 0, 0}, "Across 20 in 5: 6 combinations."},
        {20, {0, 9, 0, 0, 0}, "Across 20 in 5: 1 2 3 5 9."},
        {23, {0, 5, 0}, "Across 23 in 3: none fits."},
        {23, {9, 9, 0}, "Across 23 in 3: none fits."},
        {23, {12, 0, 0}, "Across 23 in 3: none fits."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        EXPECT_EQ(board::combinations_text(one_run(c.sum, c.values), {1, 0}), c.heard);
    }
    EXPECT_EQ(board::combinations_text(one_run(6, {0, 0, 0}), {1, 1}), "No runs here.");
}

TEST(SolveWords, BothRunsOfASquareAcrossFirst) {
    // [1, 1] is in across 4 in 2 and down 16 in 2.
    Board b(3, Column(3, Cell{Blank{}}));
    b[0][1] = Clue{4, 0};
    b[1][0] = Clue{0, 16};
    b[1][1] = Number{0};
    b[2][1] = Number{0};
    b[1][2] = Number{7};
    EXPECT_EQ(board::combinations_text(b, {1, 1}), "Across 4 in 2: 1 3. Down 16 in 2: 7 9.");
    EXPECT_EQ(board::run_text(b, {1, 1}, Dir::down), "Down 16 in 2: empty, 7. 9 left in 1.");
}

TEST(SolveWords, ChecksNameAtMostFiveSquares) {
    const struct {
        std::vector<Pos> wrong;
        int empty;
        const char* heard;
    } cases[] = {
        {{}, 20, "No mistakes. 20 squares empty."},
        {{}, 1, "No mistakes. 1 square empty."},
        {{{3, 4}}, 0, "1 mistake: 4 5."},
        {{{3, 4}, {6, 2}}, 3, "2 mistakes: 4 5, 7 3."},
        {{{0, 1}, {0, 2}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 0,
         "8 mistakes: 1 2, 1 3, 2 2, 3 3, 4 4, and 3 more."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        EXPECT_EQ(board::check_text({true, c.wrong, c.empty}), c.heard);
    }
}

TEST(SolveWords, WarningsAndTheCandidatesOfAnAnnouncement) {
    EXPECT_EQ(board::warning_text({Warning::none, 0}), "");
    EXPECT_EQ(board::warning_text({Warning::repeat_across, 0}), "Already in the across run.");
    EXPECT_EQ(board::warning_text({Warning::repeat_down, 0}), "Already in the down run.");
    EXPECT_EQ(board::warning_text({Warning::sum_across, 24}), "Across adds up to 24.");
    EXPECT_EQ(board::warning_text({Warning::sum_down, 5}), "Down adds up to 5.");
    EXPECT_EQ(board::warning_text({Warning::no_combination_down, 8, 2, 0b100000000, 9}),
              "Down 8 in 2 has no combination with 9.");
    EXPECT_EQ(board::warning_text({Warning::no_combination_across, 10, 3, 0b110000000, 9}),
              "Across 10 in 3 has no combination with 8 and 9.");
    EXPECT_EQ(board::warning_text({Warning::not_digit, 0, 0, 0, 12}), "12 is not a digit from 1 to 9.");
    EXPECT_EQ(board::with_candidates("3 4, entry square: 0", 0), "3 4, entry square: 0");
    EXPECT_EQ(board::with_candidates("3 4, entry square: 0", 0b101), "3 4, entry square: 0, candidates 1 3");
    EXPECT_EQ(board::with_candidates("empty", 0x1ff), "empty, candidates 1 2 3 4 5 6 7 8 9");
}

// Placing a digit takes it from the other squares of its two runs only.
TEST(Marks, APlacedDigitLeavesTheCandidatesOfItsRuns) {
    Board b(3, Column(3, Cell{Blank{}}));
    b[0][1] = Clue{4, 0};
    b[0][2] = Clue{6, 0};
    b[1][0] = Clue{0, 3};
    b[2][0] = Clue{0, 7};
    for (int x : {1, 2})
        for (int y : {1, 2}) b[x][y] = Number{0};
    play::Marks m;
    m.reset(3);
    for (int x : {1, 2})
        for (int y : {1, 2}) m.set({x, y}, 0b1111);
    b[1][1] = Number{1};
    m.placed(b, {1, 1}, 1);
    EXPECT_EQ(m.at({1, 1}), 0b1111) << "the square's own marks stay for when it is cleared";
    EXPECT_EQ(m.at({2, 1}), 0b1110);
    EXPECT_EQ(m.at({1, 2}), 0b1110);
    EXPECT_EQ(m.at({2, 2}), 0b1111) << "not in either run";
    m.placed(b, {1, 1}, 12);  // a typed number is no digit: nothing to take
    EXPECT_EQ(m.at({2, 1}), 0b1110);
    EXPECT_EQ(m.list(), (std::vector<Marked>{{{1, 1}, 0b1111}, {{1, 2}, 0b1110}, {{2, 1}, 0b1110}, {{2, 2}, 0b1111}}));
    play::Marks again;
    again.reset(3);
    again.load(m.list());
    EXPECT_EQ(again.list(), m.list());
}

// Clearing gives back what placing that very digit took, and nothing a game
// loaded from a file cannot know about.
TEST(Marks, ClearingGivesBackWhatPlacingTook) {
    Board b(3, Column(3, Cell{Blank{}}));
    b[0][1] = Clue{4, 0};
    b[0][2] = Clue{6, 0};
    b[1][0] = Clue{0, 3};
    b[2][0] = Clue{0, 7};
    for (int x : {1, 2})
        for (int y : {1, 2}) b[x][y] = Number{0};
    play::Marks m;
    m.reset(3);
    m.set({2, 1}, 0b1111);
    m.set({1, 2}, 0b0110);
    b[1][1] = Number{1};
    m.placed(b, {1, 1}, 1);
    b[1][1] = Number{2};
    m.placed(b, {1, 1}, 2);  // typed over: the 1 is not its to give back
    EXPECT_EQ(m.at({2, 1}), 0b1100);
    EXPECT_EQ(m.at({1, 2}), 0b0100);
    b[1][1] = Number{0};
    m.cleared(b, {1, 1}, 2);
    EXPECT_EQ(m.at({2, 1}), 0b1110);
    EXPECT_EQ(m.at({1, 2}), 0b0110);
    m.cleared(b, {1, 1}, 2);  // cleared again after an undo: the same, no more
    EXPECT_EQ(m.at({2, 1}), 0b1110);

    play::Marks loaded;
    loaded.reset(3);
    loaded.load(m.list());
    b[1][1] = Number{2};
    loaded.cleared(b, {1, 1}, 2);
    EXPECT_EQ(loaded.list(), m.list());
}

// A digit typed over another is the other cleared, then the new one placed:
// the first one's candidates come back, and stay right through undo and redo.
TEST(Marks, ADigitTypedOverAnotherGivesBackWhatTheFirstTook) {
    Board b(3, Column(3, Cell{Blank{}}));
    b[0][1] = Clue{4, 0};
    b[0][2] = Clue{6, 0};
    b[1][0] = Clue{0, 3};
    b[2][0] = Clue{0, 7};
    for (int x : {1, 2})
        for (int y : {1, 2}) b[x][y] = Number{0};
    play::Marks m;
    m.reset(3);
    m.set({2, 1}, 0b1011);  // 1 2 4
    m.set({1, 2}, 0b0011);  // 1 2
    const Pos p{1, 1};
    play::History h;
    // As the board screen does: a snapshot, the key, the difference kept.
    const auto key = [&](Number value) {
        const play::Snapshot before{b, m};
        if (value)
            m.typed(b, p, value);
        else {
            const Number was = std::get<Number>(b[p[0]][p[1]]);
            b[p[0]][p[1]] = Number{0};
            m.cleared(b, p, was);
        }
        h.record({play::diff(before, b, m), p});
    };
    const auto marks = [&] { return std::pair{m.at({2, 1}), m.at({1, 2})}; };
    using Pair = std::pair<DigitSet, DigitSet>;

    key(1);
    EXPECT_EQ(marks(), (Pair{0b1010, 0b0010}));
    key(2);
    EXPECT_EQ(std::get<Number>(b[1][1]), 2);
    EXPECT_EQ(marks(), (Pair{0b1001, 0b0001})) << "the 1s did not come back when 2 was typed over 1";
    key(2);  // the same digit again takes nothing more and keeps what it took
    EXPECT_EQ(marks(), (Pair{0b1001, 0b0001}));

    const std::optional<play::Step> undone = h.undo();  // 2 over 1: 2 over 2 changed nothing
    ASSERT_TRUE(undone);
    play::apply(*undone, false, b, m);
    EXPECT_EQ(std::get<Number>(b[1][1]), 1);
    EXPECT_EQ(marks(), (Pair{0b1010, 0b0010}));
    key(0);  // the 1 put back by undo and cleared gives back its own
    EXPECT_EQ(marks(), (Pair{0b1011, 0b0011}));
    const std::optional<play::Step> clearing = h.undo();
    ASSERT_TRUE(clearing);
    play::apply(*clearing, false, b, m);
    EXPECT_EQ(marks(), (Pair{0b1010, 0b0010}));
    play::apply(*h.redo(), true, b, m);
    EXPECT_EQ(marks(), (Pair{0b1011, 0b0011}));
}

}  // namespace
