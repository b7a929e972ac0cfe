// SPDX-License-Identifier: GPL-3.0-or-later
// numora bench --check: what the player waits for on K and H. The solver runs
// with the game's budget and the board is checked, on the published puzzles
// and on boards made to be hard or wrong, up to the largest side the game loads.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

#include "commands.hpp"
#include "timing.hpp"
#include "numora/document.hpp"
#include "numora/puzzle.hpp"
#include "numora/runs.hpp"
#include "numora/solver.hpp"

namespace cli {

namespace {

using numora::Board;
using numora::Number;
using Rng = std::mt19937_64;

constexpr int largest_side = 50;  // what the game loads

// Rows of 3 x 3 tiles, each a 2 x 2 block of entry squares whose four sums
// are 3 (two solutions each), and in the bottom right corner a block with no
// solution although every square keeps four candidates or more: rows 16 and
// 15 under columns 11, 9 and 14 (the totals disagree), or rows 21, 21, 21
// under columns 22, 19, 22 (only a search shows it). A search that takes the
// board whole tries the dead block again under every choice in the others.
Board crafted(int n, const std::vector<Number>& across, const std::vector<Number>& down) {
    Board b(n, numora::Column(n, numora::Blank{}));
    const int w = static_cast<int>(down.size()), h = static_cast<int>(across.size());
    const int cx = n - 1 - w, cy = n - 1 - h;
    for (int ty = 0; ty + 3 <= n; ty += 3)
        for (int tx = 0; tx + 3 <= n; tx += 3) {
            if (tx + 3 > cx && ty + 3 > cy) continue;
            b[tx + 1][ty] = b[tx + 2][ty] = numora::Clue{0, 3};
            b[tx][ty + 1] = b[tx][ty + 2] = numora::Clue{3, 0};
            for (int x : {1, 2})
                for (int y : {1, 2}) b[tx + x][ty + y] = Number{0};
        }
    for (int x = 0; x < w; ++x) b[cx + 1 + x][cy] = numora::Clue{0, down[x]};
    for (int y = 0; y < h; ++y) b[cx][cy + 1 + y] = numora::Clue{across[y], 0};
    for (int x = 1; x <= w; ++x)
        for (int y = 1; y <= h; ++y) b[cx + x][cy + y] = Number{0};
    return b;
}

enum class Sums { fill, one_nudged, many_nudged, random };

// A random layout of runs of at most nine squares, digits laid in at random
// (a square left with no digit its runs have not used turns black), and sums
// from them, one or many nudged by one, or drawn at random from what a run
// of that length can make.
Board junk(int n, Rng& rng, Sums kind) {
    std::uniform_real_distribution<double> share(0.55, 0.85), unit(0, 1);
    const double p = share(rng);
    std::vector<std::vector<char>> white(n, std::vector<char>(n, 0));
    for (int x = 1; x < n; ++x)
        for (int y = 1; y < n; ++y) white[x][y] = unit(rng) < p;
    // No run longer than nine: the tenth square turns black.
    for (int x = 1; x < n; ++x)
        for (int y = 1, len = 0; y < n; ++y) {
            if (white[x][y] && ++len > 9) white[x][y] = 0;
            if (!white[x][y]) len = 0;
        }
    for (int y = 1; y < n; ++y)
        for (int x = 1, len = 0; x < n; ++x) {
            if (white[x][y] && ++len > 9) white[x][y] = 0;
            if (!white[x][y]) len = 0;
        }

    std::vector<std::vector<int>> digit(n, std::vector<int>(n, 0));
    for (int x = 1; x < n; ++x)
        for (int y = 1; y < n; ++y) {
            if (!white[x][y]) continue;
            unsigned used = 0;
            for (int i = x - 1; i > 0 && white[i][y]; --i) used |= 1u << digit[i][y];
            for (int j = y - 1; j > 0 && white[x][j]; --j) used |= 1u << digit[x][j];
            std::vector<int> free;
            for (int d = 1; d <= 9; ++d)
                if (!(used & (1u << d))) free.push_back(d);
            if (free.empty())
                white[x][y] = 0;
            else
                digit[x][y] = free[rng() % free.size()];
        }

    Board b(n, numora::Column(n, numora::Blank{}));
    std::vector<Number*> sums;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            if (white[x][y]) {
                b[x][y] = Number{0};
                continue;
            }
            numora::Clue k;
            for (int dir = 0; dir < 2; ++dir) {
                Number& sum = dir == 0 ? k.h : k.v;
                int len = 0;
                for (int i = x + (dir == 0), j = y + (dir == 1); i < n && j < n && white[i][j];
                     i += dir == 0, j += dir == 1, ++len)
                    sum += digit[i][j];
                if (len && kind == Sums::random) {
                    const int low = len * (len + 1) / 2, high = 45 - (9 - len) * (10 - len) / 2;
                    sum = low + static_cast<Number>(rng() % (high - low + 1));
                }
            }
            if (k.h || k.v) b[x][y] = k;
        }
    for (auto& col : b)
        for (auto& c : col)
            if (auto* k = std::get_if<numora::Clue>(&c)) {
                if (k->h) sums.push_back(&k->h);
                if (k->v) sums.push_back(&k->v);
            }
    // Up or down by one, never to 0: the board stays one the game loads.
    auto nudge = [&](Number& sum) { sum += sum > 1 && rng() % 2 ? -1 : 1; };
    if (kind == Sums::one_nudged && !sums.empty()) nudge(*sums[rng() % sums.size()]);
    if (kind == Sums::many_nudged)
        for (Number* sum : sums)
            if (rng() % 5 == 0) nudge(*sum);
    return b;
}

// A generated puzzle with one sum off by one: it looks right to the player
// and has no solution, or more than one.
Board nudged_puzzle(int n, std::uint64_t seed) {
    Board b = *numora::gen_seeded(n, seed)->board;
    Rng rng(seed);
    std::vector<numora::Clue*> clues;
    for (auto& col : b)
        for (auto& c : col)
            if (auto* k = std::get_if<numora::Clue>(&c)) clues.push_back(k);
    numora::Clue& k = *clues[rng() % clues.size()];
    Number& sum = k.h ? k.h : k.v;
    sum += sum > 3 ? -1 : 1;
    return b;
}

struct Group {
    explicit Group(std::string name) : name(std::move(name)) {}
    std::string name;
    std::vector<double> ms, cpu;
    int none = 0, unique = 0, multiple = 0, undecided = 0;
    std::uint64_t most_nodes = 0;

