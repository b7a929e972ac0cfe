// SPDX-License-Identifier: GPL-3.0-or-later
#include "numora/puzzle.hpp"

#include <stdexcept>

namespace numora {

namespace {

// Calls f(x, y) for each number cell of the run that starts after (cx, cy)
// in direction (dx, dy); returns the run's length.
template <typename F>
int walk_run(const Board& b, int cx, int cy, int dx, int dy, F&& f) {
    // The walk starts one step past (cx, cy), so the clue cell itself is not counted. n bounds
    // both coordinates, which is right only for a square board.
    const int n = static_cast<int>(b.size());
    int len = 0;
    for (int x = cx + dx, y = cy + dy; x < n && y < n && is_number(b[x][y]); x += dx, y += dy) {
        f(x, y);
        ++len;
    }
    return len;
}

// True when the cells after the clue at (cx, cy) hold digits 1 to 9, no two alike, that add up to
// sum. For a sum of 4, 1 and 3 pass, while 2 and 2 fail on the repeat.
bool run_ok(const Board& b, int cx, int cy, int dx, int dy, Number sum) {
    Number total = 0;
    unsigned seen = 0;
    bool ok = true;
    walk_run(b, cx, cy, dx, dy, [&](int x, int y) {
        const Number d = std::get<Number>(b[x][y]);
        // The range test comes first, so the shift below is by 9 at most. Only distinct digits
        // reach total, which therefore cannot pass 45.
        if (d < 1 || d > 9 || (seen & (1u << d))) ok = false;
        else seen |= 1u << d, total += d;
    });
    return ok && total == sum;
}

void check_playable(int n, const Board& b) {
    // Squareness has to be settled first, because everything after it indexes b[x][y] with both
    // coordinates below n.
    if (b.empty() || !is_square(b)) throw std::invalid_argument("board is not square");
    if (n != static_cast<int>(b.size())) throw std::invalid_argument("size does not match the board");
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const Cell& c = b[x][y];
            // Zero passes, since it stands for a number cell not filled in yet.
            if (const auto* v = std::get_if<Number>(&c); v && *v < 0)
                throw std::invalid_argument("negative number cell");
            const auto* k = std::get_if<Clue>(&c);
            if (!k) continue;
            if (k->h < 0 || k->v < 0) throw std::invalid_argument("negative clue sum");
            // A sum of 0 means the clue heads no run in that direction, so only a nonzero sum
            // needs a number cell right after it.
            if (k->h && walk_run(b, x, y, 1, 0, [](int, int) {}) == 0)
                throw std::invalid_argument("horizontal sum with no run after it");
            if (k->v && walk_run(b, x, y, 0, 1, [](int, int) {}) == 0)
                throw std::invalid_argument("vertical sum with no run after it");
        }
    // Every number cell belongs to a run both ways, even a run of one cell
    // (published puzzles have those), and each run needs a sum heading it.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            if (!is_number(b[x][y])) continue;
            // Testing the first cell of a run covers the whole run. At x == 0 there is no room for
            // a clue, so k stays null and the board is refused.
            if (x == 0 || !is_number(b[x - 1][y])) {
                const Clue* k = x > 0 ? std::get_if<Clue>(&b[x - 1][y]) : nullptr;
                if (!k || k->h == 0) throw std::invalid_argument("horizontal run with no sum heading it");
            }
            if (y == 0 || !is_number(b[x][y - 1])) {
                const Clue* k = y > 0 ? std::get_if<Clue>(&b[x][y - 1]) : nullptr;
                if (!k || k->v == 0) throw std::invalid_argument("vertical run with no sum heading it");
            }
        }
}

}  // namespace

Numora::Numora(int n, BoardPtr b) : board(std::move(b)) {
    if (!board) throw std::invalid_argument("no board");
    // The checks read the member, since b has already been moved from.
    check_playable(n, *board);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if (is_number((*board)[x][y])) entry_squares.push_back({x, y});
}

bool Numora::is_entry(int x, int y) const {
    for (const Pos& p : entry_squares)
        if (p == Pos{x, y}) return true;
    return false;
}

bool Numora::solved() const {
    if (!board) return false;
    const Board& b = *board;
    const int n = static_cast<int>(b.size());
    // The squares were recorded at construction, so each is tested against the board as it stands
    // now before its number is read.
    for (const Pos& p : entry_squares) {
        if (p[0] >= n || p[1] >= static_cast<int>(b[p[0]].size()) || !is_number(b[p[0]][p[1]])) return false;
        const Number d = number_at(b, p);
        if (d < 1 || d > 9) return false;
    }
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if (const auto* k = std::get_if<Clue>(&b[x][y])) {
                if (k->h && !run_ok(b, x, y, 1, 0, k->h)) return false;
                if (k->v && !run_ok(b, x, y, 0, 1, k->v)) return false;
            }
    return true;
}

}  // namespace numora
