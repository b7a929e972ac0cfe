// SPDX-License-Identifier: GPL-3.0-or-later
#include "numora/runs.hpp"

#include <gtest/gtest.h>

#include <string>

#include "published.hpp"
#include "small_boards.hpp"

using namespace numora;

namespace {

// Tests how runs of number squares are found on a board, which digit sets can fill them, and how
// entered digits are judged. Nearly every test walks a table of cases with expected results; the
// boards come from hand() and square(), whose clues stay fixed while the entries vary, or from the
// published puzzles. Digit sets are compared as bit masks built by digits() or as text made by
// spoken(). The checks climb from bare sums, through run_at and run_state, to the candidates of a
// square and the judgement of a whole board or of one placement. Positions are {x, y}, with clue
// squares counted.
DigitSet digits(std::initializer_list<int> ds) {
    DigitSet m = 0;
    // Digit d is held in bit d - 1, so digits({1, 3}) is binary 101, or 5. Each d has to be at
    // least 1, because a shift by a negative amount is undefined.
    for (int d : ds) m |= static_cast<DigitSet>(1u << (d - 1));
    return m;
}

// "1 2 6" for a set, so a failing table shows what was read out.
std::string spoken(const std::vector<DigitSet>& sets) {
    std::string s;
    for (DigitSet m : sets) {
        // The separator goes in only once there is text before it, so four sets read "127, 136,
        // 145, 235" and a list without sets reads "", which the tables use for "no combination".
        if (!s.empty()) s += ", ";
        for (int d = 1; d <= 9; ++d)
            if (m & (1u << (d - 1))) s += std::to_string(d);
    }
    return s;
}

// Row 1 (9): a b; row 2 (10): c d e; row 3 (9): f. Column 1 (23): a c f;
// column 2 (4): b d. e has no down run: the clue above it has a 0 down sum.
Board hand(Number a, Number b, Number c, Number d, Number e, Number f) {
    return rows({{_, K(0, 23), K(0, 4), _},
                 {K(9, 0), N(a), N(b), K(0, 0)},
                 {K(10, 0), N(c), N(d), N(e)},
                 {K(9, 0), N(f), _, _}});
}

}  // namespace

