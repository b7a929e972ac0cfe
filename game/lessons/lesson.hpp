// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson of "Learn to Play.": a small board and the steps the player takes
// on it, read from a data file (data/lessons/NN-name.json, see README.md) so
// that a lesson is added or translated without touching the game's code.
// Plain C++: the lesson screen and the tests share it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numora/board.hpp"

namespace lessons {

// One thing the player is asked to do. Its texts are English, as in the file;
// the screen translates them (tr) as it says them.
struct Step {
    std::string say;    // what to do, said as the step begins
    std::string nudge;  // said instead when a key of no use here is pressed
    std::string then;   // said once the step is done, after the key's own words
    // Said instead of say and then when no sound can be heard, where those
    // tell of a sound; empty where the words hold either way.
    std::string say_silent, then_silent;
    // The keys that go on to the board, by name ("Right", "A", "Ctrl+M", "5");
    // empty when every key does ("any" in the file).
    std::vector<std::string> keys;
    // The step is done once a key has gone to the board and all of these
    // hold; with none, once any of its keys has.
    std::optional<numora::Pos> at;  // the cursor is on this square
    struct Holds {
        numora::Pos at{};
        numora::Number digit = 0;  // 0: the square is empty
    };
    std::optional<Holds> holds;
    bool solved = false;  // the board is solved
    bool any_key() const { return keys.empty(); }
};

struct Lesson {
    std::string id;     // the file's name without ".json": "01-board"
    std::string title;  // "The board."
    numora::Board board;
    numora::Pos start{0, 0};
    std::vector<Step> steps;
    std::string done;         // the closing line, once the last step is done
    std::string done_silent;  // instead of done when no sound can be heard, if it tells of one
};

// A lesson, or why its file was refused ("steps[2]: \"keys\" must be a list
// of key names."): a broken file never reaches the screen.
struct Loaded {
    std::optional<Lesson> lesson;
    std::string error;
};

// The lesson a file's text holds; id names it (the file's name).
Loaded parse_lesson(std::string_view text, const std::string& id);
Loaded load_lesson(const std::filesystem::path& file);

// Every *.json file in folder, in the order of their names; each one refused
// is reported on stderr, naming the file, and left out.
std::vector<Lesson> load_all(const std::filesystem::path& folder);

// Where the lesson files are: beside the program on Windows (lessons\); on
// Linux the installed share/numora/lessons of the program's prefix, else
// (run from the build folder) the source tree's data/lessons.
std::filesystem::path folder();

// The lessons of folder(), read afresh.
std::vector<Lesson> all();

}  // namespace lessons
