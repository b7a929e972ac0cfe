// SPDX-License-Identifier: GPL-3.0-or-later
#include "numora/deduce.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <string>

#include "numora/document.hpp"
#include "test_paths.hpp"

using namespace numora;

namespace {

std::vector<Document> read_jsonl(const std::string& name) {
    std::ifstream f(std::string(test_paths::puzzles_dir) + "/" + name);
    std::vector<Document> docs;
    for (std::string line; std::getline(f, line);)
        if (!line.empty()) docs.push_back(parse_document(line));
    return docs;
}

// The longest chain followed square by square, in links.
constexpr std::size_t longest = 3;
// ... and followed all at once.
constexpr std::size_t longest_long = 16;

DigitSet bit(int d) {
    return static_cast<DigitSet>(1u << (d - 1));
}

// 2 x 2 squares under a row and a column of clues:
//   .      [0,4]  [0,3]
//   [3,0]  a      b
//   [4,0]  c      d
// down 4 in 2 is 1 and 3, down 3 in 2 is 1 and 2, across 3 in 2 is 1 and 2,
// across 4 in 2 is 1 and 3: a 1, b 2, c 3, d 1.
Board tiny(Number a = 0, Number b = 0, Number c = 0, Number d = 0) {
    return {{Blank{}, Clue{3, 0}, Clue{4, 0}}, {Clue{0, 4}, a, c}, {Clue{0, 3}, b, d}};
}

}  // namespace

TEST(Deduce, PublishedPuzzlesAreGradedBySoundSteps) {
    const std::vector<Document> docs = read_jsonl("published.jsonl");
    ASSERT_EQ(docs.size(), 499u);
    std::array<int, 5> by_level{};
    std::array<int, longest + 2> chains{};  // by links
    int areas = 0, hidden = 0;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        const Board& b = docs[i].board;
        const Grade g = grade(b);
        ++by_level[static_cast<int>(g.level)];
        ASSERT_EQ(g.steps, static_cast<int>(g.log.size()));
        for (const Step& s : g.log) {
            const int digit = static_cast<int>(std::get<Number>(b[s.at[0]][s.at[1]]));
            ASSERT_FALSE(s.removed & bit(digit))
                << "puzzle " << i << " rules out its own digit at " << s.at[0] << "," << s.at[1] << " by "
                << name_of(s.technique);
            if (s.placed) {
                ASSERT_EQ(s.placed, digit) << "puzzle " << i;
            }
            ASSERT_EQ(s.level, level_of(s.technique));
            ASSERT_LE(s.level, g.level == Level::guessing ? Level::expert : g.level);
            ASSERT_FALSE(s.runs.empty());
            if (s.technique == Technique::chain) {
                // A link is a run forcing a digit into a square; then the run that fails.
                ASSERT_LE(s.values.size(), longest) << "puzzle " << i;
                ASSERT_EQ(s.squares.size(), s.values.size());
                ASSERT_EQ(s.runs.size(), s.values.size() + 1);
                ASSERT_FALSE(s.takes.empty()) << "what the failing run's squares could take";
                ++chains[s.values.size()];
            }
            if (s.technique == Technique::hidden_subset) {
                // The squares hold the digits between them and nothing else.
                ASSERT_EQ(s.squares.size(), static_cast<std::size_t>(std::popcount(s.digits)));
                ASSERT_TRUE(s.left & s.digits);
                ASSERT_FALSE(s.left & ~s.digits);
                ++hidden;
            }
            if (s.technique == Technique::area_sum) {
                ASSERT_LE(s.squares.size(), 1u);
                ASSERT_EQ(s.rest_length, static_cast<int>(s.squares.size()) + 1);
                ++areas;
            }
        }
    }
    // Known answer: the published set by level, none left to guessing.
    EXPECT_EQ(by_level, (std::array<int, 5>{114, 289, 55, 41, 0}));
    // Each technique past the medium ones does its part.
    EXPECT_GT(hidden, 0);
    EXPECT_GT(areas, 0);
    EXPECT_GT(chains[0], 0);
    EXPECT_GT(chains[longest], 0);
}

// Puzzles from another generator's hardest levels: every one reasoned
// through without guessing, by sound steps; the ones no chain of three
// links reaches need a long chain, each link a run narrowing a square.
TEST(Deduce, AnotherGeneratorsPuzzlesNeedNoGuessing) {
    const std::vector<Document> docs = read_jsonl("other-generator.jsonl");
    ASSERT_EQ(docs.size(), 135u);
    std::array<int, 5> by_level{};
    int long_chains = 0;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        const Board& b = docs[i].board;
        const Grade g = grade(b);
        ++by_level[static_cast<int>(g.level)];
        for (const Step& s : g.log) {
            const int digit = static_cast<int>(std::get<Number>(b[s.at[0]][s.at[1]]));
            ASSERT_FALSE(s.removed & bit(digit))
                << "puzzle " << i << " rules out its own digit at " << s.at[0] << "," << s.at[1] << " by "
                << name_of(s.technique);
            if (s.technique != Technique::long_chain) continue;
            ASSERT_LE(s.values.size(), longest_long);
            ASSERT_EQ(s.squares.size(), s.values.size());
            ASSERT_EQ(s.runs.size(), s.values.size() + 1);
            ASSERT_EQ(std::popcount(s.removed), 1) << "one supposition a step";
            for (DigitSet v : s.values) ASSERT_NE(v, 0);
            ++long_chains;
        }
    }
    EXPECT_EQ(by_level, (std::array<int, 5>{0, 9, 18, 108, 0}));
    EXPECT_GT(long_chains, 0);
    // Known answer: a long chain is left out, and those puzzles need guessing.
    int guessing = 0;
    for (const Document& d : docs)
        guessing +=
            grade(d.board, 0, 1u << static_cast<unsigned>(Technique::long_chain)).level == Level::guessing;
    EXPECT_EQ(guessing, 20);
}

