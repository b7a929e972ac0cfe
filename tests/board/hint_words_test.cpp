// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/hint_words.hpp"

#include <gtest/gtest.h>
#include <wx/init.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ladder.hpp"
#include "lang/lang.hpp"
#include "numora/document.hpp"
#include "numora/hint_play.hpp"
#include "numora/solver.hpp"
#include "test_paths.hpp"

using namespace numora;

namespace {

// Digit d becomes bit d - 1, so set({1, 3}) is binary 101. Naming a digit twice changes nothing,
// and an empty list gives 0. Digits must start at 1, since 0 would make the shift count negative.
DigitSet set(std::initializer_list<int> digits) {
    DigitSet s = 0;
    for (int d : digits) s |= static_cast<DigitSet>(1u << (d - 1));
    return s;
}

// The position is the clue square the run starts from, not its first open square. across(0, 3, 17,
// 3) therefore covers columns 1 to 3 of row 3, counted from 0, while the sentences count from 1.
RunId across(int x, int y, int sum, int len) {
    return {{x, y}, true, sum, len};
}
// Same convention as across(): down(2, 1, 4, 2) has its clue at row 1 and covers rows 2 and 3 of
// column 2.
RunId down(int x, int y, int sum, int len) {
    return {{x, y}, false, sum, len};
}

// Fills only the fields shared by the techniques. Sums, bounds, digits, squares and links that a
// particular technique's sentence reads have to be set by the caller afterwards, and nothing here
// checks that they agree with the runs.
Step step(Technique t, Pos at, DigitSet removed, DigitSet left, std::vector<RunPart> runs) {
    Step s;
    s.technique = t;
    s.level = level_of(t);
    s.at = at;
    s.removed = removed;
    s.left = left;
    // One remaining candidate means the step places a digit, which turns the wording to "Must be".
    // For set({7}), bit 6 alone is set, countr_zero gives 6 and adding 1 gives 7. With more
    // candidates, placed keeps its default.
    if (std::popcount(static_cast<unsigned>(left)) == 1)
        s.placed = std::countr_zero(static_cast<unsigned>(left)) + 1;
    s.runs = std::move(runs);
    return s;
}

// 2 x 2 squares: down 4 in 2 and 3 in 2, across 3 in 2 and 4 in 2.
Board tiny(Number a = 0) {
    // The outer list holds columns, so the first inner list is the left edge from top to bottom. A
    // clue gives its across sum first and its down sum second. The parameter a fills the top left
    // open square, said as 2 2, and 0 leaves it open.
    return {
        {Blank{}, Clue{3, 0}, Clue{4, 0}}, {Clue{0, 4}, a, Number{0}}, {Clue{0, 3}, Number{0}, Number{0}}};
}

}  // namespace

// Takes real steps from the solver instead of building them by hand, so it also checks that the
// fields next_step() fills are the ones the sentences read.
TEST(HintWords, StepsFoundOnATinyBoard) {
    // Across 3 can only be 1 + 2 and down 4 only 1 + 3, and the square where they cross must take
    // the digit they share, 1.
    const auto first = next_step(tiny());
    ASSERT_TRUE(first);
    EXPECT_EQ(board::explain(*first), "Must be 1: across 3 in 2 is 1 and 2, and down 4 in 2 is 1 and 3.");
    // The same sentence with the square put first, column then row, both counted from 1. Square
    // {1, 1} is therefore said as 2 2.
    EXPECT_EQ(board::explain_at(*first),
              "2 2 must be 1: across 3 in 2 is 1 and 2, and down 4 in 2 is 1 and 3.");
    // With 1 already in the top left square, the sentence changes from naming combinations to
    // subtracting: 3 less 1 leaves 2 for the square beside it.
    const auto beside = next_step(tiny(1));
    ASSERT_TRUE(beside);
    EXPECT_EQ(board::explain_at(*beside), "3 2 must be 2: across 3 in 2 already has 1, leaving 2.");
}

