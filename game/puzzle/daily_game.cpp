// SPDX-License-Identifier: GPL-3.0-or-later
// "Daily Puzzle.": the graded generator seeded from the local date, so that
// every player of this version has the same puzzle that day, offline.
#include <exception>

#include "numora/deduce.hpp"
#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"
#include "shell/mywin.hpp"
#include "stats/daily.hpp"
#include "ui/speak.hpp"

void Mywin::daily_game() {
    const stats::Date day = stats::today();
    // Today's game already under way is taken up where it was left, never
    // dealt again from its first square.
    if (savefile::Game kept = savefile::read_autosave();
        kept.fault == savefile::Fault::none && kept.daily == stats::date_key(day)) {
        play(std::move(kept), stats::daily_intro(day));
        return;
    }
    if (!may_replace_kept_game()) return;
    const stats::DailyKind kind = stats::daily_kind(day);
    std::shared_ptr<numora::Numora> made;
    try {
        made = numora::gen_seeded(kind.size, stats::daily_seed(day), kind.level);
    } catch (const std::exception&) {
        return;  // as for a new game: the main menu stays
    }
    size = {kind.size, kind.size};
    if (!begin_game(made, stats::level_key(kind.level), stats::date_key(day))) return;
    speak(stats::daily_intro(day));
    run_game();
}
