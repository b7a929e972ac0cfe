// SPDX-License-Identifier: GPL-3.0-or-later
// "Learn to Play.": the Lessons list, and a lesson on the real board screen.
// The lesson stands between the player's keys and the board: a key its step
// wants goes on to do its usual work, then the lesson says what comes next;
// any other key is kept back with a short nudge.
#include "lessons/lessons_screen.hpp"

#include <wx/grid.h>
#include <wx/weakref.h>

#include <algorithm>
#include <exception>

#include "board/board_screen.hpp"
#include "lang/tr.hpp"
#include "lessons/playing.hpp"
#include "settings/settings.hpp"
#include "sound/sound.hpp"
#include "ui/keys_help.hpp"
#include "ui/list_screen.hpp"
#include "ui/menu_list.hpp"
#include "ui/speak.hpp"

namespace lessons {

void show_list(ScreenHost& host, int row, std::function<void(int row)> start, std::function<void()> back) {
    const std::vector<Lesson> every = all();
    std::vector<wxString> rows;
    for (std::size_t i = 0; i < every.size(); ++i)
        rows.push_back(wxString::FromUTF8(row_text(static_cast<int>(i) + 1, every[i], is_done(every[i]))));
    // A game folder without its lesson files: the list says so rather than
    // showing nothing at all.
    if (rows.empty()) rows.push_back(wxString::FromUTF8(tr("No lessons found.")));
    MenuList* list = list_screen(host, wxString::FromUTF8(tr("Lessons.")), rows);
    on_menu_choice(list, [window = host.window(), start = std::move(start), count = every.size()](int r) {
        // After the row event has returned: the board replaces this list.
        if (r >= 0 && static_cast<std::size_t>(r) < count) window->CallAfter([start, r] { start(r); });
    });
    back_and_keys(host, list, std::move(back), lessons_key_rows);
    show_list_screen(host, list, std::clamp(row, 0, static_cast<int>(rows.size()) - 1));
}

std::shared_ptr<play::Game> lesson_game(int row) {
    std::vector<Lesson> every = all();
    if (row < 0 || static_cast<std::size_t>(row) >= every.size()) return nullptr;
    Lesson& chosen = every[static_cast<std::size_t>(row)];
    const int n = static_cast<int>(chosen.board.size());
    std::shared_ptr<numora::Numora> made;
    try {
        made = std::make_shared<numora::Numora>(n, std::make_shared<numora::Board>(chosen.board));
    } catch (const std::exception&) {
        return nullptr;  // the file was read as a playable board: a file changed since
    }
    auto game = std::make_shared<play::Game>(std::move(made));
    game->lesson = std::make_shared<Playing>(Playing{Tutor(std::move(chosen)), row, {}});
    return game;
}

void hold_normal_verbosity() {
    // The lessons' words were written for what a move says at Normal: a
    // player who has chosen another hears Normal here, and is told so.
    settings::hold_verbosity(settings::Verbosity::normal);
    if (const settings::Verbosity own = settings::current().verbosity; own != settings::Verbosity::normal)
        // TRANSLATORS: said as a lesson begins, for a player who has chosen
        // another verbosity; {lesson} and {own} are verbosity names, as in
        // Options ("Normal", "Brief", "Detailed").
        speak(fill(tr("This lesson speaks at {lesson} verbosity. Your own, {own}, comes back after it."),
                   {{"lesson", settings::verbosity_name(settings::Verbosity::normal)},
                    {"own", settings::verbosity_name(own)}}));
}

std::string heading(const play::Game& game) {
    // TRANSLATORS: said as a lesson begins; {title} ends with its own full stop.
    return fill(tr("Lesson {number}: {title}"),
                {{"number", game.lesson->row + 1}, {"title", tr(game.lesson->tutor.lesson().title)}});
}

numora::Pos start_square(const play::Game& game) {
    return game.lesson->tutor.lesson().start;
}

void watch(board::Screen& screen, const std::shared_ptr<play::Game>& game,
           std::function<void(int row)> list) {
    const std::shared_ptr<Playing> playing = game->lesson;
    const std::weak_ptr<play::Game> weak_game = game;
    wxWindow* window = screen.GetParent();
    // What a key that went on to the board has done, once it has done it.
    // Held by the lesson itself, so it holds the lesson, its game and its
    // screen weakly: any of them gone, or the game's lesson another, and it
    // has nothing to say.
    playing->look = [weak_game, weak = std::weak_ptr<Playing>(playing),
                     shown = wxWeakRef<board::Screen>(&screen), list] {
        const std::shared_ptr<Playing> now = weak.lock();
        const std::shared_ptr<play::Game> g = weak_game.lock();
        if (!now || !g || g->lesson != now || !shown) return;
        const Seen seen{shown->cursor(), g->board.get(), g->solved(), sound::audible()};
        for (const std::string& line : now->tutor.after(seen)) speak(tr(line));
        if (!now->tutor.finished()) return;
        std::vector<std::string>& done = settings::current().lessons_done;
        const std::string& id = now->tutor.lesson().id;
        if (std::find(done.begin(), done.end(), id) == done.end()) {
            done.push_back(id);
            settings::save();  // a folder that can not be written keeps it for this run
        }
        // On to the next lesson's row: Enter there goes on.
        list(now->row + 1);
    };
    screen.lesson_solved = playing->look;
    screen.grid->Bind(wxEVT_CHAR_HOOK, [weak_game, playing, window, list](wxKeyEvent& key) {
        const std::shared_ptr<play::Game> g = weak_game.lock();
        if (!g || g->lesson != playing) {
            key.Skip();
            return;
        }
        switch (playing->tutor.judge(key_name(key))) {
            case Tutor::Verdict::free:
                key.Skip();
                break;
            case Tutor::Verdict::pass:
                key.Skip();
                window->CallAfter(playing->look);
                break;
            case Tutor::Verdict::nudge:
                speak(tr(playing->tutor.nudge()));
                break;
            case Tutor::Verdict::leave:
                // Kept from the board, whose Escape goes to the main menu.
                window->CallAfter([list, row = playing->row] { list(row); });
                break;
        }
    });
    speak(tr(playing->tutor.opening(sound::audible())));
}

}  // namespace lessons
