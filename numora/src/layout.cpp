// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.hpp"

#include <algorithm>
#include <array>

#include "combos.hpp"

namespace numora::detail {

namespace {

class Builder {
public:
    explicit Builder(int n) : n_(n), white_(n, std::vector<bool>(n, false)) {
        for (int x = 1; x < n; ++x)
            for (int y = 1; y < n; ++y) white_[x][y] = true;
        whites_ = (n - 1) * (n - 1);
    }

    int whites() const { return whites_; }
    Layout take() { return std::move(white_); }

    bool white(int x, int y) const { return x >= 0 && y >= 0 && x < n_ && y < n_ && white_[x][y]; }

    // Length of the run through (x, y) in direction (dx, dy); 0 on a black cell.
    int run(int x, int y, int dx, int dy) const {
        if (!white(x, y)) return 0;
        int len = 1;
        for (int i = 1; white(x + i * dx, y + i * dy); ++i) ++len;
        for (int i = 1; white(x - i * dx, y - i * dy); ++i) ++len;
        return len;
    }

    // Blackens (x, y) and its partner under the half turn, if the result keeps
    // every run at two cells or more and the white cells connected.
    bool try_black(int x, int y) {
        const int px = n_ - x, py = n_ - y;
        if (!white_[x][y] || !white_[px][py]) return false;
        set(x, y, px, py, false);
        if (pieces_ok(x, y) && pieces_ok(px, py) && connected()) return true;
        set(x, y, px, py, true);
        return false;
    }

    // Some run longer than nine cells: its first cell and direction.
    bool has_long_run(int& x, int& y, int& dx, int& dy) const {
        for (int d = 0; d < 2; ++d)
            for (int a = 1; a < n_; ++a)
                for (int b = 1; b < n_; ++b) {
                    const int cx = d ? a : b, cy = d ? b : a;
                    const int ex = d == 0, ey = d == 1;
                    if (white(cx, cy) && !white(cx - ex, cy - ey) && run(cx, cy, ex, ey) > max_len) {
                        x = cx, y = cy, dx = ex, dy = ey;
                        return true;
                    }
                }
        return false;
    }

private:
    int n_;
    Layout white_;
    int whites_;

    void set(int x, int y, int px, int py, bool w) {
        const int k = (x == px && y == py) ? 1 : 2;
        white_[x][y] = w;
        white_[px][py] = w;
        whites_ += w ? k : -k;
    }

    // The four pieces a black cell leaves around it: none may be one cell long.
    bool pieces_ok(int x, int y) const {
        static constexpr std::array<std::array<int, 2>, 4> dirs{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (const auto& d : dirs) {
            const int nx = x + d[0], ny = y + d[1];
            if (white(nx, ny) && (run(nx, ny, 1, 0) < 2 || run(nx, ny, 0, 1) < 2)) return false;
        }
        return true;
    }

    bool connected() const {
        std::vector<int> stack;
        std::vector<char> seen(n_ * n_, 0);
        for (int x = 1; x < n_ && stack.empty(); ++x)
            for (int y = 1; y < n_ && stack.empty(); ++y)
                if (white_[x][y]) {
                    stack.push_back(x * n_ + y);
                    seen[x * n_ + y] = 1;
                }
        int reached = 0;
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            ++reached;
            const int x = c / n_, y = c % n_;
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& p : next)
                if (white(p[0], p[1]) && !seen[p[0] * n_ + p[1]]) {
                    seen[p[0] * n_ + p[1]] = 1;
                    stack.push_back(p[0] * n_ + p[1]);
                }
        }
        return reached == whites_;
    }
};

}  // namespace

Layout make_layout(int n, int whites, Rng& rng) {
    Builder b(n);
    // Cut runs longer than nine first, somewhere that leaves two pieces of at
    // least two cells.
    for (int guard = 0;; ++guard) {
        int x, y, dx, dy;
        if (!b.has_long_run(x, y, dx, dy)) break;
        if (guard > 200) return {};
        const int len = b.run(x, y, dx, dy);
        const int at = 2 + below(rng, std::min(len - 4, max_len - 1));  // index of the cut in the run
        b.try_black(x + at * dx, y + at * dy);
    }
    // Then black cells at random, preferring cells on long runs, so runs stay
    // short and the layout has no wide all-white blocks.
    const int step = 2;
    for (int fails = 0; b.whites() - step >= whites && fails < 400;) {
        int bx = 0, by = 0, best = -1;
        for (int k = 0; k < 3; ++k) {
            const int x = 1 + below(rng, n - 1), y = 1 + below(rng, n - 1);
            if (!b.white(x, y)) continue;
            const int score = b.run(x, y, 1, 0) + b.run(x, y, 0, 1);
            if (score > best) best = score, bx = x, by = y;
        }
        if (best < 0 || !b.try_black(bx, by)) ++fails;
    }
    if (b.whites() - step >= whites) return {};
    return b.take();
}

}  // namespace numora::detail