TEST(Runs, CombinationsAsReadAloud) {
    struct Case {
        Number sum;
        int len;
        DigitSet must;
        const char* want;
    };
    // The rows with "" mark the limits: 2 in two squares would need 1 twice, 46 is above 1 + 2 +
    // ... + 9 = 45, and ten squares are more than there are digits. A must set filters the plain
    // list: of the four sets for 10 in 3, only 235 holds both 3 and 5. The order of the sets
    // counts too, since the joined text is compared.
    const std::vector<Case> cases{
        {23, 3, 0, "689"},
        {16, 2, 0, "79"},
        {3, 1, 0, "3"},
        {45, 9, 0, "123456789"},
        {10, 3, 0, "127, 136, 145, 235"},
        {10, 3, digits({1}), "127, 136, 145"},
        {10, 3, digits({3, 5}), "235"},
        {10, 3, digits({8}), ""},
        {30, 5, 0, "15789, 24789, 25689, 34689, 35679, 45678"},
        {30, 5, digits({9}), "15789, 24789, 25689, 34689, 35679"},
        {20, 4, 0, "1289, 1379, 1469, 1478, 1568, 2369, 2378, 2459, 2468, 2567, 3458, 3467"},
        {0, 2, 0, ""},
        {2, 2, 0, ""},
        {46, 9, 0, ""},
        {-1, 2, 0, ""},
        {5, 0, 0, ""},
        {45, 10, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spoken(combinations(c.sum, c.len, c.must)), c.want) << c.sum << " in " << c.len;
    // The two counts agree because the nine digits add up to 45: the five digits left out of a set
    // of four that makes 20 always make 25, so the sets pair off one to one.
    EXPECT_EQ(combinations(20, 4, 0).size(), 12u);
    EXPECT_EQ(combinations(25, 5, 0).size(), 12u);  // the other (sum, length) with the most
}

TEST(Runs, RunAtFindsTheClueHeadingASquare) {
    const Board b = hand(0, 0, 0, 0, 0, 0);
    struct Case {
        Pos at;
        Dir dir;
        bool found;
        Pos clue;
        Number sum;
        std::vector<Pos> cells;
    };
    // A run can be asked for from its clue or from any of its squares, and the answer is the same:
    // {0, 2} and {3, 2} across both give the clue at {0, 2} and the same three cells. The clue
    // itself is not among the cells. In the rows with found false the clue, sum and cells are only
    // fillers.
    const std::vector<Case> cases{
        {{0, 2}, Dir::across, true, {0, 2}, 10, {{1, 2}, {2, 2}, {3, 2}}},  // a clue heads it
        {{3, 2}, Dir::across, true, {0, 2}, 10, {{1, 2}, {2, 2}, {3, 2}}},  // its last square
        {{1, 3}, Dir::down, true, {1, 0}, 23, {{1, 1}, {1, 2}, {1, 3}}},
        {{1, 3}, Dir::across, true, {0, 3}, 9, {{1, 3}}},  // a run of one
        {{3, 2}, Dir::down, false, {}, 0, {}},             // headed by a 0 sum
        {{3, 1}, Dir::down, false, {}, 0, {}},             // a clue with a 0 sum
        {{0, 2}, Dir::down, false, {}, 0, {}},
        {{3, 3}, Dir::across, false, {}, 0, {}},  // blank
        {{4, 1}, Dir::across, false, {}, 0, {}},  // off the board
        {{-1, 1}, Dir::across, false, {}, 0, {}},
    };
    for (const Case& c : cases) {
        const std::optional<RunRef> r = run_at(b, c.at, c.dir);
        // This has to be fatal: if a run is expected but missing, or the reverse, the field checks
        // below would compare against the wrong thing.
        ASSERT_EQ(r.has_value(), c.found) << position_text(c.at[0], c.at[1]);
        if (!r) continue;
        EXPECT_EQ(r->dir, c.dir);
        EXPECT_EQ(r->clue, c.clue);
        EXPECT_EQ(r->sum, c.sum);
        EXPECT_EQ(r->cells, c.cells);
    }
    // Number cells from the edge on, with no clue before them.
    EXPECT_FALSE(run_at(rows({{N(0), N(0)}, {_, _}}), {1, 0}, Dir::across));
}

TEST(Runs, StateAndCombinationsOfARunInPlay) {
    // The run can be dereferenced unchecked because the 10 clue at {0, 2} is on each hand() board.
    // Its clue, sum and cells depend only on the layout, so the same run is reused below with
    // boards whose entries differ.
    const RunRef row2 = *run_at(hand(0, 0, 0, 0, 0, 0), {0, 2}, Dir::across);
    const RunState empty = run_state(hand(0, 0, 0, 0, 0, 0), row2);
    EXPECT_EQ(empty.empty, 3);
    EXPECT_EQ(empty.placed, 0);
    EXPECT_EQ(spoken(run_combinations(hand(0, 0, 0, 0, 0, 0), row2)), "127, 136, 145, 235");
    // Digits already placed act as the must set of combinations(): a 1 drops 235, and the 6 added
    // on the next line leaves 136 alone.
    EXPECT_EQ(spoken(run_combinations(hand(0, 0, 1, 0, 0, 0), row2)), "127, 136, 145");
    EXPECT_EQ(spoken(run_combinations(hand(0, 0, 1, 0, 6, 0), row2)), "136");

    // Row 2 reads 6 6 12, which breaks two rules at once, a repeat and a number that is not a
    // digit, so each field of the state can be told apart.
    const Board messy = hand(0, 0, 6, 6, 12, 0);
    const RunState s = run_state(messy, row2);
    EXPECT_EQ(s.empty, 0);
    // The sum takes in the typed 12 (6 + 6 + 12 = 24), while the placed set below holds the 6
    // alone, as 12 has no bit in a DigitSet.
    EXPECT_EQ(s.placed_sum, 24);
    EXPECT_EQ(s.placed, digits({6}));
    EXPECT_EQ(s.repeated, std::vector<int>{6});
    // Goes with repeated index by index: the 6 listed there stands in the run 2 times.
    EXPECT_EQ(s.times, std::vector<int>{2});
    EXPECT_TRUE(s.out_of_range);
    EXPECT_TRUE(run_combinations(messy, row2).empty());
    EXPECT_TRUE(run_combinations(hand(0, 0, 6, 6, 0, 0), row2).empty());   // a repeat alone
    EXPECT_TRUE(run_combinations(hand(0, 0, 0, 12, 0, 0), row2).empty());  // a typed 12 alone
}

TEST(Runs, CandidatesOnAHandBoard) {
    struct Case {
        const char* what;
        Board board;
        Pos at;
        DigitSet want;
    };
    // A square's candidates are what its across and down runs both allow. For empty a, 9 in two
    // gives 1 to 8 and 23 in three gives 6 8 9, which leaves 6 8. With a = 8 placed, its partner b
    // can only be 9 - 8 = 1. The square's own entry is left out of the reckoning, so a keeps 6 8
    // while it holds 8, and e keeps its seven digits while it holds 12; the same 12 in a neighbour
    // leaves nothing.
    const std::vector<Case> cases{
        {"empty a", hand(0, 0, 0, 0, 0, 0), {1, 1}, digits({6, 8})},
        {"empty b", hand(0, 0, 0, 0, 0, 0), {2, 1}, digits({1, 3})},
        {"empty c", hand(0, 0, 0, 0, 0, 0), {1, 2}, digits({6})},
        {"no down run for e", hand(0, 0, 0, 0, 0, 0), {3, 2}, digits({1, 2, 3, 4, 5, 6, 7})},
        {"run of one", hand(0, 0, 0, 0, 0, 0), {1, 3}, digits({9})},
        {"partner placed", hand(8, 0, 0, 0, 0, 0), {2, 1}, digits({1})},
        {"own entry left out", hand(8, 0, 0, 0, 0, 9), {1, 1}, digits({6, 8})},
        {"placed digits leave", hand(8, 0, 0, 0, 0, 9), {1, 2}, digits({6})},
        {"two placed fix the third", hand(0, 0, 6, 1, 0, 0), {3, 2}, digits({3})},
        {"a repeat allows nothing", hand(0, 0, 6, 6, 0, 0), {3, 2}, 0},
        {"a typed 12 allows nothing", hand(0, 0, 12, 0, 0, 0), {3, 2}, 0},
        {"a typed 12 in the square itself", hand(0, 0, 0, 0, 12, 0), {3, 2}, digits({1, 2, 3, 4, 5, 6, 7})},
        {"no combination holds a placed 9", hand(0, 0, 9, 0, 0, 0), {3, 2}, 0},
        {"clue cell", hand(0, 0, 0, 0, 0, 0), {0, 2}, 0},
        {"blank cell", hand(0, 0, 0, 0, 0, 0), {3, 3}, 0},
        {"off the board", hand(0, 0, 0, 0, 0, 0), {9, 9}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(allowed_candidates(c.board, c.at), c.want) << c.what;
}

TEST(Runs, CandidatesOnPublishedPuzzles) {
    // The first published puzzle as a player meets it: row 2's and column 1's
    // 23 in three meet at 1 3; row 3's 16 in five is 1 2 3 4 6.
    const Board first = emptied(published().front().board);
    // Both runs through this square are 23 in three, which only 6 8 9 can make, so crossing them
    // removes nothing.
    EXPECT_EQ(allowed_candidates(first, {1, 2}), digits({6, 8, 9}));
    EXPECT_EQ(allowed_candidates(first, {1, 3}), digits({6}));

    for (const Document& d : published()) {
        const Board fresh = emptied(d.board);
        // One size bounds both loops, which takes the published boards to be square.
        for (int x = 0; x < static_cast<int>(d.board.size()); ++x)
            for (int y = 0; y < static_cast<int>(d.board.size()); ++y) {
                // get_if gives null for a clue or a blank, so those squares are skipped.
                const auto* digit = std::get_if<Number>(&d.board[x][y]);
                if (!digit) continue;
                const DigitSet own = digits({static_cast<int>(*digit)});
                // With every other square solved, the sums leave one digit.
                ASSERT_EQ(allowed_candidates(d.board, {x, y}), own) << position_text(x, y);
                // On the emptied board more digits may still be open, so this asks only that the
                // solution's digit is among them. Candidates that lost it would mislead a player
                // on a solvable puzzle.
                ASSERT_TRUE(allowed_candidates(fresh, {x, y}) & own) << position_text(x, y);
            }
    }
}

TEST(Runs, CheckBySolutionAndByRules) {
    const Board solution = square(1, 2, 3, 4);
    struct Case {
        const char* what;
        Board board;
        bool with_solution;
        std::vector<Pos> wrong;
        int empty;
    };
    // The expected wrong squares are in column order, x first and then y, and the comparison heeds
    // that order. Without a solution a run is judged by its sum only when full: 3 alone in the row
    // of 3 passes, but 1 over 12 fills column 1 to 13 instead of 4 and marks both squares. A
    // repeat or a number above 9 is marked even in an open run.
    const std::vector<Case> cases{
        {"solved, by solution", square(1, 2, 3, 4), true, {}, 0},
        {"empty, by solution", square(0, 0, 0, 0), true, {}, 4},
        {"differs, typed 12", square(1, 0, 4, 12), true, {{1, 2}, {2, 2}}, 1},
        {"a rule-abiding other answer is still wrong",
         square(2, 1, 4, 3),
         true,
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}},
         0},
        {"solved, by rules", square(1, 2, 3, 4), false, {}, 0},
        {"columns add up wrong", square(2, 1, 4, 3), false, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, 0},
        {"repeat in a row", square(1, 1, 0, 0), false, {{1, 1}, {2, 1}}, 2},
        {"typed 12 alone", square(12, 0, 0, 0), false, {{1, 1}}, 3},
        {"typed 12 fills a column to a wrong sum", square(1, 2, 12, 0), false, {{1, 1}, {1, 2}}, 1},
        {"partial runs are not judged by sum", square(3, 0, 0, 0), false, {}, 3},
        {"right sums, repeated digits",
         rows({{_, K(0, 4), K(0, 4)}, {K(4, 0), N(2), N(2)}, {K(4, 0), N(2), N(2)}}),
         false,
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}},
         0},
    };
    for (const Case& c : cases) {
        // The pointer picks the way of checking: with a solution each entry is compared to it,
        // with null only the rules count. The solution is a local of the test, so it outlives the
        // call.
        const Check got = check_board(c.board, c.with_solution ? &solution : nullptr);
        EXPECT_EQ(got.by_solution, c.with_solution) << c.what;
        EXPECT_EQ(got.wrong, c.wrong) << c.what;
        EXPECT_EQ(got.empty, c.empty) << c.what;
    }
}