// Builds steps by hand so that each wording can be reached without hunting for a board that leads
// to it. The numbers in a step have to fit one another, because the text is made from the fields
// and not from a board.
TEST(HintWords, EachTechniqueWordForWord) {
    using T = Technique;
    // The nine low bits, digits 1 to 9. all & ~set({1}) is then "everything but 1", the usual
    // removed set of a step that places 1.
    const DigitSet all = 0x1ff;
    struct Case {
        Step s;
        const char* said;
        const char* said_at;
    };
    // Upper bound: 17 less the 10 that the other squares make at least leaves no more than 7 here,
    // so 8 and 9 go.
    Step remaining = step(T::remaining_sum, {2, 3}, set({8, 9}), set({1, 2, 3, 4, 5, 6, 7}),
                          {{across(0, 3, 17, 3), {}, 0}});
    remaining.rest_sum = 17, remaining.rest_length = 3, remaining.others_low = 10, remaining.others_high = 15;
    // The last member of a run part is the set of digits already placed in it. Here 5 is placed,
    // so 22 less 5 leaves 17 for three squares. The others make at most 14, so this square needs
    // at least 3 and loses 1 and 2.
    Step remaining_used =
        step(T::remaining_sum, {2, 3}, set({1, 2}), set({3, 4, 5, 6}), {{across(0, 3, 22, 4), {}, set({5})}});
    remaining_used.rest_sum = 17, remaining_used.rest_length = 3;
    remaining_used.others_low = 3, remaining_used.others_high = 14;
    // 9 less the placed 4 leaves 5 in two squares. Just one other square is open, which turns the
    // plural wording into "its other open square is at most 3". 5 less 3 is 2, so 1 goes.
    Step last_two = step(T::remaining_sum, {2, 3}, set({1}), set({2, 3}), {{down(2, 0, 9, 3), {}, set({4})}});
    last_two.rest_sum = 5, last_two.rest_length = 2, last_two.others_low = 2, last_two.others_high = 3;
    // Both combinations, 1 2 5 and 1 3 4, contain 1. The run needs that digit whichever is right,
    // so the reason names the digit and not a combination.
    Step only = step(T::only_square, {4, 2}, all & ~set({1}), set({1}),
                     {{down(4, 0, 8, 3), {set({1, 2, 5}), set({1, 3, 4})}, 0}});
    only.digits = set({1});
    // With a single combination left the reason can name it whole, "is 7 8 and 9", instead of
    // saying that the run needs a 7.
    Step only_one =
        step(T::only_square, {4, 2}, set({8, 9}), set({7}), {{across(1, 2, 24, 3), {set({7, 8, 9})}, 0}});
    only_one.digits = set({7});
    // digits holds what the other square lacks, not what this one loses: of 11, a 2 here would
    // need 9 there and a 4 would need 7. As 7 and 9 are impossible there, 2 and 4 go here.
    Step pair = step(T::pair_sum, {2, 2}, set({2, 4}), set({3, 5}), {{across(1, 2, 11, 2), {}, 0}});
    pair.rest_sum = 11, pair.rest_length = 2, pair.digits = set({7, 9}), pair.squares = {{3, 2}};
    // The run has four squares, but 1 and 4 are placed, so 16 less 5 leaves 11 for two. Since
    // these two are not the whole run, the sentence says "has 11 left for this square and 4 3".
    Step pair_used =
        step(T::pair_sum, {2, 2}, set({2}), set({3, 5}), {{across(1, 2, 16, 4), {}, set({1, 4})}});
    pair_used.rest_sum = 11, pair_used.rest_length = 2, pair_used.digits = set({9}),
    pair_used.squares = {{3, 2}};
    // digits is the digit that no open square can take. Of the ways to make 10 in 3, those with 1
    // are 1 2 7, 1 3 6 and 1 4 5, and dropping them leaves 2 3 5, which can be named.
    Step crossing = step(T::crossing_combinations, {5, 1}, set({4, 6, 7}), set({2, 3, 5}),
                         {{across(3, 1, 10, 3), {set({2, 3, 5})}, 0}});
    crossing.digits = set({1});
    // Without 9, six combinations of 15 in 3 are still left. That is too many to list, so the
    // sentence says that none of them has 9.
    Step crossing_many = step(
        T::crossing_combinations, {5, 1}, set({9}), set({1, 2, 3, 4, 5, 6, 7, 8}),
        {{across(3, 1, 15, 3),
          {set({1, 6, 8}), set({2, 5, 8}), set({2, 6, 7}), set({3, 4, 8}), set({3, 5, 7}), set({4, 5, 6})},
          0}});
    crossing_many.digits = set({9});
    // For a subset, squares lists the squares that hold the digits between them and leaves out the
    // square of the step. Two squares sharing 2 and 3 use both up, so the square between them
    // cannot have either.
    Step pairs = step(T::subset, {2, 4}, set({2, 3}), set({1, 4, 5}), {{down(2, 0, 20, 5), {}, 0}});
    pairs.digits = set({2, 3}), pairs.squares = {{2, 3}, {2, 5}};
    // The sentence names all three digits of the group although just 6 is removed here, because
    // the reasoning needs three squares to hold three digits.
    Step triple = step(T::subset, {2, 4}, set({6}), set({8, 9}), {{down(2, 0, 30, 5), {}, 0}});
    triple.digits = set({1, 2, 6}), triple.squares = {{2, 1}, {2, 2}, {2, 3}};
    // Unlike the subset steps, squares here includes the square of the step itself. The run needs
    // both digits: without 9 five squares make at most 8 + 7 + 6 + 5 + 4 = 30, and without 8 at
    // most 31, short of 33.
    Step hidden = step(T::hidden_subset, {2, 5}, set({6, 7}), set({8, 9}), {{down(2, 0, 33, 5), {}, 0}});
    hidden.digits = set({8, 9}), hidden.squares = {{2, 1}, {2, 5}};

    // Each case reaches a different wording. Removed digits at one end of the range are said as a
    // bound: 10 in 3 has 7 as its largest digit, so "at most 7" covers 8 and 9. Removing 4, 8 and
    // 9 from 8 in 2 fits no single bound, so its combinations are listed.
    for (const Case& c : {
             Case{step(T::run_combinations, {2, 3}, all & ~set({1}), set({1}),
                       {{down(2, 1, 4, 2), {set({1, 3})}, 0},
                        {across(0, 3, 12, 3), {set({1, 3, 8}), set({2, 3, 7}), set({3, 4, 5})}, set({3})}}),
                  "Must be 1: down 4 in 2 is 1 and 3, and 3 is already in the across run.",
                  "3 4 must be 1: down 4 in 2 is 1 and 3, and 3 is already in the across run."},
             Case{step(T::run_combinations, {2, 3}, set({8, 9}), set({1, 2, 3, 4, 5, 6, 7}),
                       {{across(1, 3, 10, 3),
                         {set({1, 2, 7}), set({1, 3, 6}), set({1, 4, 5}), set({2, 3, 5})},
                         0}}),
                  "Not 8 or 9: across 10 in 3 leaves at most 7 here.",
                  "3 4 cannot be 8 or 9: across 10 in 3 leaves at most 7 here."},
             Case{step(T::run_combinations, {1, 1}, set({1, 2, 3, 4}), set({5, 6, 7, 8, 9}),
                       {{down(1, 0, 22, 3), {set({5, 8, 9}), set({6, 7, 9})}, 0}}),
                  "Not 1, 2, 3 or 4: down 22 in 3 needs at least 5 here.",
                  "2 2 cannot be 1, 2, 3 or 4: down 22 in 3 needs at least 5 here."},
             Case{step(T::run_combinations, {1, 1}, all & ~set({1, 3}), set({1, 3}),
                       {{down(1, 0, 4, 2), {set({1, 3})}, 0}}),
                  "Only 1 or 3: down 4 in 2 is 1 and 3.", "2 2 can only be 1 or 3: down 4 in 2 is 1 and 3."},
             Case{step(T::run_combinations, {1, 1}, set({4, 8, 9}), set({1, 2, 3, 5, 6, 7}),
                       {{down(1, 0, 8, 2), {set({1, 7}), set({2, 6}), set({3, 5})}, 0}}),
                  "Not 4, 8 or 9: down 8 in 2 is 1 and 7, 2 and 6 or 3 and 5.",
                  "2 2 cannot be 4, 8 or 9: down 8 in 2 is 1 and 7, 2 and 6 or 3 and 5."},
             Case{step(T::run_combinations, {2, 1}, set({3, 4}), set({6, 7, 8, 9}),
                       {{across(0, 1, 20, 3), {set({5, 6, 9}), set({5, 7, 8})}, set({5})}}),
                  "Not 3 or 4: across 20 in 3 already has 5, leaving 15 in 2: 6 and 9 or 7 and 8.",
                  "3 2 cannot be 3 or 4: across 20 in 3 already has 5, leaving 15 in 2: 6 and 9 or 7 and 8."},
             Case{step(T::run_combinations, {3, 1}, set({4, 5}), set({3}),
                       {{across(0, 1, 20, 3), {set({3, 8, 9})}, set({8, 9})}}),
                  "Must be 3: across 20 in 3 already has 8 and 9, leaving 3.",
                  "4 2 must be 3: across 20 in 3 already has 8 and 9, leaving 3."},
             Case{remaining, "Not 8 or 9: the other open squares of across 17 in 3 make at least 10.",
                  "3 4 cannot be 8 or 9: the other open squares of across 17 in 3 make at least 10."},
             Case{remaining_used,
                  "Not 1 or 2: across 22 in 4 has 17 left, and its other open squares make at most 14.",
                  "3 4 cannot be 1 or 2: across 22 in 4 has 17 left, and its other open squares make at most "
                  "14."},
             Case{last_two, "Not 1: down 9 in 3 has 5 left, and its other open square is at most 3.",
                  "3 4 cannot be 1: down 9 in 3 has 5 left, and its other open square is at most 3."},
             Case{only, "Must be 1: down 8 in 3 needs a 1, and no other square of it can take 1.",
                  "5 3 must be 1: down 8 in 3 needs a 1, and no other square of it can take 1."},
             Case{only_one, "Must be 7: across 24 in 3 is 7 8 and 9, and no other square of it can take 7.",
                  "5 3 must be 7: across 24 in 3 is 7 8 and 9, and no other square of it can take 7."},
             Case{pair, "Not 2 or 4: the other square of across 11 in 2, 4 3, cannot be 7 or 9.",
                  "3 3 cannot be 2 or 4: the other square of across 11 in 2, 4 3, cannot be 7 or 9."},
             Case{pair_used, "Not 2: across 16 in 4 has 11 left for this square and 4 3, which cannot be 9.",
                  "3 3 cannot be 2: across 16 in 4 has 11 left for this square and 4 3, which cannot be 9."},
             Case{
                 crossing, "Not 4, 6 or 7: no open square of across 10 in 3 can take 1, so it is 2 3 and 5.",
                 "6 2 cannot be 4, 6 or 7: no open square of across 10 in 3 can take 1, so it is 2 3 and 5."},
             Case{crossing_many,
                  "Not 9: no open square of across 15 in 3 can take 9, so none of its combinations left has "
                  "9.",
                  "6 2 cannot be 9: no open square of across 15 in 3 can take 9, so none of its combinations "
                  "left "
                  "has 9."},
             Case{pairs, "Not 2 or 3: 3 4 and 3 6 of down 20 in 5 hold 2 and 3 between them.",
                  "3 5 cannot be 2 or 3: 3 4 and 3 6 of down 20 in 5 hold 2 and 3 between them."},
             Case{triple, "Not 6: 3 2, 3 3 and 3 4 of down 30 in 5 hold 1 2 and 6 between them.",
                  "3 5 cannot be 6: 3 2, 3 3 and 3 4 of down 30 in 5 hold 1 2 and 6 between them."},
             Case{hidden, "Not 6 or 7: down 33 in 5 needs 8 and 9, and only 3 2 and 3 6 can take them.",
                  "3 6 cannot be 6 or 7: down 33 in 5 needs 8 and 9, and only 3 2 and 3 6 can take them."},
         }) {
        EXPECT_EQ(board::explain(c.s), c.said);
        // Checked beside the plain form because both are made from one step and should differ only
        // in the opening, "Must be" against "3 4 must be", with the reason the same.
        EXPECT_EQ(board::explain_at(c.s), c.said_at);
    }
}

