// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "commands.hpp"
#include "numora/document.hpp"
#include "numora/puzzle.hpp"
#include "numora/solver.hpp"
#include "timing.hpp"

namespace cli {

// The build's bin folder and the published puzzles of its source tree
// (numora/CMakeLists.txt).
extern const char build_bin_dir[];
extern const char build_puzzles_file[];

namespace {

// The published puzzles are test data, not the project's: no package ships
// them. So only the tool run from the folder it was built in knows where they
// are (its source tree); an installed one asks for the file.
std::optional<std::string> puzzles_beside_the_build() {
#ifndef _WIN32
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::equivalent(self.parent_path(), build_bin_dir, ec)) return build_puzzles_file;
#endif
    return std::nullopt;
}

}  // namespace

int bench(const Args& args, std::ostream& out) {
    std::optional<std::int64_t> given_seeds;
    std::optional<std::string> puzzles;
    bool own_puzzles = false;
    bool only_grade = false, only_levels = false, check = false, hints = false;
    std::int64_t count = 30;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--grade") {
            only_grade = true;
        } else if (args[i] == "--levels") {
            only_levels = true;
        } else if (args[i] == "--check") {
            check = true;
        } else if (args[i] == "--hints") {
            hints = true;
        } else if (args[i] == "--count" && i + 1 < args.size()) {
            count = parse_int(args[++i], "--count");
        } else if ((args[i] == "--seeds" || args[i] == "--puzzles") && i + 1 < args.size()) {
            if (args[i] == "--seeds")
                given_seeds = parse_int(args[i + 1], "--seeds");
            else
                puzzles = std::string(args[i + 1]), own_puzzles = true;
            ++i;
        } else {
            throw UsageError("unknown option '" + std::string(args[i]) + "'");
        }
    }
    const std::int64_t seeds = given_seeds.value_or(check ? 20 : 200);
    if (seeds < 1) throw UsageError("--seeds must be at least 1");
    // Read before any timing starts: a wrong file is told at once, not after
    // minutes of generating.
    const bool needs_puzzles = !(only_levels && !only_grade && !check);
    if (needs_puzzles && !puzzles) puzzles = puzzles_beside_the_build();
    if (needs_puzzles && !puzzles)
        throw UsageError(
            "bench needs the published puzzles, one saved game a line: pass --puzzles FILE "
            "(tests/data/published.jsonl in the source tree)");
    const std::vector<numora::Document> docs =
        needs_puzzles ? read_puzzles(*puzzles) : std::vector<numora::Document>{};
    if (check) return bench_check(seeds, docs, out);
    if (hints) {
        if (count < 0) throw UsageError("--count must not be negative");
        bench_hints(count, docs,
                    own_puzzles ? std::filesystem::path(*puzzles).filename().string() : "published", out);
        return 0;
    }
    // Either part alone when asked for; the generator sweep by level takes long.
    if (only_grade || only_levels) {
        if (only_grade) bench_grade(docs, out);
        if (only_levels) bench_levels(seeds, out);
        return 0;
    }

    out << "generate: " << seeds << " seeds per size (ms; share = number cells / all cells)\n";
    out << " size   median     worst   share\n";
    for (int n = 5; n <= 20; ++n) {
        std::vector<double> times, shares;
        for (std::int64_t s = 0; s < seeds; ++s) {
            const auto t0 = Clock::now();
            const auto p = numora::gen_seeded(n, static_cast<std::uint64_t>(s));
            times.push_back(ms_since(t0));
            shares.push_back(static_cast<double>(p->entry_squares.size()) / (n * n));
        }
        out << line("%5d %8.2f %9.2f %7.3f\n", n, median(times), worst(times), median(shares)) << std::flush;
    }

    std::vector<double> times;
    int undecided = 0, not_unique = 0;
    for (const numora::Document& doc : docs) {
        const auto t0 = Clock::now();
        const numora::SolveResult r = numora::count_solutions(doc.board, 2);
        times.push_back(ms_since(t0));
        undecided += !r.decided;
        not_unique += r.count != 1;
    }
    out << line("solve: %zu puzzles, median %.3f ms, worst %.3f ms, undecided %d, not unique %d\n",
                times.size(), median(times), worst(times), undecided, not_unique);
    bench_grade(docs, out);
    return 0;
}

}  // namespace cli
