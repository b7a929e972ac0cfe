// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/game.hpp"

#include <utility>
#include <variant>

#include "numora/document.hpp"
#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"
#include "stats/stats.hpp"

namespace play {

Game::Game(std::shared_ptr<numora::Numora> puzzle, numora::Number difficulty)
    : board(puzzle->board), kak(std::move(puzzle)), difficulty(difficulty) {
    const auto n = static_cast<numora::Number>(board->size());
    size = {n, n};
    marks.reset(board->size());
}

std::shared_ptr<Game> Game::made(std::shared_ptr<numora::Numora> puzzle, const std::string& level_key,
                                 const std::string& daily_date) {
    if (!puzzle || !puzzle->board || puzzle->board->empty() || !numora::is_square(*puzzle->board))
        return nullptr;
    for (numora::Column& column : *puzzle->board)
        for (numora::Cell& cell : column)
            if (auto* n = std::get_if<numora::Number>(&cell); n && *n > 0) *n = 0;
    auto game = std::make_shared<Game>(std::move(puzzle));
    game->level = level_key;
    game->daily = daily_date;
    return game;
}

std::shared_ptr<Game> Game::saved(savefile::Game&& saved) {
    auto game = std::make_shared<Game>();
    game->board = std::move(saved.board);
    game->difficulty = saved.difficulty;
    game->size = std::move(saved.size);
    game->kak = std::move(saved.kak);
    game->marks.reset(game->board->size());
    game->marks.load(saved.candidates);
    game->play_clock.reset(saved.seconds);
    game->hints_used = saved.hints;
    game->checks_used = saved.checks;
    game->level = std::move(saved.level);
    game->daily = std::move(saved.daily);
    return game;
}

void Game::begin() {
    solve_ahead();  // the answer of this game, not the last one's
    keep_failure_told = false;
    if (!marks.fits(board->size())) marks.reset(board->size());
    history.clear();  // a new game, a load or a resume: nothing to take back
}

void Game::leave() {
    board = nullptr;
    kak = nullptr;
    kept_text.clear();
    history.clear();
    play_clock.reset();
    lesson.reset();
}

// The number cells are unknowns to the solver whatever they hold, so the
// answer found for the board as the game starts holds for the whole game.
void Game::solve_ahead() {
    answer.reset();
    answer_ahead = std::async(std::launch::async, [b = *board] {
                       return numora::count_solutions(b, 2, numora::game_node_limit);
                   }).share();
}

const numora::Board* Game::solution() {
    if (!answer)
        answer = answer_ahead.valid() ? answer_ahead.get()
                                      : numora::count_solutions(*board, 2, numora::game_node_limit);
    return answer->decided && answer->count == 1 ? &answer->solution : nullptr;
}

bool Game::has_no_solution() {
    solution();
    return answer->decided && answer->count == 0;
}

Snapshot Game::snapshot() const {
    return {*board, marks};
}

bool Game::record(const Snapshot& before, std::optional<numora::Pos> square) {
    std::vector<Change> changes = diff(before, *board, marks);
    if (changes.empty()) return false;
    history.record({std::move(changes), square});
    return true;
}

bool Game::solved() {
    kak->board = board;
    return kak->solved();
}

std::string Game::text(std::optional<numora::Pos> cursor) const {
    numora::Document doc;
    doc.board = *board;
    doc.difficulty = difficulty;
    doc.size = size;
    doc.candidates = marks.list();
    if (cursor && (*cursor)[0] >= 0 && (*cursor)[1] >= 0) doc.cursor = *cursor;
    doc.seconds = play_clock.seconds();
    doc.hints = hints_used;
    doc.checks = checks_used;
    doc.level = level;
    doc.daily = daily;
    return numora::to_json_text(doc);
}

bool Game::keep(std::optional<numora::Pos> cursor) {
    // A lesson's board is no game to come back to: the one kept stays.
    if (!board || lesson) return true;
    kept_text = text(cursor);
    return savefile::write_autosave(kept_text);
}

std::string Game::finish() {
    savefile::remove_autosave();
    history.clear();
    play_clock.stop();  // what follows is no time spent solving
    stats::Stats record = stats::load();
    const stats::Solve solve{play_clock.seconds(), hints_used, checks_used};
    const int side = static_cast<int>(board->size());
    const std::int64_t best = stats::add_solve(record, side, level, solve);
    if (!daily.empty()) stats::mark_daily(record, daily);
    // A record that cannot be written costs the player nothing now.
    stats::save(record);
    return stats::solved_text(solve, stats::board_name(side, level), best);
}

}  // namespace play
