// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/hint_words.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ladder.hpp"
#include "numora/document.hpp"

using namespace numora;

namespace {

DigitSet set(std::initializer_list<int> digits) {
    DigitSet s = 0;
    for (int d : digits) s |= static_cast<DigitSet>(1u << (d - 1));
    return s;
}

RunId across(int x, int y, int sum, int len) {
    return {{x, y}, true, sum, len};
}
RunId down(int x, int y, int sum, int len) {
    return {{x, y}, false, sum, len};
}

Step step(Technique t, Pos at, DigitSet removed, DigitSet left, std::vector<RunPart> runs) {
    Step s;
    s.technique = t;
    s.level = level_of(t);
    s.at = at;
    s.removed = removed;
    s.left = left;
    if (std::popcount(static_cast<unsigned>(left)) == 1)
        s.placed = std::countr_zero(static_cast<unsigned>(left)) + 1;
    s.runs = std::move(runs);
    return s;
}

// 2 x 2 squares: down 4 in 2 and 3 in 2, across 3 in 2 and 4 in 2.
Board tiny(Number a = 0) {
    return {
        {Blank{}, Clue{3, 0}, Clue{4, 0}}, {Clue{0, 4}, a, Number{0}}, {Clue{0, 3}, Number{0}, Number{0}}};
}

}  // namespace

TEST(HintWords, StepsFoundOnATinyBoard) {
    const auto first = next_step(tiny());
    ASSERT_TRUE(first);
    EXPECT_EQ(board::explain(*first), "Must be 1: across 3 in 2 is 1 and 2, and down 4 in 2 is 1 and 3.");
    EXPECT_EQ(board::explain_at(*first),
              "2 2 must be 1: across 3 in 2 is 1 and 2, and down 4 in 2 is 1 and 3.");
    const auto beside = next_step(tiny(1));
    ASSERT_TRUE(beside);
    EXPECT_EQ(board::explain_at(*beside), "3 2 must be 2: across 3 in 2 already has 1, leaving 2.");
}

TEST(HintWords, EachTechniqueWordForWord) {
    using T = Technique;
    const DigitSet all = 0x1ff;
    struct Case {
        Step s;
        const char* said;
        const char* said_at;
    };
    Step remaining = step(T::remaining_sum, {2, 3}, set({8, 9}), set({1, 2, 3, 4, 5, 6, 7}),
                          {{across(0, 3, 17, 3), {}, 0}});
    remaining.rest_sum = 17, remaining.rest_length = 3, remaining.others_low = 10, remaining.others_high = 15;
    Step remaining_used =
        step(T::remaining_sum, {2, 3}, set({1, 2}), set({3, 4, 5, 6}), {{across(0, 3, 22, 4), {}, set({5})}});
    remaining_used.rest_sum = 17, remaining_used.rest_length = 3;
    remaining_used.others_low = 3, remaining_used.others_high = 14;
    Step last_two = step(T::remaining_sum, {2, 3}, set({1}), set({2, 3}), {{down(2, 0, 9, 3), {}, set({4})}});
    last_two.rest_sum = 5, last_two.rest_length = 2, last_two.others_low = 2, last_two.others_high = 3;
    Step only = step(T::only_square, {4, 2}, all & ~set({1}), set({1}),
                     {{down(4, 0, 8, 3), {set({1, 2, 5}), set({1, 3, 4})}, 0}});
    only.digits = set({1});
    Step only_one =
        step(T::only_square, {4, 2}, set({8, 9}), set({7}), {{across(1, 2, 24, 3), {set({7, 8, 9})}, 0}});
    only_one.digits = set({7});
    Step pair = step(T::pair_sum, {2, 2}, set({2, 4}), set({3, 5}), {{across(1, 2, 11, 2), {}, 0}});
    pair.rest_sum = 11, pair.rest_length = 2, pair.digits = set({7, 9}), pair.squares = {{3, 2}};
    Step pair_used =
        step(T::pair_sum, {2, 2}, set({2}), set({3, 5}), {{across(1, 2, 16, 4), {}, set({1, 4})}});
    pair_used.rest_sum = 11, pair_used.rest_length = 2, pair_used.digits = set({9}),
    pair_used.squares = {{3, 2}};
    Step crossing = step(T::crossing_combinations, {5, 1}, set({4, 6, 7}), set({2, 3, 5}),
                         {{across(3, 1, 10, 3), {set({2, 3, 5})}, 0}});
    crossing.digits = set({1});
    Step crossing_many = step(
        T::crossing_combinations, {5, 1}, set({9}), set({1, 2, 3, 4, 5, 6, 7, 8}),
        {{across(3, 1, 15, 3),
          {set({1, 6, 8}), set({2, 5, 8}), set({2, 6, 7}), set({3, 4, 8}), set({3, 5, 7}), set({4, 5, 6})},
          0}});
    crossing_many.digits = set({9});
    Step pairs = step(T::subset, {2, 4}, set({2, 3}), set({1, 4, 5}), {{down(2, 0, 20, 5), {}, 0}});
    pairs.digits = set({2, 3}), pairs.squares = {{2, 3}, {2, 5}};
    Step triple = step(T::subset, {2, 4}, set({6}), set({8, 9}), {{down(2, 0, 30, 5), {}, 0}});
    triple.digits = set({1, 2, 6}), triple.squares = {{2, 1}, {2, 2}, {2, 3}};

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
         }) {
        EXPECT_EQ(board::explain(c.s), c.said);
        EXPECT_EQ(board::explain_at(c.s), c.said_at);
    }
}

