#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "numora/document.hpp"

namespace cli {

// Anything wrong with what the user typed or fed in: one line, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string_view>;

std::int64_t parse_int(std::string_view text, std::string_view what);

// The text of FILE, or of standard input when there is none or it is "-".
std::string read_input(const Args& args, std::istream& in, std::string_view cmd);
// The whole text as one saved game, else one per non-empty line.
std::vector<numora::Document> read_documents(const std::string& text);

int generate(const Args& args, std::ostream& out);
int solve(const Args& args, std::istream& in, std::ostream& out);
int grade(const Args& args, std::istream& in, std::ostream& out);
int bench(const Args& args, std::ostream& out);
// Parts of bench: grading the published puzzles and hints, and making
// puzzles at each level.
void bench_grade(const std::string& puzzles, std::ostream& out);
void bench_levels(std::int64_t seeds, std::ostream& out);

}  // namespace cli