// What H says for each expert step, a part a press: the gist first, ending
// with what H pressed again adds, then the sums of an area or a chain's links.
// A long run with every candidate open: the bounds of its other squares lie
// far past the digits (45 less eight 1s leaves 37), which once shifted a
// digit set by more than its width.
TEST(HintWords, ARunsBoundsPastTheDigitsAreSaidAsNoBound) {
    // Nine open squares summing to 45 are the longest run there can be, so this is the extreme
    // case for the bounds.
    Step wide = step(Technique::remaining_sum, {1, 1}, set({1}), set({2, 3, 4, 5, 6, 7, 8, 9}),
                     {{across(0, 1, 45, 9), {}, 0}});
    // Eight other squares make 8 to 72, so this one would lie between 45 less 72, which is -27,
    // and 45 less 8, which is 37. Both ends are outside 1 to 9, and neither may be used directly
    // as a shift count.
    wide.rest_sum = 45, wide.rest_length = 9, wide.others_low = 8, wide.others_high = 72;
    // Just the presence of a sentence is checked, since neither bound explains the removed 1 and
    // no particular wording is fixed for such a step.
    EXPECT_FALSE(board::explain(wide).empty());
}

TEST(HintWords, ExpertTechniquesPartByPart) {
    using T = Technique;
    // Builds an area step. The own runs lie along the rows or columns of the area and the crossing
    // runs go across them, and the two totals are summed from the lists so that they cannot
    // disagree with the runs named in the text.
    const auto area = [](Pos at, DigitSet removed, DigitSet left, RunPart run, bool rows, int first, int last,
                         bool outside, std::vector<RunId> own, std::vector<RunId> crossing, int placed,
                         int rest) {
        Step s = step(T::area_sum, at, removed, left, {run});
        s.area_rows = rows, s.area_first = first, s.area_last = last, s.area_outside = outside;
        // The totals have to be added up before the lists are moved into the step, because a
        // moved-from vector can no longer be relied on to hold its runs.
        for (const RunId& r : own) s.area_total += r.sum;
        for (const RunId& r : crossing) s.area_cross += r.sum;
        s.area_own = std::move(own), s.area_crossing = std::move(crossing);
        // rest is what the squares not yet placed make together. One such square is assumed, and a
        // caller with more sets rest_length and squares itself.
        s.area_placed = placed, s.rest_sum = rest, s.rest_length = 1;
        return s;
    };
    const DigitSet all = 0x1ff;
    // Rows 3 and 4 counted from 0 are said as 4 to 5. The across runs make 16 + 25 = 41, the down
    // run wholly inside makes 34, and the 7 left over belongs to the one square whose down run
    // leaves the area.
    Step inside_one = area({3, 4}, all & ~set({7}), set({7}), {down(3, 2, 16, 3), {}, 0}, true, 3, 4, false,
                           {across(0, 3, 16, 2), across(0, 4, 25, 4)}, {down(2, 2, 34, 5)}, 0, 7);
    // The outside form subtracts the other way round: the crossing runs make 12 + 19 = 31, the
    // column itself makes 20, and the squares sticking out make 11.
    Step outside_pair = area({6, 1}, set({1, 2}), set({3, 4, 5}), {across(4, 1, 12, 3), {}, 0}, false, 5, 5,
                             true, {down(5, 0, 20, 4)}, {across(4, 1, 12, 3), across(4, 3, 19, 3)}, 0, 11);
    // Two squares share the 11, so no digit is placed. squares names the other one, {6, 8}, said
    // as 7 9, and rest_length replaces the 1 set by the helper.
    outside_pair.squares = {{6, 8}}, outside_pair.rest_length = 2;
    // Here digits already placed count too: 149 less 85 is 64, and 55 of it is placed, leaving 9.
    // The eight crossing sums and four own sums are long to say, so the explanation takes three
    // parts.
    Step placed = area({9, 5}, all & ~set({9}), set({9}), {down(9, 2, 24, 4), {}, set({8})}, true, 3, 4, true,
                       {across(0, 3, 8, 2), across(3, 3, 15, 2), across(0, 4, 11, 2), across(5, 4, 51, 7)},
                       {down(1, 2, 29, 4), down(2, 2, 26, 4), down(4, 1, 28, 4), down(5, 2, 11, 3),
                        down(7, 2, 9, 2), down(8, 1, 19, 3), down(9, 2, 24, 4), down(10, 3, 3, 2)},
                       55, 9);
    // A chain without links: squares and values stay empty, and the run fails by itself. With 7
    // here the other four squares would need 18 less 7, which is 11, but the least they can make
    // from different digits is 5 + 1 + 2 + 4 = 12.
    Step no_link = step(T::chain, {5, 1}, set({7}), set({1, 2, 4}), {{down(5, 0, 18, 5), {}, 0}});
    no_link.takes = {set({5, 6, 7, 8}), set({1, 3, 4}), set({1, 2, 3, 4, 5}), set({4, 5, 6, 7, 8})};
    // Places 4 by ruling out the rest. With 1 here the others would need 12 and make at most 6 + 3
    // + 2 = 11. With 3 they would need 10, and without a second 3 they make at most 9. The reason
    // fits in one part, so no "H again" is said.
    Step no_link_placed = step(T::chain, {2, 6}, set({1, 3}), set({4}), {{down(2, 2, 13, 4), {}, set({6})}});
    no_link_placed.takes = {set({6}), set({1, 2, 3}), set({1, 2})};
    // runs has one entry more than squares and values: run i forces values[i] at squares[i], and
    // the last run is the one that cannot be made.
    Step links =
        step(T::chain, {2, 5}, set({5}), set({2, 7}),
             {{across(1, 5, 26, 4), {}, 0}, {down(2, 1, 28, 7), {}, 0}, {across(1, 6, 31, 7), {}, 0}});
    links.squares = {{3, 5}, {2, 6}}, links.values = {set({4}), set({4})};
    // What the squares of the last run would be left with after the links. Its first two would
    // both have just 4, and a run cannot hold a digit twice.
    links.takes = {set({4}), set({4}), set({1, 2}), set({3, 6}), set({8, 9}), set({7, 9}), set({5, 9})};
    // Two of these links leave a pair of digits and the third a single one, which gives both
    // "would leave 3 3 only 1 or 2" and "would need 3 at 3 4".
    Step narrows = step(T::long_chain, {1, 1}, set({1}), set({2, 3}),
                        {{down(1, 0, 10, 3), {}, 0},
                         {across(0, 2, 6, 2), {}, 0},
                         {across(0, 3, 27, 6), {}, 0},
                         {down(2, 2, 23, 5), {}, 0}});
    narrows.squares = {{1, 2}, {2, 2}, {2, 3}}, narrows.values = {set({4, 5}), set({1, 2}), set({3})};
    // With 9, 2 and 3 used in the last run, its two remaining squares would both come down to 4,
    // so it fails.
    narrows.takes = {set({9}), set({2}), set({3}), set({2, 3, 4}), set({2, 3, 4})};

    // left is passed on its own because the candidates to read out may differ from the step's.
    // Where it is 0, no "Candidates" sentence is expected.
    const struct {
        Step s;
        DigitSet left;
        std::vector<std::string> parts;
    } cases[] = {
        {inside_one,
         0,
         {"Must be 7: the squares of rows 4 to 5 on down runs leaving them make 7, all of it here. H again "
          "for the "
          "sums.",
          "Across runs of rows 4 to 5: 16 and 25, 41 in all. Down runs wholly in rows 4 to 5: only 34. 41 "
          "less 34 "
          "leaves 7."}},
        {outside_pair,
         set({3, 4, 5}),
         {"Not 1 or 2: the squares sticking out of column 6 make 11, here and at 7 9. H again for the sums. "
          "Candidates 3 4 5.",
          "Across runs through column 6: 12 and 19, 31 in all. Down runs of column 6: only 20. 31 less 20 "
          "leaves "
          "11."}},
        {placed,
         0,
         {"Must be 9: the squares sticking out of rows 4 to 5 make 64: 55 placed and 9 here. H again for the "
          "sums.",
          "Down runs through rows 4 to 5: 29, 26, 28, 11, 9, 19, 24 and 3, 149 in all. H again for more.",
          "Across runs of rows 4 to 5: 8, 15, 11 and 51, 85 in all. 149 less 85 leaves 64."}},
        {no_link,
         set({1, 2, 4}),
         {"Not 7: down 18 in 5 cannot be made with 7 here. H again for its other squares. Candidates 1 2 4.",
          "The other squares of down 18 in 5 take 5 6 7 8, 1 3 4, 1 2 3 4 5 and 4 5 6 7 8."}},
        {no_link_placed,
         0,
         {"Must be 4: down 13 in 4 can only be made with 4 here: its other squares take 6, 1 2 3 and 1 2."}},
        {links,
         set({2, 7}),
         {"Not 5: across 31 in 7 could not be made with 5 here, by a chain of 2 links. H again for the "
          "chain. "
          "Candidates 2 7.",
          "If 3 6 were 5, across 26 in 4 would need 4 at 4 6. Then down 28 in 7 would need 4 at 3 7. H again "
          "for "
          "more.",
          "Then across 31 in 7 could not be made: its squares would take 4, 4, 1 2, 3 6, 8 9, 7 9 and 5 9."}},
        // A link that only narrows its square says what it leaves.
        {narrows,
         set({2, 3}),
         {"Not 1: down 23 in 5 could not be made with 1 here, by a chain of 3 links. H again for the chain. "
          "Candidates 2 3.",
          "If 2 2 were 1, down 10 in 3 would leave 2 3 only 4 or 5. H again for more.",
          "Then across 6 in 2 would leave 3 3 only 1 or 2. Then across 27 in 6 would need 3 at 3 4. H again "
          "for "
          "more.",
          "Then down 23 in 5 could not be made: its squares would take 9, 2, 3, 2 3 4 and 2 3 4."}},
    };
    for (const auto& c : cases) {
        // Comparing whole lists fixes the number and order of the parts as well as their words,
        // including where "H again" stands.
        EXPECT_EQ(board::hint_parts(c.s, c.left), c.parts);
        // The limit is checked on these texts too, so an expected sentence that is edited to be
        // too long fails here even when the code agrees with it.
        for (const std::string& part : board::hint_parts(c.s, c.left))
            EXPECT_LE(board::word_count(part), board::hint_words_most) << part;
    }
    // The square first, as the tool's tests read it.
    EXPECT_EQ(
        board::explain_at(no_link_placed),
        "3 7 must be 4: down 13 in 4 can only be made with 4 here: its other squares take 6, 1 2 3 and 1 2.");
}