TEST(HintWords, ExpertTechniquesWordForWord) {
    using T = Technique;
    const auto area = [](Pos at, DigitSet removed, DigitSet left, RunPart run, bool rows, int first, int last,
                         bool outside, int total, int cross, int placed, int rest) {
        Step s = step(T::area_sum, at, removed, left, {run});
        s.area_rows = rows, s.area_first = first, s.area_last = last, s.area_outside = outside;
        s.area_total = total, s.area_cross = cross, s.area_placed = placed;
        s.rest_sum = rest, s.rest_length = 1;
        return s;
    };
    const DigitSet all = 0x1ff;
    Step inside_one = area({3, 4}, all & ~set({7}), set({7}), {down(3, 2, 16, 3), {}, 0}, true, 3, 4, false, 41,
                           34, 0, 7);
    Step outside_pair = area({6, 1}, set({1, 2}), set({3, 4, 5}), {across(4, 1, 12, 3), {}, 0}, false, 5, 5,
                             true, 20, 31, 0, 11);
    outside_pair.squares = {{6, 8}}, outside_pair.rest_length = 2;
    Step placed = area({9, 5}, all & ~set({9}), set({9}), {down(9, 2, 24, 4), {}, set({8})}, true, 3, 4, true,
                       85, 149, 55, 9);
    Step no_link = step(T::chain, {5, 1}, set({7}), set({1, 2, 4}), {{down(5, 0, 18, 5), {}, 0}});
    Step no_link_placed = step(T::chain, {2, 6}, set({1, 3}), set({4}), {{down(2, 2, 13, 4), {}, set({6})}});
    Step links = step(T::chain, {2, 5}, set({5}), set({2, 7}),
                      {{across(1, 5, 26, 4), {}, 0}, {down(2, 1, 28, 7), {}, 0}, {across(1, 6, 31, 7), {}, 0}});
    links.squares = {{3, 5}, {2, 6}}, links.values = {4, 4};

    const struct {
        Step s;
        const char* said_at;
    } cases[] = {
        {inside_one,
         "4 5 must be 7: the across runs of rows 4 to 5 make 41 and the down runs wholly inside the rows 34, which "
         "leaves 7 for this square, on down runs that leave the rows."},
        {outside_pair,
         "7 2 cannot be 1 or 2: the across runs through column 6 make 31 and the down runs of the column 20, which "
         "leaves 11 for this square and 7 9, outside the column."},
        {placed,
         "10 6 must be 9: the down runs through rows 4 to 5 make 149 and the across runs of the rows 85, which "
         "leaves 64 for the squares outside the rows: 55 already placed and 9 for this square."},
        {no_link,
         "6 2 cannot be 7: down 18 in 5 cannot be made with 7 here, by the digits its other squares can take."},
        {no_link_placed,
         "3 7 must be 4: down 13 in 4 can only be made with 4 here, by the digits its other squares can take."},
        {links,
         "3 6 cannot be 5: if this square were 5, across 26 in 4 would need 4 at 4 6, and down 28 in 7 would need "
         "4 at 3 7. Then across 31 in 7 could not be made."},
    };
    for (const auto& c : cases) EXPECT_EQ(board::explain_at(c.s), c.said_at);
    EXPECT_EQ(board::explain(links),
              "Not 5: if this square were 5, across 26 in 4 would need 4 at 4 6, and down 28 in 7 would need 4 at 3 "
              "7. Then across 31 in 7 could not be made.");
}

