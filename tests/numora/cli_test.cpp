#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "numora/document.hpp"
#include "numora/solver.hpp"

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
    // Named after the test: CTest runs the cases of this file side by side.
    const std::string dir =
        testing::TempDir() + "numora_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "_";
    const std::string in = dir + "in", out = dir + "out", err = dir + "err";
    std::ofstream(in) << input;
    const std::string cmd = std::string(NUMORA_CLI) + " " + args + " <" + in + " >" + out + " 2>" + err;
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) v.push_back(l);
    return v;
}

}  // namespace

TEST(Cli, BadInputIsOneLineOnStandardErrorAndStatusTwo) {
    struct Case {
        const char* args;
        const char* input;
    };
    for (const Case& c : {Case{"", ""}, Case{"frobnicate", ""}, Case{"generate", ""}, Case{"generate 4", ""},
                          Case{"generate 21", ""}, Case{"generate x", ""}, Case{"generate 7 --seed", ""},
                          Case{"generate 7 --seed 1x", ""}, Case{"generate 7 --count -1", ""},
                          Case{"generate 7 --bogus", ""}, Case{"generate 7 8", ""}, Case{"solve --bogus", ""},
                          Case{"solve /nonexistent/file", ""}, Case{"solve", ""}, Case{"solve", "not json"},
                          Case{"solve", "[1, 2]"}, Case{"solve", "{\"board\": 1, \"difficulty\": 9, \"size\": [2, 2]}"},
                          Case{"solve", "{\"board\": [[1]], \"size\": [1, 1]}"},
                          Case{"solve", "{\"board\": [[1, 2], [3]], \"difficulty\": 9, \"size\": [2, 2]}"},
                          Case{"solve", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["},
                          Case{"bench --bogus", ""}}) {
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
    const Ran multiple = run(std::string("solve ") + PUZZLES_DIR + "/ambiguous.jsonl");
    EXPECT_EQ(multiple.status, 0);
    EXPECT_EQ(multiple.out, "multiple\n");

    // A pretty-printed document spread over lines is one document.
    const Ran none = run("solve", "{\"board\": [[null, [3, 0], [8, 0]],\n [[0, 4], 0, 0],\n [[0, 6], 0, 0]],\n"
                                  " \"difficulty\": 9,\n \"size\": [3, 3]}\n");
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, "none\n");
}
