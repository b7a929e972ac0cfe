// SPDX-License-Identifier: GPL-3.0-or-later
// The ways into a game: each makes or reads one, says what it is, and puts
// it on the board screen.
#include "board/board_screen.hpp"
#include "lang/tr.hpp"
#include "lessons/lessons_screen.hpp"
#include "puzzle/new_game.hpp"
#include "savefile/autosave.hpp"
#include "savefile/savegame.hpp"
#include "shell/mywin.hpp"
#include "stats/daily.hpp"
#include "stats/words.hpp"
#include "ui/speak.hpp"

void Mywin::new_game() {
    if (!savefile::may_replace_kept_game(this)) return;
    if (std::optional<puzzle::Begun> begun = puzzle::new_game(this))
        play_game(std::move(begun->game), begun->first_words);
}

void Mywin::daily_game() {
    const stats::Date day = stats::today();
    // Today's game already under way is taken up where it was left, never
    // dealt again from its first square.
    if (savefile::Game kept = savefile::read_autosave();
        kept.fault == savefile::Fault::none && kept.daily == stats::date_key(day)) {
        play_saved(std::move(kept), stats::daily_intro(day));
        return;
    }
    if (!savefile::may_replace_kept_game(this)) return;
    if (std::optional<puzzle::Begun> begun = puzzle::daily_game(day))
        play_game(std::move(begun->game), begun->first_words);
}

void Mywin::loadgame() {
    if (!savefile::may_replace_kept_game(this)) return;
    if (std::optional<savefile::Game> saved = savefile::load_picked(this)) play_saved(std::move(*saved));
}

void Mywin::resume() {
    savefile::Game kept = savefile::read_autosave();
    if (kept.fault == savefile::Fault::none)
        play_saved(std::move(kept));
    else
        gohome(0);  // gone since the menu was shown: a menu without the row
}

void Mywin::start_lesson(int row) {
    std::shared_ptr<play::Game> lesson = lessons::lesson_game(row);
    if (!lesson) return;
    const numora::Pos start = lessons::start_square(*lesson);
    speak(lessons::heading(*lesson));
    lessons::hold_normal_verbosity();
    play_game(lesson, {}, start);
    lessons::watch(*board_screen, game, [this](int r) { lessons_list(r); });
}

void Mywin::play_game(std::shared_ptr<play::Game> next, const std::string& first_words, numora::Pos start) {
    if (!first_words.empty()) speak(first_words);
    game = std::move(next);
    run_game(start);
}

void Mywin::play_saved(savefile::Game&& saved, const std::string& first_words) {
    const numora::Pos cursor = saved.cursor;
    std::shared_ptr<play::Game> next = play::Game::saved(std::move(saved));
    // Its size first, as a new game tells its size and level.
    std::string words = first_words;
    if (words.empty())
        // TRANSLATORS: said as a loaded game starts, a sentence of its own: {size} is its size, "10x10".
        words = fill(tr("{size}."), {{"size", stats::size_words(static_cast<int>(next->board->size()))}});
    play_game(std::move(next), words, cursor);
    // Saved the moment it was full and right (by a copy made before the
    // last digit, or by hand): over, as if that digit had just been placed.
    complete();
}