// The other generator's puzzles side by side on one wide board need hundreds
// of expert steps, so the grade takes them several to a look past the first
// looks, long chains too: every step still sound, and the board reasoned
// through as each puzzle alone is.
TEST(Deduce, ABoardOfManyExpertPuzzlesIsGradedBySoundSteps) {
    const std::vector<Document> docs = read_jsonl("other-generator.jsonl");
    std::size_t height = 0;
    for (const Document& d : docs) height = std::max(height, d.board.empty() ? 0 : d.board[0].size());
    Board wide;
    for (const Document& d : docs)
        for (Column col : d.board) {
            col.resize(height, Blank{});
            wide.push_back(std::move(col));
        }
    const Grade g = grade(wide);
    ASSERT_TRUE(g.decided);
    EXPECT_EQ(g.level, Level::expert);
    int long_chains = 0;
    for (const Step& s : g.log) {
        const int digit = static_cast<int>(std::get<Number>(wide[s.at[0]][s.at[1]]));
        ASSERT_FALSE(s.removed & bit(digit))
            << "rules out its own digit at " << s.at[0] << "," << s.at[1] << " by " << name_of(s.technique);
        if (s.placed) {
            ASSERT_EQ(s.placed, digit);
        }
        if (s.technique != Technique::long_chain) continue;
        ASSERT_LE(s.values.size(), longest_long);
        ASSERT_EQ(s.runs.size(), s.values.size() + 1);
        ASSERT_EQ(std::popcount(s.removed), 1) << "one supposition a step";
        ++long_chains;
    }
    EXPECT_GT(long_chains, 0);
}

TEST(Deduce, KnownGrades) {
    const std::vector<Document> docs = read_jsonl("published.jsonl");
    ASSERT_GE(docs.size(), 3u);
    std::vector<std::pair<Level, int>> got;
    for (int i = 0; i < 3; ++i) {
        const Grade g = grade(docs[i].board);
        got.push_back({g.level, g.steps});
    }
    const std::vector<std::pair<Level, int>> want = {{Level::easy, 69}, {Level::easy, 70}, {Level::easy, 70}};
    EXPECT_EQ(got, want);
}

TEST(Deduce, TwoSolutionsIsGuessing) {
    const std::vector<Document> docs = read_jsonl("ambiguous.jsonl");
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(grade(docs[0].board).level, Level::guessing);
}

TEST(Deduce, TinyBoardIsEasyInFourPlacements) {
    const Grade g = grade(tiny());
    EXPECT_EQ(g.level, Level::easy);
    ASSERT_EQ(g.steps, 4);
    for (const Step& s : g.log) EXPECT_NE(s.placed, 0);
}

TEST(Deduce, NextStepPlacesFirstInReadingOrder) {
    const auto s = next_step(tiny());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->technique, Technique::run_combinations);
    EXPECT_EQ(s->level, Level::easy);
    EXPECT_EQ(s->at, (Pos{1, 1}));
    EXPECT_EQ(s->placed, 1);
    EXPECT_EQ(s->removed, 0x1fe);
    EXPECT_EQ(s->left, bit(1));
    ASSERT_EQ(s->runs.size(), 2u);
    // Both runs rule out seven digits; across is taken first.
    EXPECT_EQ(s->runs[0].run, (RunId{{0, 1}, true, 3, 2}));
    EXPECT_EQ(s->runs[0].combos, (std::vector<DigitSet>{static_cast<DigitSet>(bit(1) | bit(2))}));
    EXPECT_EQ(s->runs[1].run, (RunId{{1, 0}, false, 4, 2}));
    EXPECT_EQ(s->runs[1].combos, (std::vector<DigitSet>{static_cast<DigitSet>(bit(1) | bit(3))}));

    // The player's 1 is taken as given: the square beside it follows.
    const auto t = next_step(tiny(1));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->at, (Pos{2, 1}));
    EXPECT_EQ(t->placed, 2);
    EXPECT_EQ(t->runs[0].used, bit(1));
}

TEST(Deduce, NextStepGivesNothingForBadOrFullBoards) {
    EXPECT_FALSE(next_step(tiny(1, 2, 3, 1)));  // full
    EXPECT_FALSE(next_step(tiny(10)));          // not a digit
    EXPECT_FALSE(next_step(tiny(-1)));
    EXPECT_FALSE(next_step(tiny(1, 1)));        // 1 twice across
    EXPECT_FALSE(next_step(tiny(0, 0, 0, 3)));  // no combination of down 3 in 2 has 3
    EXPECT_FALSE(next_step(tiny(1, 2, 3, 2)));  // across 4 in 2 adds up to 5
}
