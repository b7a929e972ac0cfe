#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Anything wrong with what the user typed or fed in: one line, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string_view>;

std::int64_t parse_int(std::string_view text, std::string_view what);

int generate(const Args& args, std::ostream& out);
int solve(const Args& args, std::istream& in, std::ostream& out);
int bench(const Args& args, std::ostream& out);
// The game's check timed over published, crafted and random boards; `seeds`
// random boards of each kind and side.
int bench_check(std::int64_t seeds, const std::string& puzzles, std::ostream& out);

}  // namespace cli