TEST(Runs, CheckPublishedPuzzlesBothWays) {
    for (const Document& d : published()) {
        const Check solved = check_board(d.board, nullptr);
        ASSERT_TRUE(solved.wrong.empty());
        ASSERT_EQ(solved.empty, 0);
    }
    // One square changed: by solution only it is wrong; by the rules both its
    // full runs add up wrong.
    const Document& d = published().front();
    Board changed = d.board;
    // Both runs now add up to 6 + 9 + 9 = 24 instead of 23.
    changed[1][2] = Number{9};  // 8 in row 2 (6 9 beside it) and column 1 (6 9 below it)
    const Check by_solution = check_board(changed, &d.board);
    EXPECT_EQ(by_solution.wrong, (std::vector<Pos>{{1, 2}}));
    const Check by_rules = check_board(changed, nullptr);
    // By the rules nothing tells which square of a bad run is at fault, so the whole of both runs
    // is marked: three squares each, with the shared {1, 2} listed once, five in all.
    EXPECT_EQ(by_rules.wrong, (std::vector<Pos>{{1, 2}, {1, 3}, {1, 4}, {2, 2}, {3, 2}}));
}

TEST(Runs, PlacementWarnings) {
    struct Case {
        const char* what;
        Board board;
        Pos at;
        Warning::Kind kind;
        // Means two things: for sum_across and sum_down it is what the entries add up to (1 + 3 =
        // 4 under a clue of 3), while for the no_combination kinds it is the clue's sum. The other
        // kinds leave it 0.
        Number sum;
        // Given only for the no_combination kinds; the 0 also tells the loop below not to compare
        // placed.
        int length = 0;
        DigitSet placed = 0;
    };
    // Several rows break more than one rule and so pin which warning wins: a repeat before a wrong
    // sum, a wrong sum before a missing combination, and across before down when neither run has a
    // combination. With 1 over 9, column 1 is full at 10, and that is reported although no pair
    // for the open row of 7 holds a 9. A typed 12 is called not_digit in an open run, but in a
    // full one the wrong sum is named.
    const std::vector<Case> cases{
        {"fine", square(1, 2, 3, 4), {2, 2}, Warning::none, 0},
        {"fine so far", square(1, 0, 0, 0), {1, 1}, Warning::none, 0},
        {"empty square", square(1, 1, 0, 0), {1, 2}, Warning::none, 0},
        {"clue cell", square(1, 1, 0, 0), {0, 1}, Warning::none, 0},
        {"repeat across", square(1, 1, 0, 0), {2, 1}, Warning::repeat_across, 0},
        {"repeat down", square(1, 0, 1, 0), {1, 2}, Warning::repeat_down, 0},
        {"full across run, wrong sum", square(1, 3, 0, 0), {2, 1}, Warning::sum_across, 4},
        {"full down run, wrong sum", square(1, 0, 4, 0), {1, 2}, Warning::sum_down, 5},
        {"typed 12 makes a wrong sum", square(1, 12, 0, 0), {2, 1}, Warning::sum_across, 13},
        {"repeat before its sum", square(2, 2, 0, 0), {2, 1}, Warning::repeat_across, 0},
        {"repeat down before sum across", square(1, 3, 0, 3), {2, 1}, Warning::repeat_down, 0},
        {"another square's repeat is not this one's", square(1, 1, 3, 0), {1, 2}, Warning::none, 0},
        // Across 3 in 2 is 1 2, down 4 in 2 is 1 3, across 7 in 2 is 1 6, 2 5 or 3 4.
        {"no combination across has 3", square(3, 0, 0, 0), {1, 1}, Warning::no_combination_across, 3, 2, digits({3})},
        {"no combination down has 4", square(0, 0, 4, 0), {1, 2}, Warning::no_combination_down, 4, 2, digits({4})},
        {"across before down", square(9, 0, 0, 0), {1, 1}, Warning::no_combination_across, 3, 2, digits({9})},
        {"a full run's sum before its combinations", square(1, 0, 9, 0), {1, 2}, Warning::sum_down, 10},
        {"typed 12 in an open run", square(12, 0, 0, 0), {1, 1}, Warning::not_digit, 0},
        {"a run another square broke", hand(0, 0, 9, 1, 0, 0), {2, 2}, Warning::no_combination_across, 10, 3,
         digits({1, 9})},
    };
    for (const Case& c : cases) {
        const Warning w = placement_warning(c.board, c.at);
        EXPECT_EQ(w.kind, c.kind) << c.what;
        EXPECT_EQ(w.sum, c.sum) << c.what;
        EXPECT_EQ(w.length, c.length) << c.what;
        if (c.length) {
            EXPECT_EQ(w.placed, c.placed) << c.what;
        }
        // The guard is needed because std::get throws on a clue square, and the clue case in the
        // table expects no warning.
        if (c.kind != Warning::none) {
            EXPECT_EQ(w.value, std::get<Number>(c.board[c.at[0]][c.at[1]])) << c.what;
        }
    }
}