// The expert steps as the ladder finds them on a published 12 x 12 puzzle,
// where the easier techniques run dry.
TEST(HintWords, ExpertStepsFoundOnAPublishedPuzzle) {
    std::ifstream f(std::string(test_paths::puzzles_dir) + "/published.jsonl");
    std::string line;
    // Keeps just the last line read, so twenty reads give the twentieth puzzle, which is number 19
    // when counted from 0.
    for (int i = 0; i < 20; ++i) std::getline(f, line);
    // The stored board comes with its digits filled in. They are cleared to 0 below, so that
    // grade() has the whole puzzle to work out from the clues.
    Board b = parse_document(line).board;
    for (auto& column : b)
        for (auto& cell : column)
            if (is_number(cell)) cell = Number{0};
    std::vector<std::string> said;
    // Takes the first two expert steps in the order the log has them. Steps of lower levels
    // between them are passed over.
    for (const Step& s : grade(b).log)
        if (s.level == Level::expert && said.size() < 2) said.push_back(board::explain_at(s));
    // The list is in parentheses because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(said,
              (std::vector<std::string>{
                  "10 6 must be 9: the squares sticking out of rows 4 to 5 make 64: 55 placed and 9 here. H "
                  "again for the sums.",
                  "3 7 must be 4: down 13 in 4 can only be made with 4 here: its other squares take 5 6, 1 2 "
                  "3 and 1 2."}));
}

