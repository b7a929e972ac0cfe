// SPDX-License-Identifier: GPL-3.0-or-later
// The time a board is being played: it runs only while the game's window is
// the active one, so a player who leaves it open over lunch is not charged
// for lunch. Plain C++.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace stats {

using Clock = std::chrono::steady_clock;

// Where the game reads the time; the tests put a clock they move by hand here.
extern std::function<Clock::time_point()> clock_now;

class PlayClock {
public:
    // A game that has already been played for `seconds` (a saved game), stopped.
    void reset(std::int64_t seconds = 0) {
        banked = std::chrono::seconds(seconds < 0 ? 0 : seconds);
        since.reset();
    }
    void run() {
        if (!since) since = clock_now();
    }
    void stop() {
        if (!since) return;
        banked += clock_now() - *since;
        since.reset();
    }
    bool running() const { return since.has_value(); }
    // Whole seconds played so far.
    std::int64_t seconds() const {
        Clock::duration d = banked;
        if (since) d += clock_now() - *since;
        return std::chrono::duration_cast<std::chrono::seconds>(d).count();
    }

private:
    Clock::duration banked{};
    std::optional<Clock::time_point> since;
};

}  // namespace stats
