// How long a hint takes when only an expert step is left: each step of the
// ladder timed from the candidates the steps before it left, on expert 20 x 20
// puzzles and the published ones up to 20 x 20. The hint the player asks for
// starts from those candidates, so the expert search is all it does.
// Run build/tests/numora/expert_step_bench [seeds].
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

using namespace numora;

namespace {

Board blank(Board b) {
    for (auto& column : b)
        for (auto& cell : column)
            if (is_number(cell)) cell = Number{0};
    return b;
}

void report(const char* what, std::vector<double> t) {
    if (t.empty()) return;
    std::sort(t.begin(), t.end());
    std::printf("%s: %zu expert steps, median %.3f ms, worst %.3f ms\n", what, t.size(), t[t.size() / 2], t.back());
}

std::vector<double> expert_steps(const std::vector<Board>& boards) {
    std::vector<double> times;
    for (const Board& b : boards) {
        detail::Ladder ladder(detail::shape_of(b));
        std::vector<Step> log;
        for (;;) {
            const auto t0 = std::chrono::steady_clock::now();
            const std::size_t before = log.size();
            ladder.walk(Level::expert, log, 1);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (log.size() == before) break;
            if (log.back().level == Level::expert) times.push_back(ms);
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
    std::ifstream f(PUZZLES_FILE);
    for (std::string line; std::getline(f, line);) {
        if (line.empty()) continue;
        const Document d = parse_document(line);
        if (d.board.size() <= 20) published.push_back(blank(d.board));
    }
    report("published up to 20 x 20", expert_steps(published));
    return 0;
}
