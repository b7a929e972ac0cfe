// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/play_clock.hpp"

namespace stats {

std::function<Clock::time_point()> clock_now = [] { return Clock::now(); };

}  // namespace stats
