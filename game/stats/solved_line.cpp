// SPDX-License-Identifier: GPL-3.0-or-later
// A solved board: the solve goes into the record, and one line, said after
// the completion box, tells how it went against the best before it.
#include "shell/mywin.hpp"
#include "stats/stats.hpp"

std::string Mywin::count_solve() {
    stats::Stats record = stats::load();
    const stats::Solve solve{play_clock.seconds(), hints_used, checks_used};
    const int side = static_cast<int>(board->size());
    const std::int64_t best = stats::add_solve(record, side, level, solve);
    if (!daily.empty()) stats::mark_daily(record, daily);
    // A record that cannot be written costs the player nothing now.
    stats::save(record);
    return stats::solved_text(solve, stats::board_name(side, level), best);
}