// The saved position where the next step is an area sum: the published
// puzzle above played up to it, the candidates marked as the ladder left
// them. A hint that starts from the player's candidates says it.
TEST(HintWords, TheSavedExpertPositionNeedsAnAreaSum) {
    std::ifstream f(std::string(test_paths::puzzles_dir) + "/saves/expert-hint.numora");
    // Reads the whole file and not one line, keeping whitespace. The extra parentheses around the
    // first iterator stop the line from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const Document doc = parse_document(text);
    // The test depends on the marks: started from the digits alone, the board still has easier
    // steps, as the end of the test shows.
    ASSERT_FALSE(doc.candidates.empty());
    detail::Ladder ladder(detail::shape_of(doc.board));
    // Puts the saved position into the ladder square by square. A square with neither a digit nor
    // marks keeps the candidates the ladder was built with.
    for (std::size_t c = 0; c < ladder.shape.cells.size(); ++c) {
        const Pos& p = ladder.shape.cells[c];
        const Number v = std::get<Number>(doc.board[p[0]][p[1]]);
        // A filled square has its digit as its one candidate. 0 means the square is open and
        // leaves the set alone.
        if (v) ladder.cand[c] = detail::digit_bit(static_cast<int>(v));
        // Runs after the digit is handled, so marks for a square replace whatever was set before.
        for (const Marked& m : doc.candidates)
            if (m.at == p) ladder.cand[c] = m.digits;
    }
    std::vector<Step> log;
    ladder.walk(Level::expert, log, 1);
    // Must stop the test on failure, because log[0] is read next.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].technique, Technique::area_sum);
    EXPECT_EQ(
        board::explain(log[0]),
        "Must be 9: the squares sticking out of rows 4 to 5 make 64: 55 placed and 9 here. H again for the "
        "sums.");
    // From its digits alone the easier techniques still have work to do.
    const auto plain = next_step(doc.board);
    ASSERT_TRUE(plain);
    // Levels compare in order of difficulty. next_step() is given just the board, so it knows
    // nothing of the marks and finds something below expert.
    EXPECT_LT(plain->level, Level::expert);
}