// Rows add up to 3 and 7, columns to 4 and 6.
TEST(Runs, RunsAddedUpByAPlacement) {
    struct Case {
        const char* what;
        Board board;
        Pos at;
        std::vector<Dir> done;
    };
    // A run counts as done when it is full, has the clue's sum and repeats no digit: 2 over 2
    // makes the 4 of column 1 but is refused. Only runs through the given square are reported, so
    // after 1 2 over 3 the square {2, 1} gives across alone, though column 1 is done as well. When
    // both are done, across comes first.
    const std::vector<Case> cases{
        {"across done, down still open", square(1, 2, 0, 0), {2, 1}, {Dir::across}},
        {"down done, across still open", square(1, 2, 3, 0), {1, 2}, {Dir::down}},
        {"the last square finishes both", square(1, 2, 3, 4), {2, 2}, {Dir::across, Dir::down}},
        {"full but the wrong sum", square(1, 3, 0, 0), {2, 1}, {}},
        {"the right sum with a digit twice", square(2, 0, 2, 0), {1, 2}, {}},
        {"an empty square finishes nothing", square(1, 2, 3, 0), {2, 2}, {}},
        {"a run elsewhere does not count", square(1, 2, 3, 0), {2, 1}, {Dir::across}},
        {"a clue cell", square(1, 2, 3, 4), {0, 1}, {}},
        {"a blank cell", square(1, 2, 3, 4), {0, 0}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(runs_added_up(c.board, c.at), c.done) << c.what;
}
