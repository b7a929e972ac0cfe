// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's deduction part: grading the published puzzles, hints on large
// boards, and puzzles made at each level.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "commands.hpp"
#include "timing.hpp"
#include "numora/deduce.hpp"
#include "numora/document.hpp"
#include "numora/puzzle.hpp"

namespace cli {

// A board of side `side` (a multiple of 10) tiled with 10 x 10 puzzles made
// from consecutive seeds, their number cells emptied.
numora::Board tiled(int side) {
    numora::Board b(static_cast<std::size_t>(side), numora::Column(static_cast<std::size_t>(side), numora::Blank{}));
    std::uint64_t seed = 1;
    for (int tx = 0; tx + 10 <= side; tx += 10)
        for (int ty = 0; ty + 10 <= side; ty += 10) {
            const numora::Board t = *numora::gen_seeded(10, seed++)->board;
            for (int x = 0; x < 10; ++x)
                for (int y = 0; y < 10; ++y) {
                    numora::Cell c = t[x][y];
                    if (numora::is_number(c)) c = numora::Number{0};
                    b[tx + x][ty + y] = c;
                }
        }
    return b;
}

void bench_grade(const std::vector<numora::Document>& puzzles, std::ostream& out) {
    std::vector<double> times;
    std::array<int, 5> by_level{};
    for (const numora::Document& doc : puzzles) {
        const auto t0 = Clock::now();
        const numora::Grade g = numora::grade(doc.board);
        times.push_back(ms_since(t0));
        ++by_level[static_cast<int>(g.level)];
    }
    out << line(
        "grade: %zu puzzles, median %.3f ms, worst %.3f ms; easy %d, medium %d, hard %d, expert %d, guessing %d\n",
        times.size(), median(times), worst(times), by_level[0], by_level[1], by_level[2], by_level[3], by_level[4]);

    // Hints on 20 x 20 boards part filled with the solution's digits.
    std::vector<double> hint_times;
    std::mt19937_64 rng(7);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const auto p = numora::gen_seeded(20, seed);
        for (double share : {0.0, 0.25, 0.5, 0.75, 0.95}) {
            numora::Board b = *p->board;
            for (const numora::Pos& q : p->entry_squares)
                if (std::uniform_real_distribution<>(0, 1)(rng) >= share) b[q[0]][q[1]] = numora::Number{0};
            const auto t0 = Clock::now();
            const auto step = numora::next_step(b);
            hint_times.push_back(ms_since(t0));
        }
    }
    out << line("next step: %zu boards of 20 x 20, median %.3f ms, worst %.3f ms\n", hint_times.size(),
                median(hint_times), worst(hint_times));

    // Boards far larger than the game makes, tiled from 10 x 10 puzzles: the
    // whole grade with no budget, whose time per square should stay level as
    // the board grows; then with the tool's budget, and where it stops.
    for (int side : {50, 100, 200}) {
        const numora::Board b = tiled(side);
        std::size_t squares = 0;
        for (const numora::Column& column : b)
            squares +=
                static_cast<std::size_t>(std::count_if(column.begin(), column.end(), numora::is_number));
        const double c0 = cpu_ms();
        const numora::Grade whole = numora::grade(b, 0);
        const double whole_ms = cpu_ms() - c0;  // the processor's: the machine may be shared
        const auto t1 = Clock::now();
        const numora::Grade g = numora::grade(b, numora::grade_work_limit);
        const double ms = ms_since(t1);
        const auto t2 = Clock::now();
        const std::optional<numora::Step> step = numora::next_step(b);
        out << line(
                   "grade, side %d tiled, %zu squares: %.1f ms of processor (%.2f us a square), %s, %d "
                   "steps, "
                   "work %llu; with the budget %.1f ms, %s; next step %.2f ms\n",
                   side, squares, whole_ms, 1000 * whole_ms / static_cast<double>(squares),
                   numora::name_of(whole.level), whole.steps, static_cast<unsigned long long>(whole.work), ms,
                   g.decided ? numora::name_of(g.level) : "undecided", ms_since(t2))
            << std::flush;
    }
}

void bench_levels(std::int64_t seeds, std::ostream& out) {
    out << "generate by level: " << seeds
        << " seeds per size (ms of wall clock, then of processor; share = number cells / all cells)\n";
    out << " level  size   median     worst   share  cpu median cpu worst\n";
    for (numora::Level level :
         {numora::Level::easy, numora::Level::medium, numora::Level::hard, numora::Level::expert})
        for (int n : {5, 7, 10, 12, 15, 20}) {
            std::vector<double> times, cpu, shares;
            for (std::int64_t s = 0; s < seeds; ++s) {
                const double c0 = cpu_ms();
                const auto t0 = Clock::now();
                const auto p = numora::gen_seeded(n, static_cast<std::uint64_t>(s), level);
                times.push_back(ms_since(t0));
                cpu.push_back(cpu_ms() - c0);
                shares.push_back(static_cast<double>(p->entry_squares.size()) / (n * n));
            }
            out << line("%6s %5d %8.2f %9.2f %7.3f %11.2f %9.2f\n", numora::name_of(level), n, median(times),
                        worst(times), median(shares), median(cpu), worst(cpu))
                << std::flush;
        }
}

}  // namespace cli