// "is" and "are" follow how many digits there are, so the language's plural
// rule can choose; the reasons join as a list.
TEST(HintWords, ManyDigitsAlreadyPlacedAreSaidAsMany) {
    // Two of the removed digits are already in the run, so the sentence needs "are". The one-digit
    // form, "3 is already in the across run", is checked among the cases further up.
    const Step s = step(Technique::run_combinations, {2, 2}, set({1, 3}), set({2, 4, 5, 6, 7, 8, 9}),
                        {{down(2, 0, 9, 3), {set({1, 3, 5})}, set({1, 3})}});
    EXPECT_EQ(board::explain(s), "Not 1 or 3: 1 and 3 are already in the down run.");
}

// Past 30 words a hint says less at once: shorter words for each run; the
// reason before the candidates left, with no digits of its own; or the
// answer, with the reason on H pressed again. Shift+H names what to look at.
TEST(HintWords, LongHintsAreSaidShorterOrInParts) {
    using T = Technique;
    // Two runs share the work: 7 in 2 has 6 as its largest digit, which rules out 7, 8 and 9, and
    // 26 in 4 has 2 as its smallest, which rules out 1.
    const Step two_ranges = step(
        T::run_combinations, {3, 4}, set({1, 7, 8, 9}), set({2, 3, 4, 5, 6}),
        {{down(3, 2, 7, 2), {set({1, 6}), set({2, 5}), set({3, 4})}, 0},
         {across(1, 4, 26, 4),
          {set({2, 7, 8, 9}), set({3, 6, 8, 9}), set({4, 5, 8, 9}), set({4, 6, 7, 9}), set({5, 6, 7, 8})},
          0}});
    // Counted by spaces, opening with "Not 1, 7, 8 or 9:" would make this 31 words, one over the
    // most. Without it there are 25, and the candidates at the end still tell the player what is
    // left.
    EXPECT_EQ(
        board::hint_parts(two_ranges, set({2, 3, 4, 5, 6})),
        std::vector<std::string>{"Down 7 in 2 leaves at most 6 here, and across 26 in 4 needs at least 2 "
                                 "here. Candidates 2 3 4 5 6."});
    // The same reason after candidates the player had marked: the digits it
    // rules out are said first as ever, as it fits.
    EXPECT_EQ(
        board::hint_parts(two_ranges, set({2, 3})),
        std::vector<std::string>{"Not 1, 7, 8 or 9: down 7 in 2 leaves at most 6 here, and across 26 in 4 "
                                 "needs at least 2 here. Candidates 2 3."});
    // Four squares holding four digits between them make the longest subset sentence here, since
    // each square takes two numbers to say.
    Step four =
        step(T::subset, {8, 12}, set({6, 7, 8, 9}), set({2, 3, 4, 5}), {{across(9, 11, 37, 6), {}, 0}});
    four.digits = set({6, 7, 8, 9}), four.squares = {{10, 12}, {11, 12}, {12, 12}, {13, 12}};
    EXPECT_EQ(
        board::hint_parts(four, set({2, 3, 4, 5})),
        std::vector<std::string>{"11 13, 12 13, 13 13 and 14 13 of across 37 in 6 hold 6 7 8 and 9 between "
                                 "them. Candidates 2 3 4 5."});
    // A step that places a digit must say it: the squares come after.
    Step four_placed = four;
    // placed has to be set by hand: step() worked it out while four candidates were left, so
    // changing left afterwards does not update it.
    four_placed.removed = set({6, 7, 8, 9}), four_placed.left = set({5}), four_placed.placed = 5;
    EXPECT_EQ(board::hint_parts(four_placed, 0),
              std::vector<std::string>{
                  "Must be 5: 11 13, 12 13, 13 13 and 14 13 of across 37 in 6 hold 6 7 8 and 9 "
                  "between them."});
    const struct {
        Step s;
        const char* nudge;
    } nudges[] = {
        {two_ranges, "Look at 4 5: down 7 in 2 and across 26 in 4."},
        {four, "Look at 9 13: across 37 in 6."},
    };
    // A nudge names the square and its runs but neither the digits ruled out nor the answer.
    for (const auto& n : nudges) EXPECT_EQ(board::nudge(n.s), n.nudge);
}

