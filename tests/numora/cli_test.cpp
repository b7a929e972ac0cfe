// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "numora/deduce.hpp"
#include "numora/document.hpp"
#include "numora/runs.hpp"
#include "numora/solver.hpp"
#include "test_paths.hpp"

namespace {

struct Ran {
    int status;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream f(path);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the tool through the shell, feeding `input` on standard input.
Ran run(const std::string& args, const std::string& input = "") {
    // Named after the test and the process: CTest runs the cases of this file
    // side by side, and another build's suite may run the same case at once.
    const std::string dir = testing::TempDir() + "numora_" +
                            testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                            std::to_string(getpid()) + "_";
    const std::string in = dir + "in", out = dir + "out", err = dir + "err";
    std::ofstream(in) << input;
    const std::string cmd =
        std::string(test_paths::cli_program) + " " + args + " <" + in + " >" + out + " 2>" + err;
    const int raw = std::system(cmd.c_str());
    Ran ran{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    std::error_code ec;
    for (const std::string& f : {in, out, err}) std::filesystem::remove(f, ec);
    return ran;
}

// Runs the tool with the output of a shell command on standard input, and
// measures the most memory the tool's process held (RUSAGE_CHILDREN covers
// every child this test has waited for; each case is its own process).
struct Piped : Ran {
    long max_rss_mb;
};
Piped run_piped(const std::string& source, const std::string& args) {
    const std::string dir = testing::TempDir() + "numora_" +
                            testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                            std::to_string(getpid()) + "_";
    const std::string out = dir + "out", err = dir + "err";
    const std::string cmd = source + " | " + test_paths::cli_program + " " + args + " >" + out + " 2>" + err;
    const int raw = std::system(cmd.c_str());
    rusage use{};
    ::getrusage(RUSAGE_CHILDREN, &use);
    Piped piped{{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)}, use.ru_maxrss / 1024};
    std::error_code ec;
    for (const std::string& f : {out, err}) std::filesystem::remove(f, ec);
    return piped;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) v.push_back(l);
    return v;
}

}  // namespace

