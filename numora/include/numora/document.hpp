// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game document: {"board": ..., "difficulty": ..., "size": ...}.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "numora/board.hpp"

namespace numora {

// A square's candidates (pencil marks): bit d-1 stands for digit d.
struct Marked {
    Pos at{};
    std::uint16_t digits = 0;
    bool operator==(const Marked&) const = default;
};

struct Document {
    Board board;
    Number difficulty = 9;
    std::vector<Number> size;  // [width, height]; only element 0 is used
    // Written under "candidates" only when there are some, so a game without
    // them is the same file as ever.
    std::vector<Marked> candidates;
    // Where the player left the cursor, [x, y]. Written under "cursor" only
    // when it is not the top-left cell, where every game starts anyway, so a
    // game left there is the same file as ever.
    Pos cursor{0, 0};
    // The progress of the game in play, each written only when it says
    // something (older readers ignore them; a game without them reads as
    // none): "seconds" played, "hints" (H) and "checks" (K) used, the
    // "level" it was made at ("easy", "medium", "hard"; empty when not
    // known) and, for the daily puzzle, the "daily" date it belongs to
    // ("2026-12-15").
    std::int64_t seconds = 0;
    int hints = 0;
    int checks = 0;
    std::string level{};
    std::string daily{};
};

// Why a text is not a saved game, in the order the reader finds out.
enum class DocError {
    not_json,        // not valid JSON (or nested too deep to be a game)
    not_object,      // top level is not an object
    missing_key,     // "board", "difficulty" or "size" is absent
    bad_size,        // "size" is not an array whose element 0 is an integer
    bad_difficulty,  // "difficulty" is not an integer
    bad_board,       // "board" is not a non-empty square of cells
};

class DocumentError : public std::runtime_error {
public:
    DocumentError(DocError kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
    DocError kind;
};

// A saved game nests three deep, and the game's other files (settings,
// statistics, lessons) a few more; anything far deeper is none of them. A
// recursive parser, or a copy of what it made, must not be walked into a
// stack overflow by it: every JSON text the game reads is measured first.
inline constexpr int max_json_depth = 64;

// True when text opens more than max_depth arrays and objects inside one
// another (brackets within strings do not count). Linear, and never
// recursive, whatever the text.
bool nested_too_deep(std::string_view text, int max_depth = max_json_depth);

// One line, ", " between elements and members, ": " after keys, keys in the
// order board, difficulty, size (then candidates, cursor and the progress
// keys, when there are any), null
// for blank cells, no trailing newline: the text other languages' standard
// JSON writers produce by default. Candidates are [x, y, [digits]] lists.
std::string to_json_text(const Document& doc);

// Any valid JSON object with the three keys, in any order and spacing; extra
// keys ignored. A "cursor" that is not [x, y] inside the board reads as the
// top-left cell; a progress key of the wrong kind (or a count below zero)
// reads as absent. A "candidates" value that is not a list of [x, y, [digits
// 1..9]] on number cells of the board is ignored as a whole: the marks are a
// help, never a reason to lose the game. Throws DocumentError for the first fault in the order of
// DocError, so a file that is wrong in several ways is reported for the
// earliest: a board is judged only once the rest is a saved game.
Document parse_document(std::string_view text);

}  // namespace numora
