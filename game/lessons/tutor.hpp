// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a lesson as the player takes them: which key goes on to the
// board, and what is said once it has done its work. Knows nothing of
// windows; the lesson screen (lessons_screen.cpp) asks it about each key.
#pragma once

#include <string>
#include <vector>

#include "lessons/lesson.hpp"

namespace lessons {

// The board as a key has left it.
struct Seen {
    numora::Pos cursor{};
    const numora::Board* board = nullptr;
    bool solved = false;
    bool sounds = true;  // a sound played now would be heard
};

class Tutor {
public:
    explicit Tutor(Lesson lesson) : lesson_(std::move(lesson)) {}

    enum class Verdict {
        pass,   // on to the board, then after()
        free,   // on to the board, and the step waits on (F1, a modifier alone)
        nudge,  // kept from the board; say nudge()
        leave,  // Escape: the lesson ends unfinished
    };
    // key as key_name() names it; "" for a modifier pressed alone.
    Verdict judge(const std::string& key) const;

    // The first step's words; sounds: whether a sound would be heard.
    const std::string& opening(bool sounds) const;
    const std::string& nudge() const { return step().nudge; }

    // After a key that passed: the lines to say now, in order (English, as in
    // the file): the step's "then" and the next step's words, or the lesson's
    // closing line, each in its words for when no sound is heard where it has
    // them and seen.sounds is false; nothing while the step is not yet done.
    std::vector<std::string> after(const Seen& seen);

    bool finished() const { return next_ == lesson_.steps.size(); }
    std::size_t step_number() const { return next_; }
    const Lesson& lesson() const { return lesson_; }

private:
    const Step& step() const { return lesson_.steps[finished() ? next_ - 1 : next_]; }
    static bool met(const Step& s, const Seen& seen);
    Lesson lesson_;
    std::size_t next_ = 0;  // the step the player is on
};

}  // namespace lessons