TEST(Cli, BadInputIsOneLineOnStandardErrorAndStatusTwo) {
    const std::string game =
        "{\"board\": [[null, [0, 3], [0, 7]], [[4, 0], 0, 0], [[6, 0], 0, 0]], "
        "\"difficulty\": 9, \"size\": [3, 3]}";
    const std::string two_games = game + "\n" + game + "\n";
    struct Case {
        const char* args;
        std::string input;
    };
    for (const Case& c :
         {Case{"", ""},
          Case{"frobnicate", ""},
          Case{"generate", ""},
          Case{"generate 4", ""},
          Case{"generate 21", ""},
          Case{"generate x", ""},
          Case{"generate 7 --seed", ""},
          Case{"generate 7 --seed 1x", ""},
          Case{"generate 7 --count -1", ""},
          Case{"generate 7 --bogus", ""},
          Case{"generate 7 8", ""},
          Case{"solve --bogus", ""},
          Case{"solve /nonexistent/file", ""},
          Case{"solve", ""},
          Case{"solve", "not json"},
          Case{"solve", "[1, 2]"},
          Case{"solve", "{\"board\": 1, \"difficulty\": 9, \"size\": [2, 2]}"},
          Case{"solve", "{\"board\": [[1]], \"size\": [1, 1]}"},
          Case{"solve", "{\"board\": [[1, 2], [3]], \"difficulty\": 9, \"size\": [2, 2]}"},
          Case{"solve", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["},
          Case{"bench --bogus", ""},
          Case{"solve --nodes", ""},
          Case{"solve --nodes -1", ""},
          Case{"solve --nodes x", ""},
          Case{"solve a b", ""},
          Case{"runs", ""},
          Case{"runs /nonexistent/file 1 1", ""},
          Case{"runs - 1", ""},
          Case{"runs - 1 1 1", ""},
          Case{"runs - 1 1", "not json"},
          Case{"runs - x 1", game},
          Case{"runs - 0 1", game},
          Case{"runs - 1 4", game},
          Case{"runs - 4 1", game},
          Case{"runs - 1 1", two_games},
          Case{"check", ""},
          Case{"check - -", ""},
          Case{"check /nonexistent/file", ""},
          Case{"check -", two_games},
          Case{"hint", ""},
          Case{"hint - -", game},
          Case{"hint /nonexistent/file", ""},
          Case{"hint -", two_games},
          Case{"bench --hints --count -1", ""},
          Case{"bench --hints --count x", ""},
          Case{"grade --work", ""},
          Case{"grade --work -1", ""},
          Case{"grade --without", ""},
          Case{"grade --without guessing", game},
          Case{"grade --without long_chain", game},
          Case{"grade a b", ""},
          Case{"grade --bogus", ""},
          Case{"bench --puzzles /", ""},
          Case{"bench --check --puzzles /nonexistent/file", ""}}) {
        const Ran r = run(c.args, c.input);
        EXPECT_EQ(r.status, 2) << c.args << " < " << c.input;
        EXPECT_TRUE(r.out.empty()) << c.args;
        EXPECT_EQ(lines(r.err).size(), 1u) << c.args << ": " << r.err;
    }
}

TEST(Cli, GeneratedPuzzlesSolveBackToThemselves) {
    const Ran gen = run("generate 7 --seed 5 --count 3");
    ASSERT_EQ(gen.status, 0) << gen.err;
    const std::vector<std::string> puzzles = lines(gen.out);
    ASSERT_EQ(puzzles.size(), 3u);
    for (const std::string& line : puzzles) {
        EXPECT_TRUE(line.starts_with("{\"board\": [[")) << line;
        const numora::Document doc = numora::parse_document(line);
        EXPECT_EQ(doc.difficulty, 9);
        EXPECT_EQ(doc.size, (std::vector<numora::Number>{7, 7}));
        EXPECT_EQ(numora::to_json_text(doc), line);  // already in the compact form
    }
    const Ran solved = run("solve", gen.out);
    ASSERT_EQ(solved.status, 0) << solved.err;
    const std::vector<std::string> verdicts = lines(solved.out);
    ASSERT_EQ(verdicts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(verdicts[i], "unique " + puzzles[i]);

    // Each puzzle of a batch comes again alone from its own seed.
    EXPECT_EQ(lines(run("generate 7 --seed 6").out), std::vector<std::string>{puzzles[1]});
}

TEST(Cli, SolveSaysNoneOrMultipleAndReadsFiles) {
    const Ran multiple = run(std::string("solve ") + test_paths::puzzles_dir + "/ambiguous.jsonl");
    EXPECT_EQ(multiple.status, 0);
    EXPECT_EQ(multiple.out, "multiple\n");

    // A pretty-printed document spread over lines is one document.
    const Ran none = run("solve",
                         "{\"board\": [[null, [3, 0], [8, 0]],\n [[0, 4], 0, 0],\n [[0, 6], 0, 0]],\n"
                         " \"difficulty\": 9,\n \"size\": [3, 3]}\n");
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, "none\n");
}

namespace {

// The first published puzzle as a player might leave it: 8 and 9 typed in
// row 3 (the solution has 8 6 9), a 12 below the 8, the rest empty.
numora::Document in_play() {
    const std::string text = slurp(std::string(test_paths::puzzles_dir) + "/published.jsonl");
    numora::Document doc = numora::parse_document(text.substr(0, text.find('\n')));
    for (auto& col : doc.board)
        for (auto& c : col)
            if (std::holds_alternative<numora::Number>(c)) c = numora::Number{0};
    doc.board[1][2] = numora::Number{8};
    doc.board[2][2] = numora::Number{9};
    doc.board[1][3] = numora::Number{12};
    return doc;
}

}  // namespace

TEST(Cli, RunsTellsASquaresRunsCombinationsAndCandidates) {
    const std::string game = numora::to_json_text(in_play());
    struct Case {
        const char* square;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases{
        {"2 3",
         {"square 2 3: 8", "across: sum 23 from 1 3: 2 3 is 8, 3 3 is 9, 4 3 is empty; combinations: 6 8 9",
          "down: sum 23 from 2 2: 2 3 is 8, 2 4 is 12, 2 5 is empty; combinations: none",
          "candidates: none"}},
        {"4 3",
         {"square 4 3: empty",
          "across: sum 23 from 1 3: 2 3 is 8, 3 3 is 9, 4 3 is empty; combinations: 6 8 9",
          "down: sum 15 from 4 1: 4 2 is empty, 4 3 is empty, 4 4 is empty; combinations: 1 5 9, 1 6 8, 2 4 "
          "9, "
          "2 5 8, 2 6 7, 3 4 8, 3 5 7, 4 5 6",
          "candidates: 6"}},
        {"1 3",
         {"square 1 3: clue [23, 0]",
          "across: sum 23 from 1 3: 2 3 is 8, 3 3 is 9, 4 3 is empty; combinations: 6 8 9", "down: no run"}},
        {"1 1", {"square 1 1: blank", "across: no run", "down: no run"}},
    };
    for (const Case& c : cases) {
        const Ran r = run(std::string("runs - ") + c.square, game);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(lines(r.out), c.want) << c.square;
    }
}

TEST(Cli, CheckGoesBySolutionWhenThereIsOneElseByTheRules) {
    const Ran played = run("check -", numora::to_json_text(in_play()));
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(lines(played.out), (std::vector<std::string>{"by solution", "wrong: 2 4, 3 3", "empty: 66"}));

    // Two solutions: a repeat and the full runs it spoils are wrong by the rules.
    const std::string ambiguous = slurp(std::string(test_paths::puzzles_dir) + "/ambiguous.jsonl");
    numora::Document doc = numora::parse_document(ambiguous.substr(0, ambiguous.find('\n')));
    const Ran solved = run("check -", numora::to_json_text(doc));
    EXPECT_EQ(lines(solved.out), (std::vector<std::string>{"by rules", "wrong: none", "empty: 0"}));
    const numora::Number first = std::get<numora::Number>(doc.board[1][1]);
    doc.board[2][1] = numora::Number{first};
    const Ran spoiled = run("check -", numora::to_json_text(doc));
    ASSERT_EQ(lines(spoiled.out).size(), 3u) << spoiled.err;
    EXPECT_EQ(lines(spoiled.out)[0], "by rules");
    EXPECT_NE(lines(spoiled.out)[1].find("2 2"), std::string::npos) << spoiled.out;
    EXPECT_NE(lines(spoiled.out)[1].find("3 2"), std::string::npos) << spoiled.out;
}

TEST(Cli, SolveSaysUndecidedWhenItsBudgetRunsOut) {
    const std::string file = std::string(test_paths::puzzles_dir) + "/ambiguous.jsonl";
    EXPECT_EQ(run("solve --nodes 1 " + file).out, "undecided\n");
    EXPECT_EQ(run("solve " + file + " --nodes 0").out, "multiple\n");
}

namespace {

// A generated 10 x 10 Medium game part played, where the step from the
// digits alone only rules 5 out of square 2 2.
numora::Document part_played() {
    return numora::parse_document(slurp(std::string(test_paths::puzzles_dir) + "/saves/hint-repeats.numora"));
}

}  // namespace

TEST(Cli, HintGivesTheNextStepFromTheCandidatesWithItsReason) {
    numora::Document doc = part_played();
    const Ran first = run("hint " + std::string(test_paths::puzzles_dir) + "/saves/hint-repeats.numora");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(lines(first.out),
              (std::vector<std::string>{
                  "square: 2 2", "technique: run combinations", "level: easy", "rules out: 5",
                  "leaves: 1 2 3 4 6 7 8 9",
                  "run: across 10 in 2 from 1 2; placed none; combinations 1 9, 2 8, 3 7, 4 6",
                  "run: down 17 in 3 from 2 1; placed none; combinations 1 7 9, 2 6 9, 2 7 8, 3 5 9, 3 6 8, "
                  "4 5 8, 4 6 7"}));

    // With that step in the candidates, the hint goes on.
    doc.candidates = {{{1, 1}, 0b111101111}};
    const Ran next = run("hint -", numora::to_json_text(doc));
    ASSERT_FALSE(lines(next.out).empty()) << next.err;
    EXPECT_NE(lines(next.out), lines(first.out));
    EXPECT_TRUE(next.out.starts_with("square: ")) << next.out;

    // What comes before a step: a wrong digit, then candidates without the answer.
    const numora::SolveResult answer = numora::count_solutions(doc.board, 2);
    ASSERT_EQ(answer.count, 1);
    const numora::Number want = std::get<numora::Number>(answer.solution[1][1]);
    doc.candidates = {{{1, 1}, static_cast<std::uint16_t>(0x1ff & ~(1u << (want - 1)))}};
    EXPECT_EQ(run("hint -", numora::to_json_text(doc)).out, "candidates leave out the answer: 2 2\n");
    doc.board[1][1] = numora::Number{want == 9 ? 1 : want + 1};
    EXPECT_EQ(run("hint -", numora::to_json_text(doc)).out, "wrong: 2 2\n");

    // Nothing left to find on a solved board.
    EXPECT_EQ(run("hint -", numora::to_json_text({answer.solution, 9, {10, 10}, {}})).out, "no step\n");

    // An area sum from a saved game's candidates, with the block it sums.
    const Ran area = run("hint " + std::string(test_paths::puzzles_dir) + "/saves/expert-hint.numora");
    EXPECT_EQ(lines(area.out),
              (std::vector<std::string>{
                  "square: 10 6", "technique: area sum", "level: expert", "places: 9", "rules out: 8",
                  "leaves: 9", "run: down 12 in 2 from 10 4; placed none", "rest: 9 in 1",
                  "area: rows 4 to 5; squares outside; across runs 85; down runs through 149; "
                  "placed 55"}))
        << area.err;
}

// The published puzzles played by the steps themselves up to the first chain
// with links: the tool names the digit each link forces, in turn.
TEST(Cli, HintNamesWhatEachLinkOfAChainForces) {
    std::istringstream published(slurp(std::string(test_paths::puzzles_dir) + "/published.jsonl"));
    for (std::string line; std::getline(published, line);) {
        if (line.empty()) continue;
        numora::Document doc = numora::parse_document(line);
        for (auto& column : doc.board)
            for (auto& c : column)
                if (numora::is_number(c)) c = numora::Number{0};
        while (const std::optional<numora::Step> s = numora::next_step(doc.board, doc.candidates)) {
            if (s->technique == numora::Technique::chain && !s->values.empty()) {
                // Each link forces one digit; then what the failing run's
                // other squares could take, a square's digits joined by "/".
                std::string forces = "forces:", takes = "takes:";
                for (numora::DigitSet v : s->values) forces += " " + std::to_string(std::countr_zero(v) + 1);
                for (numora::DigitSet v : s->takes) {
                    takes += ' ';
                    for (int d = 1; d <= 9; ++d)
                        if (v >> (d - 1) & 1) takes += (takes.back() == ' ' ? "" : "/") + std::to_string(d);
                }
                const std::vector<std::string> out = lines(run("hint -", numora::to_json_text(doc)).out);
                ASSERT_GE(out.size(), 2u);
                EXPECT_EQ(out.front(), "square: " + numora::position_text(s->at[0], s->at[1]));
                EXPECT_EQ(out[out.size() - 2], forces);
                EXPECT_EQ(out.back(), takes);
                return;
            }
            std::erase_if(doc.candidates, [&](const numora::Marked& m) { return m.at == s->at; });
            if (s->placed)
                doc.board[s->at[0]][s->at[1]] = numora::Number{s->placed};
            else
                doc.candidates.push_back({s->at, s->left});
        }
    }
    FAIL() << "no published puzzle needs a chain with links";
}

// The tool makes puzzles at each level by name, and grade agrees with it.
TEST(Cli, GenerateByLevelGradesAtThatLevel) {
    for (const char* level : {"easy", "medium", "hard", "expert"}) {
        const Ran gen = run(std::string("generate 9 --seed 3 --level ") + level);
        ASSERT_EQ(gen.status, 0) << level << ": " << gen.err;
        const Ran graded = run("grade", gen.out);
        ASSERT_EQ(graded.status, 0) << graded.err;
        const std::vector<std::string> out = lines(graded.out);
        ASSERT_EQ(out.size(), 2u) << graded.out;
        EXPECT_TRUE(out[0].starts_with(std::string(level) + " ")) << out[0];
        const std::string counts = "1 puzzles: easy 0, medium 0, hard 0, expert 0, guessing 0";
        std::string want = counts;
        want.replace(want.find(std::string(level) + " 0") + std::string(level).size() + 1, 1, "1");
        EXPECT_EQ(out[1], want);
    }
    const Ran bad = run("generate 9 --level guessing");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "numora: --level is easy, medium, hard or expert, not 'guessing'\n");
}

// The whole input is refused past 64 MB and one saved game past 4 MB, read a
// piece at a time: memory stays near the limit however long the stream.
TEST(Cli, LongInputIsRefusedBeforeMemoryGrows) {
    const std::string zeros_100m = "head -c 100M /dev/zero";
    const std::string line_5m = "(head -c 5M /dev/zero | tr '\\0' x; echo)";
    struct Case {
        std::string source, args, says;
    };
    for (const Case& c :
         {Case{zeros_100m, "solve", "larger than 64 MB"}, Case{zeros_100m, "grade -", "larger than 64 MB"},
          Case{zeros_100m, "check -", "larger than 64 MB"},
          Case{zeros_100m, "runs - 1 1", "larger than 64 MB"}, Case{line_5m, "solve", "larger than 4 MB"},
          Case{line_5m, "grade", "larger than 4 MB"}}) {
        const Piped r = run_piped(c.source, c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
        EXPECT_EQ(lines(r.err).size(), 1u) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
    // Held all at once, a 400 MB stream alone would take more than this; the
    // margin above the 64 MB kept is for the sanitizers' own memory.
    EXPECT_LT(run_piped("head -c 400M /dev/zero", "solve").max_rss_mb, 256);
}

TEST(Cli, BenchRefusesAPuzzleFileThatIsAFolderOrEmpty) {
    // run() leaves its input file empty here: that file is the empty one.
    const std::string empty = testing::TempDir() + "numora_" +
                              testing::UnitTest::GetInstance()->current_test_info()->name() + "_in";
    for (const std::string& args : {std::string("bench --grade --puzzles ") + testing::TempDir(),
                                    "bench --grade --puzzles " + empty, "bench --check --puzzles " + empty}) {
        const Ran r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(lines(r.err).size(), 1u) << args << ": " << r.err;
    }
}

// Installed, the tool has no puzzles beside it (no package ships them): the
// bench says what to pass rather than reading the build's source tree.
TEST(Cli, BenchAwayFromItsBuildAsksForThePuzzleFile) {
    const std::filesystem::path elsewhere =
        std::filesystem::path(testing::TempDir()) / ("numora_installed_" + std::to_string(getpid()));
    std::filesystem::create_directories(elsewhere);
    const std::filesystem::path tool = elsewhere / "numora";
    std::filesystem::copy_file(test_paths::cli_program, tool,
                               std::filesystem::copy_options::overwrite_existing);
    for (const char* args :
         {"bench --grade", "bench --check --seeds 1", "bench --hints --count 0", "bench"}) {
        const std::string err = (elsewhere / "err").string();
        const int raw = std::system((tool.string() + " " + args + " </dev/null >/dev/null 2>" + err).c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << args;
        const std::vector<std::string> said = lines(slurp(err));
        ASSERT_EQ(said.size(), 1u) << args;
        EXPECT_NE(said[0].find("pass --puzzles FILE"), std::string::npos) << args << ": " << said[0];
    }
    std::filesystem::remove_all(elsewhere);
}

TEST(Cli, GradeSaysUndecidedWhenItsBudgetRunsOut) {
    const std::string file = std::string(test_paths::puzzles_dir) + "/published.jsonl";
    const std::vector<std::string> bounded = lines(run("grade --work 1 " + file).out);
    const std::vector<std::string> unbounded = lines(run("grade " + file + " --work 0").out);
    const std::vector<std::string> usual = lines(run("grade " + file).out);
    ASSERT_GE(bounded.size(), 2u);
    for (std::size_t i = 0; i + 1 < bounded.size(); ++i) EXPECT_EQ(bounded[i], "undecided") << i;
    EXPECT_TRUE(bounded.back().ends_with(", undecided " + std::to_string(bounded.size() - 1)))
        << bounded.back();
    // Every published puzzle is graded within the usual budget, as with none.
    EXPECT_EQ(usual, unbounded);
    EXPECT_EQ(std::count(usual.begin(), usual.end(), "undecided"), 0);
}

// What a technique adds, as the tool measures it: another generator's
// puzzles that need a long chain are left to guessing without one.
TEST(Cli, GradeWithoutATechniqueTellsWhatItAdds) {
    const std::string file = std::string(test_paths::puzzles_dir) + "/other-generator.jsonl";
    const std::vector<std::string> all = lines(run("grade " + file).out);
    const std::vector<std::string> fewer = lines(run("grade " + file + " --without long-chain").out);
    const std::vector<std::string> none =
        lines(run("grade --without hidden-subset " + file + " --without long-chain").out);
    ASSERT_EQ(all.size(), 136u);
    EXPECT_EQ(all.back(), "135 puzzles: easy 0, medium 9, hard 18, expert 108, guessing 0");
    EXPECT_EQ(fewer.back(), "135 puzzles: easy 0, medium 9, hard 18, expert 88, guessing 20");
    EXPECT_EQ(none.back(), "135 puzzles: easy 0, medium 9, hard 16, expert 90, guessing 20");
}

// Consecutive seeds past the top of the signed range wrap around; under the
// sanitizers an overflow would be reported on standard error.
TEST(Cli, SeedsNearTheTopOfTheRangeWrap) {
    const Ran r = run("generate 7 --seed 9223372036854775807 --count 2");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> two = lines(r.out);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(lines(run("generate 7 --seed -9223372036854775808").out), std::vector<std::string>{two[1]});
}
