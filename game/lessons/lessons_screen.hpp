// SPDX-License-Identifier: GPL-3.0-or-later
// "Learn to Play.": the Lessons list, and a lesson played on the real board
// screen, shown in the window they are given; where the player goes from
// them is the window's to say.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "numora/board.hpp"
#include "play/game.hpp"
#include "ui/screen_host.hpp"

namespace board {
class Screen;
}

namespace lessons {

// The Lessons list, the cursor on `row`: Enter starts the lesson of its row
// (start, after the row's event has returned), Escape calls back.
void show_list(ScreenHost& host, int row, std::function<void(int row)> start, std::function<void()> back);

// A game of the lesson on `row`, with the board as written (a lesson may
// start with digits in place) and the lesson attached; null when there is
// no such lesson or its file changed since the list was shown.
std::shared_ptr<play::Game> lesson_game(int row);
// What is said as it begins: "Lesson 1: The board."
std::string heading(const play::Game& game);
// Holds the verbosity at Normal, the lessons' own, until the lesson is left;
// a player who has chosen another is told so.
void hold_normal_verbosity();
// Where its cursor starts.
numora::Pos start_square(const play::Game& game);

// The lesson stands between the player's keys and the board screen that
// shows its game: a key its step wants goes on to do its usual work, then
// the lesson says what comes next; any other key is kept back with a short
// nudge. Says the first step. list(row) shows the Lessons list on `row`,
// once the lesson is done (the next lesson's row) or left with Escape.
void watch(board::Screen& screen, const std::shared_ptr<play::Game>& game, std::function<void(int row)> list);

}  // namespace lessons
