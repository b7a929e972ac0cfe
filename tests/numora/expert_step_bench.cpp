// SPDX-License-Identifier: GPL-3.0-or-later
// How long a hint takes when only an expert step is left: each step of the
// ladder timed from the candidates the steps before it left, on expert 20 x 20
// puzzles, the published ones up to 20 x 20, and puzzles made with no level. The hint the player asks for
// starts from those candidates, so the expert search is all it does.
// Run build/tests/numora/expert_step_bench [seeds].
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ladder.hpp"
#include "numora/document.hpp"
#include "numora/puzzle.hpp"
#include "test_paths.hpp"

using namespace numora;

namespace {

Board blank(Board b) {
    for (auto& column : b)
        for (auto& cell : column)
            if (is_number(cell)) cell = Number{0};
    return b;
}

// This thread's processor time: on a machine shared with others the wall
// clock also counts their turns.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Times {
    std::vector<double> wall, cpu;
};

void report(const char* what, Times t) {
    if (t.wall.empty()) return;
    std::sort(t.wall.begin(), t.wall.end());
    std::sort(t.cpu.begin(), t.cpu.end());
    std::printf(
        "%s: %zu expert steps, median %.3f ms, worst %.3f ms; processor: median %.3f ms, worst %.3f ms\n",
        what, t.wall.size(), t.wall[t.wall.size() / 2], t.wall.back(), t.cpu[t.cpu.size() / 2], t.cpu.back());
}

// Times each expert step; `stuck` gets the time of the last look, which
// finds nothing, where the ladder does not finish.
Times expert_steps(const std::vector<Board>& boards, std::vector<double>* stuck = nullptr) {
    Times times;
    for (const Board& b : boards) {
        detail::Ladder ladder(detail::shape_of(b));
        std::vector<Step> log;
        for (;;) {
            const double c0 = cpu_ms();
            const auto t0 = std::chrono::steady_clock::now();
            const std::size_t before = log.size();
            ladder.walk(Level::expert, log, 1);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            const double cpu = cpu_ms() - c0;
            if (log.size() == before) {
                if (stuck && ladder.open_cells()) stuck->push_back(ms);
                break;
            }
            if (log.back().level == Level::expert) times.wall.push_back(ms), times.cpu.push_back(cpu);
        }
    }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 40;
    std::vector<Board> made;
    for (int seed = 1; seed <= seeds; ++seed)
        made.push_back(blank(*gen_seeded(20, static_cast<std::uint64_t>(seed), Level::expert)->board));
    report("expert 20 x 20", expert_steps(made));
    std::vector<Board> published;
    std::ifstream f(std::string(test_paths::puzzles_dir) + "/published.jsonl");
    for (std::string line; std::getline(f, line);) {
        if (line.empty()) continue;
        const Document d = parse_document(line);
        if (d.board.size() <= 20) published.push_back(blank(d.board));
    }
    report("published up to 20 x 20", expert_steps(published));
    // Puzzles made without a level: some need guessing, and the search that
    // finds no step at all is the slowest a hint can be.
    std::vector<Board> plain;
    for (int seed = 1; seed <= seeds; ++seed)
        plain.push_back(blank(*gen_seeded(20, static_cast<std::uint64_t>(seed))->board));
    std::vector<double> stuck;
    report("made with no level, 20 x 20", expert_steps(plain, &stuck));
    if (!stuck.empty()) {
        std::sort(stuck.begin(), stuck.end());
        std::printf("no step found: %zu boards, median %.3f ms, worst %.3f ms\n", stuck.size(),
                    stuck[stuck.size() / 2], stuck.back());
    }
    return 0;
}
