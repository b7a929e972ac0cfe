// SPDX-License-Identifier: GPL-3.0-or-later
// Hints that carry a player to the end: the next step from the player's
// candidates, and whole puzzles played by hints alone.
#include "numora/hint_play.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "numora/deduce.hpp"
#include "numora/solver.hpp"
#include "published.hpp"
#include "test_paths.hpp"

using namespace numora;

namespace {

DigitSet bit(int d) {
    return static_cast<DigitSet>(1u << (d - 1));
}

// A generated 10 x 10 Medium game part played, where the next step from the
// digits alone only rules 5 out of a square.
Document part_played() {
    std::ifstream f(std::string(test_paths::puzzles_dir) + "/saves/hint-repeats.numora");
    std::ostringstream s;
    s << f.rdbuf();
    return parse_document(s.str());
}

Number digit_at(const Board& b, Pos p) {
    return std::get<Number>(b[p[0]][p[1]]);
}

// A step is sound when it places the solution's digit or rules out others only.
void expect_sound(const Step& s, const Board& answer) {
    const Number want = digit_at(answer, s.at);
    if (s.placed) {
        EXPECT_EQ(s.placed, want) << s.at[0] << " " << s.at[1];
    }
    EXPECT_FALSE(s.removed & bit(static_cast<int>(want))) << s.at[0] << " " << s.at[1];
}

}  // namespace

TEST(NextStepFromCandidates, ARuledOutDigitIsNotRuledOutAgain) {
    const Document doc = part_played();
    const SolveResult answer = count_solutions(doc.board, 2);
    ASSERT_EQ(answer.count, 1);
    const std::optional<Step> first = next_step(doc.board);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->placed, 0) << "the position is one where the digits alone only rule out";
    EXPECT_EQ(next_step(doc.board, {}), first) << "no candidates: the same as from the digits";

    const std::vector<Marked> marked{{first->at, static_cast<DigitSet>(0x1ff & ~first->removed)}};
    const std::optional<Step> second = next_step(doc.board, marked);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->at == first->at && (second->removed & first->removed))
        << "the candidates already leave those digits out";
    expect_sound(*second, answer.solution);

    // A square marked with its one answer is still hinted, by a step that
    // places it: ruling out around one digit would change nothing.
    const Number want = digit_at(answer.solution, first->at);
    const std::vector<Marked> pinned{{first->at, bit(static_cast<int>(want))}};
    const std::optional<Step> third = next_step(doc.board, pinned);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->at != first->at || third->placed == want);
    expect_sound(*third, answer.solution);
}

TEST(NextStepFromCandidates, MarksOffTheSquaresAreIgnored) {
    const Document doc = part_played();
    const std::optional<Step> plain = next_step(doc.board);
    ASSERT_TRUE(plain);
    Pos filled{}, clue{};
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            if (is_number(doc.board[x][y]) && digit_at(doc.board, {x, y})) filled = {x, y};
            if (is_clue(doc.board[x][y])) clue = {x, y};
        }
    for (const Marked& m : {Marked{filled, bit(1)}, Marked{clue, 0x1ff}, Marked{{-1, 3}, 3},
                            Marked{{10, 0}, 3}, Marked{{3, 99}, 3}, Marked{plain->at, 0}})
        EXPECT_EQ(next_step(doc.board, {m}), plain) << m.at[0] << " " << m.at[1];
}

// Each case: whether it ends with every square filled; none may be wrong.
TEST(PlayByHints, GeneratedAndPublishedPuzzlesFinish) {
    struct Case {
        std::string name;
        Board solution;
    };
    std::vector<Case> cases;
    for (Level level : {Level::medium, Level::hard})
        for (int n : {9, 12})
            for (std::uint64_t seed : {1u, 2u}) {
                cases.push_back(
                    {std::string(name_of(level)) + " " + std::to_string(n) + " seed " + std::to_string(seed),
                     *gen_seeded(n, seed, level)->board});
            }
    // Expert steps leave the candidates the next hint starts from.
    for (std::uint64_t seed : {1u, 2u})
        cases.push_back(
            {"expert 9 seed " + std::to_string(seed), *gen_seeded(9, seed, Level::expert)->board});
    int taken = 0, expert = 0;
    for (std::size_t i = 0; i < published().size() && (taken < 4 || expert < 1); ++i) {
        const Level l = grade(emptied(published()[i].board)).level;
        if ((l == Level::medium || l == Level::hard) && taken < 4) {
            cases.push_back({"published " + std::to_string(i), published()[i].board});
            ++taken;
        } else if (l == Level::expert && expert < 1) {
            cases.push_back({"published expert " + std::to_string(i), published()[i].board});
            ++expert;
        }
    }
    ASSERT_EQ(taken, 4);
    ASSERT_EQ(expert, 1);
    for (const Case& c : cases) {
        const HintPlay p = play_by_hints(c.solution);
        EXPECT_TRUE(p.finished) << c.name << ": " << p.empty_left << " left after " << p.hints << " hints";
        EXPECT_EQ(p.wrong, 0) << c.name;
        EXPECT_EQ(p.ms.size(), static_cast<std::size_t>(p.hints) + 1)
            << c.name << ": and the last H finds none";
    }
}

// A puzzle with two solutions needs guessing however strong the steps: the
// hints stop short, each one true of the stored solution.
TEST(PlayByHints, APuzzleThatNeedsGuessingStopsShortWithoutAWrongStep) {
    const HintPlay p = play_by_hints(ambiguous().front().board);
    EXPECT_FALSE(p.finished);
    EXPECT_GT(p.empty_left, 0);
    EXPECT_EQ(p.wrong, 0);
    EXPECT_GT(p.placed, 0) << "the squares both solutions share are reached";
}

// The saved position whose next step is an area sum placing 9 at [9, 5]. With
// that square marked 9 alone, it starts from all nine digits: the steps that
// only rule digits out of it are passed over, and the one that places it is
// still given, by whatever technique gets there.
TEST(NextStepFromCandidates, APinnedSquareAtAnExpertStepIsPlacedNotRuledOut) {
    std::ifstream f(std::string(test_paths::puzzles_dir) + "/saves/expert-hint.numora");
    std::ostringstream text;
    text << f.rdbuf();
    Document doc = parse_document(text.str());
    const SolveResult answer = count_solutions(doc.board, 2);
    ASSERT_EQ(answer.count, 1);
    const std::optional<Step> area = next_step(doc.board, doc.candidates);
    ASSERT_TRUE(area);
    ASSERT_EQ(area->at, (Pos{9, 5}));
    EXPECT_EQ(area->technique, Technique::area_sum);
    EXPECT_EQ(area->placed, 9);

    for (Marked& m : doc.candidates)
        if (m.at == area->at) m.digits = bit(9);
    // Played on from there, the pinned square is only ever placed.
    for (int i = 0; i < 200; ++i) {
        const std::optional<Step> s = next_step(doc.board, doc.candidates);
        ASSERT_TRUE(s) << "stopped after " << i << " steps";
        expect_sound(*s, answer.solution);
        if (s->at == area->at) {
            EXPECT_EQ(s->placed, 9);
            return;
        }
        std::erase_if(doc.candidates, [&](const Marked& m) { return m.at == s->at; });
        if (s->placed)
            doc.board[s->at[0]][s->at[1]] = Number{s->placed};
        else
            doc.candidates.push_back({s->at, s->left});
    }
    FAIL() << "the pinned square was never reached";
}
