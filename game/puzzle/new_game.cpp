// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/new_game.hpp"

#include <exception>

#include "lang/tr.hpp"
#include "puzzle/size_dlg.hpp"
#include "shell/mywin.hpp"
#include "stats/daily.hpp"
#include "stats/words.hpp"
#include "ui/speak.hpp"

PuzzleMaker puzzle_maker = [](int n, numora::Level level) { return numora::gen_random(n, level); };

void Mywin::new_game() {
    if (!may_replace_kept_game()) return;
    const std::optional<SizeChoice> chosen = size_select(this);
    if (!chosen) return;
    size = chosen->size;

    std::shared_ptr<numora::Numora> made;
    try {
        made = puzzle_maker(static_cast<int>(size[0]), chosen->level);
    } catch (const std::exception&) {
        return;  // the main menu stays; nothing tells the player why
    }
    if (!begin_game(made, stats::level_key(chosen->level), "")) return;
    // What the player is about to play, before its first square.
    // TRANSLATORS: said as a new game starts: {size} is "10x10", {level} "Medium".
    speak(fill(tr("{size}, {level}."), {{"size", stats::size_words(static_cast<int>(size[0]))},
                                        {"level", stats::level_name(chosen->level)}}));
    run_game();
}

bool Mywin::begin_game(std::shared_ptr<numora::Numora> made, const std::string& level_key,
                       const std::string& daily_date) {
    // The board screen needs a square board with at least one column.
    if (!made || !made->board || made->board->empty() || !numora::is_square(*made->board)) return false;

    kak = made;
    board = kak->board;  // the same board: every entry lands in the puzzle object at once
    // The generator's board carries the solution.
    for (numora::Column& column : *board)
        for (numora::Cell& cell : column)
            if (auto* n = std::get_if<numora::Number>(&cell); n && *n > 0) *n = 0;
    difficulty = 9;
    marks.reset(board->size());
    play_clock.reset();
    hints_used = checks_used = 0;
    level = level_key;
    daily = daily_date;
    return true;
}
