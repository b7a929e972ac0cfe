// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in play on the board screen (play::Game::lesson), and the words of
// the lessons kept outside their files.
#pragma once

#include <functional>
#include <string>

#include "lessons/tutor.hpp"

class wxKeyEvent;

namespace lessons {

struct Playing {
    Tutor tutor;
    int row = 0;  // its row in the Lessons list
    // Looks at the board a key has left and says what comes next.
    std::function<void()> look;
};

// A key press as the lesson files name it: "Right", "A", "Ctrl+M", "Alt+G",
// "5", "Backspace"; empty for Shift, Ctrl or Alt pressed alone.
std::string key_name(const wxKeyEvent& key);

// "1. The board." or "1. The board. Done.", in the player's language.
std::string row_text(int number, const Lesson& lesson, bool done);

bool is_done(const Lesson& lesson);

// "Lessons done: 2 of 7.", for the Statistics list.
std::string progress_row();
std::string progress_text(long done, long all);

}  // namespace lessons
