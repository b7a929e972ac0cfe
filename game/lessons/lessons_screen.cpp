// SPDX-License-Identifier: GPL-3.0-or-later
// "Learn to Play.": the Lessons list, and a lesson on the real board screen.
// The lesson stands between the player's keys and the board: a key its step
// wants goes on to do its usual work, then the lesson says what comes next;
// any other key is kept back with a short nudge.
#include <wx/grid.h>

#include <algorithm>

#include "lang/tr.hpp"
#include "lessons/playing.hpp"
#include "settings/settings.hpp"
#include "shell/list_screen.hpp"
#include "shell/mywin.hpp"
#include "sound/sound.hpp"
#include "ui/keys_help.hpp"
#include "ui/menu_list.hpp"
#include "ui/speak.hpp"

void Mywin::lessons_list(int row) {
    const std::vector<lessons::Lesson> all = lessons::all();
    std::vector<wxString> rows;
    for (std::size_t i = 0; i < all.size(); ++i)
        rows.push_back(
            wxString::FromUTF8(lessons::row_text(static_cast<int>(i) + 1, all[i], lessons::is_done(all[i]))));
    // A game folder without its lesson files: the list says so rather than
    // showing nothing at all.
    if (rows.empty()) rows.push_back(wxString::FromUTF8(tr("No lessons found.")));
    leave_board();
    MenuList* list = list_screen(this, wxString::FromUTF8(tr("Lessons.")), rows);
    on_menu_choice(list, [this, count = all.size()](int r) {
        // After the row event has returned: the board replaces this list.
        if (r >= 0 && static_cast<std::size_t>(r) < count) CallAfter([this, r] { start_lesson(r); });
    });
    back_and_keys(
        this, list,
        [this] {
            leave_board();
            home(wxString::FromUTF8(tr("Learn to Play.")));
        },
        lessons_key_rows);
    show_list_screen(this, list, std::clamp(row, 0, static_cast<int>(rows.size()) - 1));
}

void Mywin::start_lesson(int row) {
    std::vector<lessons::Lesson> all = lessons::all();
    if (row < 0 || static_cast<std::size_t>(row) >= all.size()) return;
    lessons::Lesson& chosen = all[static_cast<std::size_t>(row)];
    const int n = static_cast<int>(chosen.board.size());
    std::shared_ptr<numora::Numora> made;
    try {
        made = std::make_shared<numora::Numora>(n, std::make_shared<numora::Board>(chosen.board));
    } catch (const std::exception&) {
        return;  // the file was read as a playable board: a file changed since
    }
    // A game of its own, as begin_game makes one, but with the board as
    // written: a lesson may start with digits in place.
    kak = made;
    board = kak->board;
    size = {n, n};
    difficulty = 9;
    marks.reset(board->size());
    play_clock.reset();
    hints_used = checks_used = 0;
    level.clear();
    daily.clear();
    kept_text.clear();
    const std::string title = tr(chosen.title);
    auto playing =
        std::make_shared<lessons::Playing>(lessons::Playing{lessons::Tutor(std::move(chosen)), row, {}});
    lesson = playing;  // before the board: a lesson's board is never autosaved
    // TRANSLATORS: said as a lesson begins; {title} ends with its own full stop.
    speak(fill(tr("Lesson {number}: {title}"), {{"number", row + 1}, {"title", title}}));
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
    run_game(playing->tutor.lesson().start);

    // What a key that went on to the board has done, once it has done it.
    // Held by the lesson itself, so it holds the lesson weakly.
    playing->look = [this, weak = std::weak_ptr<lessons::Playing>(playing)] {
        const std::shared_ptr<lessons::Playing> now = weak.lock();
        if (!now || lesson != now || !grid || !board) return;
        kak->board = board;
        const lessons::Seen seen{cursor(), board.get(), kak->solved(), sound::audible()};
        for (const std::string& line : now->tutor.after(seen)) speak(tr(line));
        if (!now->tutor.finished()) return;
        std::vector<std::string>& done = settings::current().lessons_done;
        const std::string& id = now->tutor.lesson().id;
        if (std::find(done.begin(), done.end(), id) == done.end()) {
            done.push_back(id);
            settings::save();  // a folder that can not be written keeps it for this run
        }
        // On to the next lesson's row: Enter there goes on.
        lessons_list(now->row + 1);
    };
    grid->Bind(wxEVT_CHAR_HOOK, [this, playing](wxKeyEvent& key) {
        if (lesson != playing) {
            key.Skip();
            return;
        }
        switch (playing->tutor.judge(lessons::key_name(key))) {
            case lessons::Tutor::Verdict::free:
                key.Skip();
                break;
            case lessons::Tutor::Verdict::pass:
                key.Skip();
                CallAfter(playing->look);
                break;
            case lessons::Tutor::Verdict::nudge:
                speak(tr(playing->tutor.nudge()));
                break;
            case lessons::Tutor::Verdict::leave:
                // Kept from the board, whose Escape goes to the main menu.
                CallAfter([this, row = playing->row] { lessons_list(row); });
                break;
        }
    });
    speak(tr(playing->tutor.opening(sound::audible())));
}

bool Mywin::lesson_solved() {
    sound::play(sound::Earcon::solved);
    // Looked at again once the key is over: a number typed in the number
    // dialog solves the board after the key's own look has passed.
    if (lesson && lesson->look) CallAfter(lesson->look);
    return true;
}
