// SPDX-License-Identifier: GPL-3.0-or-later
// numora: make, solve, question and time cross-sum puzzles from the command line.
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands.hpp"

namespace {

// Picks the command named by the first argument and hands it the remaining arguments and the
// standard streams. The command's return value becomes the exit status. Mistakes in usage travel
// as exceptions, here as in the commands, so main has one place that reports them. This text
// serves both a call without arguments and an unknown command.
constexpr const char* usage =
    "usage: numora generate N [--seed S] [--count K] [--level easy|medium|hard|expert] | "
    "numora solve [FILE] [--nodes N] | numora grade [FILE] [--work N] [--without TECHNIQUE] | numora runs "
    "FILE X Y | numora check FILE | numora hint FILE | "
    "numora bench [--seeds K] [--puzzles FILE] [--grade] [--levels] | numora bench --hints [--count N] "
    "[--puzzles FILE] | "
    "numora bench --check [--seeds K] [--puzzles FILE] (times the game's check; K random boards a kind and "
    "side)";

}  // namespace

// The program name is skipped. The views point into argv, which lasts as long as the program, so
// passing them on needs no copies.
int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        // Thrown inside the try block, so that it is reported like any other error: on standard
        // error, with status 2.
        if (args.empty()) throw cli::UsageError(usage);
        const std::string_view cmd = args[0];
        const std::vector<std::string_view> rest(args.begin() + 1, args.end());
        if (cmd == "generate") return cli::generate(rest, std::cout);
        if (cmd == "solve") return cli::solve(rest, std::cin, std::cout);
        if (cmd == "grade") return cli::grade(rest, std::cin, std::cout);
        if (cmd == "runs") return cli::runs(rest, std::cin, std::cout);
        if (cmd == "check") return cli::check(rest, std::cin, std::cout);
        if (cmd == "hint") return cli::hint(rest, std::cin, std::cout);
        if (cmd == "bench") return cli::bench(rest, std::cout);
        throw cli::UsageError("unknown command '" + std::string(cmd) + "'; " + usage);
    } catch (const std::exception& e) {
        // Usage slips, unreadable input, and anything the engine refuses.
        std::cerr << "numora: " << e.what() << '\n';
        return 2;
    }
}