    // The game's check: count with its budget, then compare with the one
    // solution when there is one, else judge by the rules.
    void time(const Board& b) {
        const auto t0 = Clock::now();
        const double c0 = cpu_ms();
        const numora::SolveResult r = numora::count_solutions(b, 2, numora::game_node_limit);
        const bool one = r.decided && r.count == 1;
        [[maybe_unused]] const numora::Check c = numora::check_board(b, one ? &r.solution : nullptr);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        cpu.push_back(cpu_ms() - c0);
        ++(!r.decided ? undecided : r.count == 0 ? none : one ? unique : multiple);
        most_nodes = std::max(most_nodes, r.nodes);
    }
};

}  // namespace

int bench_check(std::int64_t seeds, const std::vector<numora::Document>& puzzles, std::ostream& out) {
    std::vector<Group> groups;
    groups.emplace_back("published");
    for (const numora::Document& doc : puzzles) groups.back().time(doc.board);

    groups.emplace_back("crafted, side 7 to 50");
    for (int n = 7; n <= largest_side; ++n) {
        groups.back().time(crafted(n, {16, 15}, {11, 9, 14}));
        groups.back().time(crafted(n, {21, 21, 21}, {22, 19, 22}));
    }

    const std::pair<Sums, const char*> kinds[] = {{Sums::fill, "random, sums of a fill"},
                                                  {Sums::one_nudged, "random, one sum nudged"},
                                                  {Sums::many_nudged, "random, a fifth nudged"},
                                                  {Sums::random, "random, any sums"}};
    for (const auto& [kind, name] : kinds) {
        groups.emplace_back(name);
        for (int n = 10; n <= largest_side; n += 5)
            for (std::int64_t s = 0; s < seeds; ++s) {
                Rng rng(static_cast<std::uint64_t>(s) * 1000 + static_cast<std::uint64_t>(n));
                groups.back().time(junk(n, rng, kind));
            }
    }
    groups.emplace_back("generated, one sum nudged");
    for (int n = 8; n <= 20; n += 4)
        for (std::int64_t s = 0; s < seeds; ++s)
            groups.back().time(nudged_puzzle(n, static_cast<std::uint64_t>(s)));

    out << "check: count_solutions(board, 2, game_node_limit = " << numora::game_node_limit
        << ") and check_board; ms of wall clock, and of processor for the worst\n";
    out << "group                      boards median  worst    cpu none unique multi undecided max nodes\n";
    std::vector<double> all, all_cpu;
    char buf[200];
    for (const Group& g : groups) {
        std::snprintf(buf, sizeof buf, "%-25s %7zu %6.3f %6.2f %6.2f %4d %6d %5d %9d %9llu\n", g.name.c_str(),
                      g.ms.size(), median(g.ms), worst(g.ms), worst(g.cpu), g.none, g.unique, g.multiple,
                      g.undecided, static_cast<unsigned long long>(g.most_nodes));
        out << buf << std::flush;
        all.insert(all.end(), g.ms.begin(), g.ms.end());
        all_cpu.insert(all_cpu.end(), g.cpu.begin(), g.cpu.end());
    }
    std::snprintf(buf, sizeof buf, "all: %zu boards, median %.3f ms, worst %.2f ms (processor %.2f ms)\n",
                  all.size(), median(all), worst(all), worst(all_cpu));
    out << buf;

    // Far past what the game loads: memory should grow with the board alone.
    const Board huge = crafted(420, {21, 21, 21}, {22, 19, 22});
    const auto t0 = Clock::now();
    const numora::SolveResult r = numora::count_solutions(huge, 2);
    std::snprintf(buf, sizeof buf, "crafted, side 420, no budget: %.1f ms, %s\n",
                  std::chrono::duration<double, std::milli>(Clock::now() - t0).count(),
                  r.count == 0 && r.decided ? "none" : "WRONG");
    out << buf;
    return 0;
}

}  // namespace cli