// The expert steps as the ladder finds them on a published 12 x 12 puzzle,
// where the easier techniques run dry.
TEST(HintWords, ExpertStepsFoundOnAPublishedPuzzle) {
    std::ifstream f(std::string(PUZZLES_DIR) + "/published.jsonl");
    std::string line;
    for (int i = 0; i < 20; ++i) std::getline(f, line);
    Board b = parse_document(line).board;
    for (auto& column : b)
        for (auto& cell : column)
            if (is_number(cell)) cell = Number{0};
    std::vector<std::string> said;
    for (const Step& s : grade(b).log)
        if (s.level == Level::expert && said.size() < 2) said.push_back(board::explain_at(s));
    EXPECT_EQ(said, (std::vector<std::string>{
                        "10 6 must be 9: the down runs through rows 4 to 5 make 149 and the across runs of the "
                        "rows 85, which leaves 64 for the squares outside the rows: 55 already placed and 9 for "
                        "this square.",
                        "3 7 must be 4: down 13 in 4 can only be made with 4 here, by the digits its other squares "
                        "can take."}));
}

// The saved position where the next step is an area sum: the published
// puzzle above played up to it, the candidates marked as the ladder left
// them. A hint that starts from the player's candidates says it.
TEST(HintWords, TheSavedExpertPositionNeedsAnAreaSum) {
    std::ifstream f(std::string(PUZZLES_DIR) + "/saves/expert-hint.numora");
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const Document doc = parse_document(text);
    ASSERT_FALSE(doc.candidates.empty());
    detail::Ladder ladder(detail::shape_of(doc.board));
    for (std::size_t c = 0; c < ladder.shape.cells.size(); ++c) {
        const Pos& p = ladder.shape.cells[c];
        const Number v = std::get<Number>(doc.board[p[0]][p[1]]);
        if (v) ladder.cand[c] = detail::digit_bit(static_cast<int>(v));
        for (const Marked& m : doc.candidates)
            if (m.at == p) ladder.cand[c] = m.digits;
    }
    std::vector<Step> log;
    ladder.walk(Level::expert, log, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].technique, Technique::area_sum);
    EXPECT_EQ(board::explain(log[0]),
              "Must be 9: the down runs through rows 4 to 5 make 149 and the across runs of the rows 85, which "
              "leaves 64 for the squares outside the rows: 55 already placed and 9 for this square.");
    // From its digits alone the easier techniques still have work to do.
    const auto plain = next_step(doc.board);
    ASSERT_TRUE(plain);
    EXPECT_LT(plain->level, Level::expert);
}

// "is" and "are" follow how many digits there are, so the language's plural
// rule can choose; the reasons join as a list.
TEST(HintWords, ManyDigitsAlreadyPlacedAreSaidAsMany) {
    const Step s = step(Technique::run_combinations, {2, 2}, set({1, 3}), set({2, 4, 5, 6, 7, 8, 9}),
                        {{down(2, 0, 9, 3), {set({1, 3, 5})}, set({1, 3})}});
    EXPECT_EQ(board::explain(s), "Not 1 or 3: 1 and 3 are already in the down run.");
}
