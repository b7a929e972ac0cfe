// SPDX-License-Identifier: GPL-3.0-or-later
// The time a board is being played: it runs only while the game's window is
// the active one, so a player who leaves it open over lunch is not charged
// for lunch. Plain C++.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace stats {

using Clock = std::chrono::steady_clock;

// Where the game reads the time; the tests put a clock they move by hand here.
extern std::function<Clock::time_point()> clock_now;

class PlayClock {
public:
    // A game that has already been played for `seconds` (a saved game), stopped.
    void reset(std::int64_t seconds = 0) {
        whole = seconds < 0 ? 0 : seconds;
        part = {};
        since.reset();
    }
    void run() {
        if (!since) since = clock_now();
    }
    void stop() {
        if (!since) return;
        part += clock_now() - *since;
        since.reset();
        const auto carried = std::chrono::duration_cast<std::chrono::seconds>(part);
        whole = add(whole, carried.count());
        part -= carried;
    }
    bool running() const { return since.has_value(); }
    // Whole seconds played so far.
    std::int64_t seconds() const {
        Clock::duration d = part;
        if (since) d += clock_now() - *since;
        return add(whole, std::chrono::duration_cast<std::chrono::seconds>(d).count());
    }

private:
    // Held at the largest there is rather than wrapped round.
    static std::int64_t add(std::int64_t a, std::int64_t b) {
        return b > 0 && a > std::numeric_limits<std::int64_t>::max() - b
                   ? std::numeric_limits<std::int64_t>::max()
                   : a + b;
    }
    // Whole seconds apart from the clock's fine ticks: a saved game's time
    // may be far more than the ticks can count (some 292 years in
    // nanoseconds), and must still come back as it was.
    std::int64_t whole = 0;
    Clock::duration part{};
    std::optional<Clock::time_point> since;
};

}  // namespace stats
