// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/lesson.hpp"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "build_paths.hpp"
#include "numora/document.hpp"
#include "numora/puzzle.hpp"
#include "numora/solver.hpp"
#include "savefile/savefile.hpp"
#include "sound/sound_platform.hpp"

namespace lessons {

namespace {

using json = nlohmann::json;

// A fault in the file, said with where it is ("steps[2].keys").
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws what parse_lesson() catches and turns into Loaded's error, so a helper can stop at any
// depth. Being noreturn, it lets callers use an iterator or value straight after the check. An
// empty `where` stands for the lesson as a whole and adds no prefix.
[[noreturn]] void refuse(const std::string& where, const std::string& what) {
    throw Refused(where.empty() ? what : where + ": " + what);
}

// An optional text that is absent comes back empty. One that is present must still be a string
// with something in it, so an empty result can only mean that the key was not given.
std::string text_at(const json& j, const char* key, const std::string& where, bool required) {
    const auto it = j.find(key);
    if (it == j.end()) {
        if (required) refuse(where, std::string("\"") + key + "\" is missing.");
        return {};
    }
    if (!it->is_string() || it->get<std::string>().empty())
        refuse(where, std::string("\"") + key + "\" must be a text that is not empty.");
    return it->get<std::string>();
}

// Two characters at most, so std::stoi on an accepted text can't overflow; "100" is turned down
// here.
bool is_digits(std::string_view s) {
    return !s.empty() && s.size() <= 2 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "#" blank, "." an empty entry square, "1".."9" an entry square holding that
// digit, and clue cells as their sums: "d10" down, "a4" across, "d10a4" both.
numora::Cell cell_of(const std::string& token, const std::string& where) {
    if (token == "#") return numora::Blank{};
    if (token == ".") return numora::Number{0};
    if (token.size() == 1 && token[0] >= '1' && token[0] <= '9') return numora::Number{token[0] - '0'};
    numora::Clue clue;
    bool across = false, down = false;
    std::size_t i = 0;
    // Each turn reads one letter and the digits after it. "d10a4" gives kind 'd' with sum "10",
    // moves i to 3, then gives kind 'a' with sum "4": clue.v is 10 and clue.h is 4. The two parts
    // may come in either order.
    while (i < token.size()) {
        const char kind = token[i++];
        std::size_t end = i;
        while (end < token.size() && token[end] >= '0' && token[end] <= '9') ++end;
        const std::string sum = token.substr(i, end - i);
        // is_digits() has to come before std::stoi: a bare "d" has an empty sum, and the
        // std::invalid_argument it would raise is not among the exceptions parse_lesson() catches
        // around board_of(). The last test refuses a direction given twice, as in "a4a5".
        if ((kind != 'a' && kind != 'd') || !is_digits(sum) || std::stoi(sum) < 1 ||
            (kind == 'a' ? across : down))
            refuse(where,
                   "\"" + token +
                       "\" is not a cell: \"#\" blank, \".\" empty, a digit, or a clue such as \"d10\", "
                       "\"a4\" or \"d10a4\".");
        (kind == 'a' ? clue.h : clue.v) = std::stoi(sum);
        (kind == 'a' ? across : down) = true;
        i = end;
    }
    return clue;
}

numora::Board board_of(const json& j) {
    const auto it = j.find("board");
    if (it == j.end()) refuse("", "\"board\" is missing.");
    if (!it->is_array() || it->size() < 3 || it->size() > 12)
        refuse("board", "must be a list of 3 to 12 rows, each a text of cells.");
    const std::size_t n = it->size();
    // The number of rows sets both sides, so each row must hold that many cells too.
    numora::Board board(n, numora::Column(n));
    for (std::size_t y = 0; y < n; ++y) {
        const std::string where = "board row " + std::to_string(y + 1);
        if (!(*it)[y].is_string()) refuse(where, "must be a text of cells.");
        std::istringstream cells((*it)[y].get<std::string>());
        std::vector<std::string> tokens;
        // Any run of white space parts two cells, so a lesson may pad its rows to line the columns
        // up.
        for (std::string t; cells >> t;) tokens.push_back(t);
        if (tokens.size() != n)
            refuse(where, "has " + std::to_string(tokens.size()) + " cells; the board is " +
                              std::to_string(n) + " by " + std::to_string(n) + ".");
        // The file is written row by row but the board is indexed column first, so the third cell
        // of the first row lands in board[2][0].
        for (std::size_t x = 0; x < n; ++x) board[x][y] = cell_of(tokens[x], where);
    }
    return board;
}

// [column, row], counted from 1 as P says them; the board's [x, y] back.
numora::Pos square_of(const json& j, std::size_t n, const std::string& where) {
    // More than two elements are let through because "holds" passes its whole [column, row, digit]
    // here and checks the digit itself.
    if (!j.is_array() || j.size() < 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
        refuse(where, "must be [column, row], counted from 1.");
    // Read as long long and compared with the board's size before the cast, so a huge number is
    // refused rather than cut down to an int that might fit. [3, 1] becomes {2, 0}.
    const long long c = j[0].get<long long>(), r = j[1].get<long long>();
    if (c < 1 || r < 1 || c > static_cast<long long>(n) || r > static_cast<long long>(n))
        refuse(where, "is not a square of the board.");
    return {static_cast<int>(c - 1), static_cast<int>(r - 1)};
}

// The same names as the table in key_name.cpp. A name added to one must be added to the other, or
// lessons will name a key that no press produces, or be refused one that does.
const char* const kNamed[] = {"Left",     "Right", "Up",        "Down",   "Home",   "End", "PageUp",
                              "PageDown", "Enter", "Backspace", "Delete", "Escape", "Tab", "Space"};

// Each modifier is taken off at most once, in the order key_name() writes them. "Ctrl+Shift+A"
// comes down to "A" and is known; "Shift+Ctrl+A" stops at "Ctrl+A" and is refused, since no key
// press is ever spelled that way.
bool known_key(std::string_view name) {
    for (std::string_view mod : {"Ctrl+", "Alt+", "Shift+"})
        if (name.substr(0, mod.size()) == mod) name.remove_prefix(mod.size());
    if (name.size() == 1) return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9');
    if (name.size() >= 2 && name[0] == 'F' && is_digits(name.substr(1))) return true;
    return std::find(std::begin(kNamed), std::end(kNamed), name) != std::end(kNamed);
}

std::vector<std::string> keys_of(const json& step, const std::string& where) {
    const auto it = step.find("keys");
    if (it == step.end()) refuse(where, "\"keys\" is missing: a list of key names, or \"any\".");
    // "any" is returned as an empty list. An empty list in the file is refused just below, so the
    // two can't be confused.
    if (it->is_string() && *it == "any") return {};
    if (!it->is_array() || it->empty()) refuse(where + ".keys", "must be a list of key names, or \"any\".");
    std::vector<std::string> keys;
    for (const json& k : *it) {
        if (!k.is_string()) refuse(where + ".keys", "must be a list of key names, or \"any\".");
        const std::string name = k.get<std::string>();
        // Group names are spread out into single keys here, so the step holds only names in
        // key_name()'s spelling. "digits" stands for 1 to 9, without 0.
        if (name == "arrows") {
            keys.insert(keys.end(), {"Left", "Right", "Up", "Down"});
        } else if (name == "digits") {
            for (char d = '1'; d <= '9'; ++d) keys.emplace_back(1, d);
        } else if (known_key(name)) {
            keys.push_back(name);
        } else {
            refuse(where + ".keys",
                   "\"" + name + "\" is not a key name (such as \"Right\", \"A\", \"Ctrl+M\", \"5\").");
        }
    }
    return keys;
}

Step step_of(const json& j, const numora::Numora& kak, std::size_t n, const std::string& where) {
    if (!j.is_object()) refuse(where, "must be an object with \"say\" and \"keys\".");
    Step s;
    s.say = text_at(j, "say", where, true);
    s.keys = keys_of(j, where);
    // The keys are read first because they decide this: a step that waits for particular keys must
    // have a nudge, while one that takes any key may leave it out.
    s.nudge = text_at(j, "nudge", where, !s.any_key());
    s.then = text_at(j, "then", where, false);
    s.say_silent = text_at(j, "say_silent", where, false);
    s.then_silent = text_at(j, "then_silent", where, false);
    if (!s.then_silent.empty() && s.then.empty())
        refuse(where, "\"then_silent\" stands in for a \"then\": give both.");
    if (const auto it = j.find("at"); it != j.end()) s.at = square_of(*it, n, where + ".at");
    if (const auto it = j.find("holds"); it != j.end()) {
        // The size is tested before element 2 is looked at. The digit 0 is allowed and means an
        // empty square, the same value cell_of() gives for ".".
        if (!it->is_array() || it->size() != 3 || !(*it)[2].is_number_integer() || (*it)[2] < 0 ||
            (*it)[2] > 9)
            refuse(where + ".holds", "must be [column, row, digit], the digit 0 for an empty square.");
        const numora::Pos p = square_of(*it, n, where + ".holds");
        // Only an entry square can hold a digit, so a step naming a clue or blank cell is refused
        // when the lesson loads.
        if (!kak.is_entry(p[0], p[1])) refuse(where + ".holds", "is not an entry square.");
        s.holds = Step::Holds{p, (*it)[2].get<numora::Number>()};
    }
    if (const auto it = j.find("solved"); it != j.end()) {
        if (!it->is_boolean()) refuse(where + ".solved", "must be true or false.");
        s.solved = it->get<bool>();
    }
    return s;
}

// The file layer's path: the system's bytes, UTF-8 on Windows.
std::string path_text(const std::filesystem::path& p) {
#ifdef _WIN32
    // On Windows string() would go through the system's code page and could lose letters of a
    // folder's name; the UTF-8 bytes are copied one for one instead.
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
#else
    return p.string();
#endif
}

}  // namespace

// The result has either a lesson or an error. The lesson is built in a local and moved out only
// after the last check, so a fault part way leaves no half-read lesson behind. The id is the
// caller's and is not looked for in the text.
Loaded parse_lesson(std::string_view text, const std::string& id) {
    Loaded out;
    try {
        // The reader is recursive: a text nested past the saved games' limit
        // is refused before it gets there.
        if (numora::nested_too_deep(text)) refuse("", "is nested too deep to be a lesson.");
        const json j = json::parse(text.begin(), text.end());
        if (!j.is_object())
            refuse("", "a lesson is one object with \"title\", \"board\", \"steps\" and \"done\".");
        Lesson l;
        l.id = id;
        l.title = text_at(j, "title", "", true);
        l.board = board_of(j);
        const std::size_t n = l.board.size();
        std::unique_ptr<numora::Numora> kak;
        // The puzzle gets its own copy of the board and is kept only to tell step_of() which
        // squares are entries. Its constructor's std::invalid_argument is turned into a Refused
        // here, since the outer handlers don't catch it.
        try {
            kak = std::make_unique<numora::Numora>(static_cast<int>(n),
                                                   std::make_shared<numora::Board>(l.board));
        } catch (const std::invalid_argument& e) {
            refuse("board", std::string("is not a puzzle the game can play: ") + e.what());
        }
        // A step that waits for the board to be solved must be able to end,
        // and a check or a hint must mean the lesson's own answer.
        const numora::SolveResult answers = numora::count_solutions(l.board, 2, numora::game_node_limit);
        // Asked before the count is used: a search that gave up has not shown that there is only
        // one solution.
        if (!answers.decided)
            refuse("board", "its solutions could not be counted; a lesson's board must have exactly one.");
        if (answers.count != 1)
            refuse("board",
                   std::string(answers.count == 0 ? "has no solution" : "has more than one solution") +
                       "; a lesson's board must have exactly one.");
        if (const auto it = j.find("start"); it != j.end()) l.start = square_of(*it, n, "start");
        const auto steps = j.find("steps");
        if (steps == j.end() || !steps->is_array() || steps->empty())
            refuse("", "\"steps\" must be a list of at least one step.");
        // Steps are numbered from 0 in an error, as in "steps[0].keys", while board rows are
        // numbered from 1.
        for (std::size_t i = 0; i < steps->size(); ++i)
            l.steps.push_back(step_of((*steps)[i], *kak, n, "steps[" + std::to_string(i) + "]"));
        l.done = text_at(j, "done", "", true);
        l.done_silent = text_at(j, "done_silent", "", false);
        out.lesson = std::move(l);
    } catch (const json::exception& e) {
        out.error = e.what();
    } catch (const Refused& e) {
        out.error = e.what();
    }
    return out;
}

// The file's name without its extension becomes the lesson's id: "intro.json" gives "intro". The
// error doesn't name the file; load_all() adds that when it reports it.
Loaded load_lesson(const std::filesystem::path& file) {
    // Only a regular file, and only so much of it: a FIFO or a device named
    // like a lesson would hold "Learn to Play." for good.
    const std::optional<std::string> text = savefile::read_text(path_text(file));
    if (!text) return {std::nullopt, "can not be read."};
    return parse_lesson(*text, file.stem().string());
}

// A lesson that fails to load is reported on stderr and left out, and the rest still load. A
// folder that is missing or can't be opened gives an empty list.
std::vector<Lesson> load_all(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code forms keep a folder that can't be read from throwing; the loop ends at the
    // first error and goes on with the files found so far.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // A directory is listed in no set order, so sorting the paths is what fixes the order of the
    // lessons: their file names decide it.
    std::sort(files.begin(), files.end());
    std::vector<Lesson> out;
    for (const std::filesystem::path& f : files) {
        Loaded l = load_lesson(f);
        if (l.lesson)
            out.push_back(std::move(*l.lesson));
        else
            std::cerr << "Lesson " << f.string() << " left out: " << l.error << std::endl;
    }
    return out;
}

std::filesystem::path folder() {
    const std::filesystem::path bin = sound_platform::program_dir();
#ifdef _WIN32
    return bin / "lessons";
#else
    std::error_code ec;
    // A program in /usr/bin looks in /usr/share/numora/lessons. The installed folder wins over the
    // source tree's whenever it exists.
    if (const std::filesystem::path installed = bin.parent_path() / "share" / "numora" / "lessons";
        std::filesystem::is_directory(installed, ec))
        return installed;
    if (std::filesystem::is_directory(build_paths::source_lessons, ec)) return build_paths::source_lessons;
    // Neither folder exists, so the installed path is returned as it is and load_all() finds
    // nothing in it.
    return bin.parent_path() / "share" / "numora" / "lessons";
#endif
}

// Reads and checks the files again on each call, so a caller that needs the lessons more than once
// should keep the list.
std::vector<Lesson> all() {
    return load_all(folder());
}

}  // namespace lessons
