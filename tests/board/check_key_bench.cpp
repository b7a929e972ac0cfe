// SPDX-License-Identifier: GPL-3.0-or-later
// How long K keeps the player waiting on a 50 x 50 board, from the real key
// press to the words reaching speech, beside N (which asks nothing of the
// solver): pressed at once when the board appears, and again later. Prints
// the figures and asserts only that each key was answered.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "game_window.hpp"
#include "ui/speak.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// A dense random layout of runs up to nine long, filled with digits at
// random and given the sums of that fill: many solutions, and the hardest
// kind for the solver within its budget (numora bench --check, "random,
// sums of a fill").
numora::Board dense(int n, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<std::vector<int>> digit(n, std::vector<int>(n, 0));
    std::vector<std::vector<char>> white(n, std::vector<char>(n, 0));
    for (int x = 1; x < n; ++x)
        for (int y = 1; y < n; ++y) white[x][y] = rng() % 100 < 80;
    for (int x = 1; x < n; ++x)
        for (int y = 1; y < n; ++y) {
            if (!white[x][y]) continue;
            int across = 0, down = 0;
            for (int i = x - 1; i > 0 && white[i][y]; --i) ++across;
            for (int j = y - 1; j > 0 && white[x][j]; --j) ++down;
            unsigned used = 0;
            for (int i = x - 1; i > 0 && white[i][y]; --i) used |= 1u << digit[i][y];
            for (int j = y - 1; j > 0 && white[x][j]; --j) used |= 1u << digit[x][j];
            std::vector<int> free;
            for (int d = 1; d <= 9; ++d)
                if (!(used & (1u << d))) free.push_back(d);
            if (across >= 9 || down >= 9 || free.empty())
                white[x][y] = 0;
            else
                digit[x][y] = free[rng() % free.size()];
        }
    numora::Board b(n, numora::Column(n, numora::Blank{}));
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            if (white[x][y]) {
                b[x][y] = numora::Number{0};
                continue;
            }
            numora::Clue k;
            for (int i = x + 1; i < n && white[i][y]; ++i) k.h += digit[i][y];
            for (int j = y + 1; j < n && white[x][j]; ++j) k.v += digit[x][j];
            if (k.h || k.v) b[x][y] = k;
        }
    return b;
}

// Milliseconds from the key going down to the first line it makes the game say.
double key_to_speech(int keycode) {
    Clock::time_point said{};
    set_speech_sink([&](const std::string&, bool) {
        if (said == Clock::time_point{}) said = Clock::now();
    });
    const auto start = Clock::now();
    wxUIActionSimulator sim;
    sim.KeyDown(keycode);
    sim.KeyUp(keycode);
    gt::wait_until([&] { return said != Clock::time_point{}; }, 5000);
    set_speech_sink({});
    return said == Clock::time_point{} ? -1 : std::chrono::duration<double, std::milli>(said - start).count();
}

// The first board is 5 x 5: what the key's way to the game and the speech
// sink cost on their own, whatever the key asks.
TEST(CheckKeyBench, KOnA50By50Board) {
    for (std::uint64_t seed = 0; seed <= 3; ++seed) {
        const int side = seed ? 50 : 5;
        gt::GameWindow window;
        window.open();
        Mywin* const win = window.win;
        win->game->board = std::make_shared<numora::Board>(dense(side, seed));
        win->game->kak = std::make_shared<numora::Numora>(side, win->game->board);
        win->game->size = {side, side};
        win->game->marks.reset(side);
        win->run_game();
        gt::focus(win);
        const double k_first = key_to_speech('K');  // the solver may still be at work
        gt::pump(300);
        const double n = key_to_speech('N');
        const double k_again = key_to_speech('K');
        std::printf("side %d, board %llu (%zu entry squares): first K %.1f ms, N %.1f ms, K again %.1f ms\n",
                    side, static_cast<unsigned long long>(seed), win->game->kak->entry_squares.size(),
                    k_first, n, k_again);
        std::fflush(stdout);
        EXPECT_GE(k_first, 0);
        EXPECT_GE(n, 0);
        EXPECT_GE(k_again, 0);
        window.close();
    }
}

}  // namespace
