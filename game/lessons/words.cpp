// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' own words in the Lessons and Statistics lists.
#include <algorithm>

#include "lang/tr.hpp"
#include "lessons/playing.hpp"
#include "settings/settings.hpp"

namespace lessons {

bool is_done(const Lesson& lesson) {
    const std::vector<std::string>& done = settings::current().lessons_done;
    return std::find(done.begin(), done.end(), lesson.id) != done.end();
}

std::string row_text(int number, const Lesson& lesson, bool done) {
    // TRANSLATORS: a row of the Lessons list; {title} is the lesson's title,
    // which ends with its own full stop ("The board.").
    if (done) return fill(tr("{number}. {title} Done."), {{"number", number}, {"title", tr(lesson.title)}});
    // TRANSLATORS: a row of the Lessons list, as above, for a lesson not yet done.
    return fill(tr("{number}. {title}"), {{"number", number}, {"title", tr(lesson.title)}});
}

std::string progress_text(long done, long all) {
    // TRANSLATORS: a row of the Statistics list: how many of the lessons of
    // Learn to Play the player has finished, "Lessons done: 2 of 7.".
    return fill(trn("Lessons done: {done} of {all}.", "Lessons done: {done} of {all}.", done),
                {{"done", done}, {"all", all}});
}

std::string progress_row() {
    const std::vector<Lesson> lessons = all();
    const auto done = std::count_if(lessons.begin(), lessons.end(), is_done);
    return progress_text(static_cast<long>(done), static_cast<long>(lessons.size()));
}

}  // namespace lessons
