// SPDX-License-Identifier: GPL-3.0-or-later
// Where new games come from.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "numora/deduce.hpp"
#include "numora/puzzle.hpp"
#include "play/game.hpp"
#include "stats/daily.hpp"

class wxWindow;

// The puzzle module's random generator; tests put a fixed or failing puzzle
// maker in its place, since a random puzzle cannot be checked cell by cell.
using PuzzleMaker = std::function<std::unique_ptr<numora::Numora>(int n, numora::Level level)>;
extern PuzzleMaker puzzle_maker;

namespace puzzle {

// A game about to be played, and what is said before its first square.
struct Begun {
    std::shared_ptr<play::Game> game;
    std::string first_words;
};

// "New Game.": asks the size and the difficulty (the size dialog over
// `parent`) and makes the puzzle. Nothing when the dialog is closed, or the
// puzzle module fails or makes no board the screen can show: the main menu
// stays, and nothing tells the player why.
std::optional<Begun> new_game(wxWindow* parent);

// "Daily Puzzle.": the graded generator seeded from the date, so that every
// player of this version has the same puzzle that day, offline. Nothing when
// the generator fails, as for a new game.
std::optional<Begun> daily_game(stats::Date day);

}  // namespace puzzle