// Known answers: puzzles as published (each with its one solution) and from
// another generator, played by H to a hint of each kind, heard part by part
// with where Shift+H points first.
TEST(HintWords, KnownHintsOnPlayedPuzzles) {
    // The hint numbers count steps in the order the game finds them, so a change to that order can
    // move a known hint to another index without any change in wording.
    const struct {
        const char* file;
        int puzzle;        // counted from 0
        std::size_t hint;  // counted from 0
        std::vector<std::string> parts;
        const char* nudge;
    } known[] = {
        {"published.jsonl",
         45,
         0,
         {"Must be 5: across 15 in 5 is 1 2 3 4 and 5, and down 22 in 3 needs at least 5 here."},
         "Look at 4 3: across 15 in 5 and down 22 in 3."},
        {"published.jsonl",
         121,
         39,
         {"Only 1, 4 or 8. H again for why.",
          "Across 27 in 6 leaves only 1, 3, 4, 5 or 8 here. Down 40 in 8 leaves only 1, 4, 6, 7 or 8 here."},
         "Look at 3 8: across 27 in 6 and down 40 in 8."},
        {"published.jsonl",
         88,
         98,
         {"Not 6 or 7: down 33 in 5 needs 8 and 9, and only 3 2 and 3 6 can take them. Candidates 8 9."},
         "Look at 3 6: down 33 in 5."},
        {"published.jsonl",
         156,
         131,
         {"Must be 7: by an area sum on rows 7 to 8. H again for the sums.",
          "The squares of rows 7 to 8 on down runs leaving them make 58: 46 placed and 12 here and at 3 8. H "
          "again "
          "for more.",
          "Across runs of rows 7 to 8: 15, 20, 14, 11, 7 and 5, 72 in all. H again for more.",
          "Down runs wholly in rows 7 to 8: only 14. 72 less 14 leaves 58."},
         "Look at 3 7: the area of rows 7 to 8."},
        {"published.jsonl",
         20,
         113,
         {"Not 7: down 18 in 5 cannot be made with 7 here. H again for its other squares. Candidates 1 2 3 4 "
          "5 6.",
          "The other squares of down 18 in 5 take 5 6 7 8, 1 3 4, 1 2 3 4 5 and 4 5 6 7 8."},
         "Look at 6 2: down 18 in 5."},
        {"published.jsonl",
         261,
         115,
         {"Must be 7: across 10 in 4 could not be made with 8 here, by a chain of 3 links. H again for the "
          "chain.",
          "If 4 8 were 8, across 30 in 4 would need 9 at 6 8. Then down 9 in 2 would need 1 at 4 9. H again "
          "for "
          "more.",
          "Then down 17 in 4 would need 1 at 6 9. Then across 10 in 4 could not be made: its squares would "
          "take 1, "
          "3, 1 and 2 4."},
         "Look at 4 8: what a digit here does to across 10 in 4."},
        {"other-generator.jsonl",
         4,
         104,
         {"Only 7 or 8: by an area sum on rows 9 to 10. H again for the sums. Candidates 7 8.",
          "The squares sticking out of rows 9 to 10 make 60: 44 placed and 16 here and at 9 11. H again for "
          "more.",
          "Down runs through rows 9 to 10: 16, 17, 7, 17, 19, 3, 22, 11, 19 and 14, 145 in all. H again for "
          "more.",
          "Across runs of rows 9 to 10: 20, 30, 3, 19 and 13, 85 in all. 145 less 85 leaves 60."},
         "Look at 11 11: the area of rows 9 to 10."},
        {"other-generator.jsonl",
         43,
         96,
         {"Not 1: down 23 in 5 could not be made with 1 here, by a chain of 4 links. H again for the chain. "
          "Candidates 3 4 5 6.",
          "If 2 2 were 1, down 10 in 3 would need 4 at 2 3. Then down 10 in 3 would need 5 at 2 4. H again "
          "for "
          "more.",
          "Then across 6 in 2 would need 2 at 3 3. Then across 27 in 6 would need 3 at 3 4. H again for "
          "more.",
          "Then down 23 in 5 could not be made: its squares would take 9, 2, 3, 2 3 4 and 2 3 4."},
         "Look at 2 2: what a digit here does to down 23 in 5."},
    };
    for (const auto& k : known) {
        SCOPED_TRACE(testing::Message() << k.file << " puzzle " << k.puzzle << " hint " << k.hint);
        std::ifstream f(std::string(test_paths::puzzles_dir) + "/" + k.file);
        std::string line;
        // Reads one line more than the number says, because puzzles are counted from 0: puzzle 0
        // needs one read.
        for (int i = 0; i <= k.puzzle; ++i) std::getline(f, line);
        const Board solution = parse_document(line).board;
        // A copy is cleared so that the solution stays whole for the comparison and for the game
        // below.
        Board empty = solution;
        for (auto& column : empty)
            for (auto& cell : column)
                if (is_number(cell)) cell = Number{0};
        // The expected texts mean little on a puzzle that has no solution or several, so the count
        // must be exactly 1 before any hint is looked at.
        const SolveResult one = count_solutions(empty, 2);
        ASSERT_EQ(one.count, 1);
        ASSERT_EQ(one.solution, solution) << "the solution stored is its one solution";
        // Declared inside the loop so that each game starts with an empty list and k.hint counts
        // within this puzzle alone.
        std::vector<std::pair<Step, DigitSet>> said;
        ASSERT_TRUE(play_by_hints(solution, nullptr, &said).finished);
        // Guards the index on the next line, since a game that ends in fewer hints would otherwise
        // be read past its end.
        ASSERT_LT(k.hint, said.size());
        // left holds the candidates that go with this hint in the game, which is what the
        // "Candidates" sentence reads out. Both names refer into said, so the list has to outlive
        // them.
        const auto& [s, left] = said[k.hint];
        EXPECT_EQ(board::nudge(s), k.nudge);
        EXPECT_EQ(board::hint_parts(s, left), k.parts);
    }
}

