// SPDX-License-Identifier: GPL-3.0-or-later
// "Daily Puzzle.": the graded generator seeded from the local date, so that
// every player of this version has the same puzzle that day, offline.
#include <exception>

#include "numora/deduce.hpp"
#include "puzzle/new_game.hpp"
#include "stats/daily.hpp"

namespace puzzle {

std::optional<Begun> daily_game(stats::Date day) {
    const stats::DailyKind kind = stats::daily_kind(day);
    std::shared_ptr<numora::Numora> made;
    try {
        made = numora::gen_seeded(kind.size, stats::daily_seed(day), kind.level);
    } catch (const std::exception&) {
        return std::nullopt;  // as for a new game: the main menu stays
    }
    std::shared_ptr<play::Game> game =
        play::Game::made(std::move(made), stats::level_key(kind.level), stats::date_key(day));
    if (!game) return std::nullopt;
    game->size = {kind.size, kind.size};
    return Begun{game, stats::daily_intro(day)};
}

}  // namespace puzzle
