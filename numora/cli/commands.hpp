// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "numora/board.hpp"
#include "numora/deduce.hpp"
#include "numora/document.hpp"

namespace cli {

// Anything wrong with what the user typed or fed in: one line, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string_view>;

std::int64_t parse_int(std::string_view text, std::string_view what);

// A square as the tool prints it, "B3".
std::string where(numora::Pos p);
// "1 2 6" for one set of digits, "none" for none.
std::string digits(numora::DigitSet set);

// A saved game is a few kilobytes and the game itself reads at most 4 MB of
// one; a batch of puzzles, one a line, is allowed many of them. Past these the
// input is refused before more of it is held in memory.
inline constexpr std::size_t max_document_bytes = std::size_t{4} << 20;
inline constexpr std::size_t max_input_bytes = std::size_t{64} << 20;

// The file's text, or standard input's for "" or "-"; a folder, or more than
// max_input_bytes, is a UsageError.
std::string read_input(std::string_view file, std::istream& in);
// The whole text as one document (a saved game may be spread over lines),
// else one document per non-empty line; a document longer than
// max_document_bytes is a UsageError, as is text with no document.
std::vector<numora::Document> read_documents(const std::string& text);
// A file of puzzles for the bench, read as the commands read their input.
std::vector<numora::Document> read_puzzles(const std::string& file);

int generate(const Args& args, std::ostream& out);
// Unique (with the solution), none, multiple, or undecided when the node
// budget (--nodes N, the game's by default, 0 for none) runs out first.
int solve(const Args& args, std::istream& in, std::ostream& out);
// The level each puzzle needs and its steps, or undecided when the work
// budget (--work N, numora::grade_work_limit by default, 0 for none) runs out.
int grade(const Args& args, std::istream& in, std::ostream& out);
// The runs through the square at 1-based X Y of a saved game, with their
// combinations, and the square's candidates.
int runs(const Args& args, std::istream& in, std::ostream& out);
// The game's check of a saved game: by its one solution when the solver
// finds it within the game's budget, else by the rules.
int check(const Args& args, std::istream& in, std::ostream& out);
// The next step for a saved game with its candidates, as H finds it: one
// "key: value" line each (see the man page); first a wrong square or
// candidates without the answer when the solution is known.
int hint(const Args& args, std::istream& in, std::ostream& out);
int bench(const Args& args, std::ostream& out);
// Parts of bench: grading the published puzzles and hints, making puzzles at
// each level, and the game's check timed over published, crafted and random
// boards (`seeds` random boards of each kind and side).
void bench_grade(const std::vector<numora::Document>& puzzles, std::ostream& out);
void bench_levels(std::int64_t seeds, std::ostream& out);
int bench_check(std::int64_t seeds, const std::vector<numora::Document>& puzzles, std::ostream& out);
// Every puzzle of the file (`label`: the published ones, or the file's name)
// and `count` generated ones per level and side (9, 12, 20), played by H
// alone: how many finish, hints per puzzle, time per H, steps at each level.
void bench_hints(std::int64_t count, const std::vector<numora::Document>& puzzles, const std::string& label,
                 std::ostream& out);

}  // namespace cli