// In every shipped language, through its catalog: each part of each hint at
// most 30 words, and Shift+H at most 15, over whole games played by H (the
// measure, hint_words_measure, does every published and other puzzle).
TEST(HintWords, EveryPartFitsInEveryShippedLanguage) {
    // Has to stay alive for the whole test, because the catalogs are loaded through the toolkit at
    // each change of language below.
    wxInitializer init;
    ASSERT_TRUE(init.IsOk());
    std::vector<std::pair<Step, DigitSet>> said;
    // These four puzzles also appear among the known hints, where they give area sums and chains,
    // the kinds whose explanations run to several parts.
    for (const auto& [file, puzzle] :
         {std::pair{"published.jsonl", 261}, std::pair{"published.jsonl", 156},
          std::pair{"other-generator.jsonl", 43}, std::pair{"other-generator.jsonl", 4}}) {
        std::ifstream f(std::string(test_paths::puzzles_dir) + "/" + file);
        std::string line;
        for (int i = 0; i <= puzzle; ++i) std::getline(f, line);
        play_by_hints(parse_document(line).board, nullptr, &said);
    }
    // Without this, a game that recorded nothing would leave the loops below with nothing to
    // check, and the test would pass.
    ASSERT_GT(said.size(), 400u);
    for (const lang::Language& l : lang::shipped()) {
        SCOPED_TRACE(l.code);
        // start() returns the language it really settled on. If a catalog did not load, the
        // sentences of some other language would be measured under this code.
        ASSERT_EQ(lang::start(l.code), l.code);
        // The steps carry no words of their own, so the games are played once and the sentences
        // made again for each language.
        for (const auto& [s, left] : said) {
            for (const std::string& part : board::hint_parts(s, left))
                EXPECT_LE(board::word_count(part), board::hint_words_most) << part;
            EXPECT_LE(board::word_count(board::nudge(s)), board::nudge_words_most) << board::nudge(s);
        }
    }
    // The language is shared by the whole process. Tests that run after this one compare English
    // sentences and would fail if the last shipped language stayed on.
    lang::start("en");
}
