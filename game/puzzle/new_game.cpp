// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/new_game.hpp"

#include <exception>

#include "lang/tr.hpp"
#include "puzzle/size_dlg.hpp"
#include "stats/daily.hpp"
#include "stats/words.hpp"

PuzzleMaker puzzle_maker = [](int n, numora::Level level) { return numora::gen_random(n, level); };

namespace puzzle {

std::optional<Begun> new_game(wxWindow* parent) {
    const std::optional<SizeChoice> chosen = size_select(parent);
    if (!chosen) return std::nullopt;
    std::shared_ptr<numora::Numora> made;
    try {
        made = puzzle_maker(static_cast<int>(chosen->size[0]), chosen->level);
    } catch (const std::exception&) {
        return std::nullopt;  // the main menu stays; nothing tells the player why
    }
    std::shared_ptr<play::Game> game = play::Game::made(std::move(made), stats::level_key(chosen->level), "");
    if (!game) return std::nullopt;
    game->size = chosen->size;
    // What the player is about to play, before its first square.
    const std::string size = stats::size_words(static_cast<int>(chosen->size[0]));
    const std::string level = stats::level_name(chosen->level);
    // TRANSLATORS: said as a new game starts: {size} is "10x10", {level} "Medium".
    std::string words = fill(tr("{size}, {level}."), {{"size", size}, {"level", level}});
    return Begun{std::move(game), std::move(words)};
}

}  // namespace puzzle
