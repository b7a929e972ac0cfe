// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play, all of it in one place: the board and its puzzle, the
// player's candidates and what can be taken back, the answer worked out
// beside it, the time played and the hints and checks asked for, and what
// kind of game it is (its level, the daily puzzle's date, a lesson). Plain
// C++: the board screen shows it and its keys change it; the main window
// holds one, from start to end.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "numora/board.hpp"
#include "numora/puzzle.hpp"
#include "numora/solver.hpp"
#include "play/history.hpp"
#include "play/marks.hpp"
#include "stats/play_clock.hpp"

namespace savefile {
struct Game;
}
namespace lessons {
struct Playing;
}

namespace play {

class Game {
public:
    // The no-game mark: no board, no puzzle.
    Game() = default;
    // A game of the puzzle object's own board (the same object, so that every
    // entry is in the puzzle at once), as written, with no candidates.
    explicit Game(std::shared_ptr<numora::Numora> puzzle, numora::Number difficulty = 9);

    // A made puzzle, its number cells emptied (the generator's board carries
    // the solution); null when it is no board the board screen can show: a
    // square one with at least one column.
    static std::shared_ptr<Game> made(std::shared_ptr<numora::Numora> puzzle, const std::string& level_key,
                                      const std::string& daily_date);
    // A saved game that read_game found sound, as it was left.
    static std::shared_ptr<Game> saved(savefile::Game&& game);

    // Both null is the no-game mark, which the window's game holds outside a
    // game; size and difficulty then still hold the last game's, as the
    // saved-game fields they are.
    numora::BoardPtr board;
    std::shared_ptr<numora::Numora> kak;
    std::vector<numora::Number> size;  // [width, height]; element 0 goes to the puzzle module
    numora::Number difficulty = 0;
    Marks marks;  // the player's candidates
    // Every change to the board and candidates, as one step per key.
    History history;

    // The progress kept with the game (numora::Document): the time played,
    // which runs only while the window is active; the hints and checks used;
    // the level it was made at ("medium"; empty when not known) and the
    // daily puzzle's date.
    stats::PlayClock play_clock;
    int hints_used = 0;
    int checks_used = 0;
    std::string level;
    std::string daily;
    // The game as last kept for "Resume Game.", cursor included; empty while
    // none is kept.
    std::string kept_text;
    // A failed keep is told once a game.
    bool keep_failure_told = false;
    // The lesson played on this board; null outside a lesson. A lesson's
    // board is never kept for Resume nor counted in the statistics.
    std::shared_ptr<lessons::Playing> lesson;

    // The board screen shows it (a new game, a load or a resume): its answer
    // is sought from now on, nothing is there to take back, and a failure to
    // keep it will be told.
    void begin();
    // Back to the main menu: the no-game mark again, with nothing kept or to
    // take back and no time running; size, difficulty and the rest stay.
    void leave();

    // The puzzle's one solution, worked out once per game; null when it has
    // none, several, or more than the solver may spend while the player
    // waits. The search starts with begin(), on a copy of the board, so that
    // the first K or H seldom waits for it.
    const numora::Board* solution();
    // The solver has shown that the board can never be finished.
    bool has_no_solution();

    // The board and candidates before a change; after it, the change is one
    // step of the history. False when nothing changed.
    Snapshot snapshot() const;
    bool record(const Snapshot& before, std::optional<numora::Pos> square);

    // The puzzle object judges the very board in play, however it was made.
    bool solved();
    // The saved-game text, with the cursor's place when there is one.
    std::string text(std::optional<numora::Pos> cursor) const;
    // Writes the game where "Resume Game." finds it (never a lesson's board,
    // and nothing outside a game); false when the write failed.
    bool keep(std::optional<numora::Pos> cursor);
    // The board is solved and the game over: nothing to resume or take back,
    // the clock stopped, the solve counted in the record. The line to say.
    std::string finish();

private:
    void solve_ahead();
    std::optional<numora::SolveResult> answer;
    std::shared_future<numora::SolveResult> answer_ahead;
};

}  // namespace play
