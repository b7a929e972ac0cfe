// SPDX-License-Identifier: GPL-3.0-or-later
#include "numora/document.hpp"

#include <limits>

#include <nlohmann/json.hpp>

namespace numora {

namespace {

using json = nlohmann::json;

// Integers beyond int64 (unsigned above its max) are refused, not wrapped.
bool fits(const json& j) {
    // Fractions fail the first test, 3.0 included. 9223372036854775808 is an integer but one above
    // the int64 maximum, so the second test refuses it before get<Number>() could wrap it.
    return j.is_number_integer() &&
           (!j.is_number_unsigned() ||
            j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX));
}

// Only the shape of a cell is judged: null, an integer, or a pair of integers. Values are not
// limited here, so -5 or 12 still comes through as a Number.
Cell read_cell(const json& j) {
    if (j.is_null()) return Blank{};
    if (fits(j)) return Number{j.get<Number>()};
    if (j.is_array() && j.size() == 2 && fits(j[0]) && fits(j[1]))
        return Clue{j[0].get<Number>(), j[1].get<Number>()};
    throw DocumentError(DocError::bad_board, "a board cell is not a number, a clue or null");
}

// Marks are an extra, so bad ones never stop a game from loading: one malformed entry drops the
// whole list and the result is empty. The board must already be complete and square, since
// positions are looked up in it.
std::vector<Marked> read_candidates(const json& j, const Board& board) {
    if (!j.is_array()) return {};
    std::vector<Marked> marks;
    for (const json& e : j) {
        if (!e.is_array() || e.size() != 3 || !fits(e[0]) || !fits(e[1]) || !e[2].is_array()) return {};
        const Number x = e[0].get<Number>(), y = e[1].get<Number>();
        const auto n = static_cast<Number>(board.size());
        // The bounds come first in the chain, so board[x][y] is reached only with a valid
        // position. They are compared as 64-bit values, before the casts to int below could cut a
        // large number down to a valid one.
        if (x < 0 || y < 0 || x >= n || y >= n || !is_number(board[x][y])) return {};
        Marked m{{static_cast<int>(x), static_cast<int>(y)}, 0};
        for (const json& d : e[2]) {
            if (!fits(d) || d.get<Number>() < 1 || d.get<Number>() > 9) return {};
            // Digit d sets bit d-1 and repeats merge: [1, 3, 3] gives binary 101.
            m.digits |= static_cast<std::uint16_t>(1u << (d.get<Number>() - 1));
        }
        if (m.digits) marks.push_back(m);
    }
    return marks;
}

// A place the cursor can stand on, or the top-left cell.
Pos read_cursor(const json& j, const Board& board) {
    if (!j.is_array() || j.size() != 2 || !fits(j[0]) || !fits(j[1])) return {0, 0};
    const Number x = j[0].get<Number>(), y = j[1].get<Number>();
    const auto n = static_cast<Number>(board.size());
    if (x < 0 || y < 0 || x >= n || y >= n) return {0, 0};
    return {static_cast<int>(x), static_cast<int>(y)};
}

// A count kept with the game: a whole number from 0 up, else 0.
template <typename T>
T read_count(const json& j, const char* key) {
    // contains() has to come first, because reading an absent key from a const json object is
    // undefined.
    if (!j.contains(key) || !fits(j[key])) return 0;
    const std::int64_t v = j[key].get<std::int64_t>();
    // The limit is that of the type asked for: 3000000000 becomes 0 as an int count but is kept as
    // a 64-bit one.
    if (v < 0 || v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) return 0;
    return static_cast<T>(v);
}

// An absent key and a value that is not a string both give the empty word, which to_json_text
// leaves out again.
std::string read_word(const json& j, const char* key) {
    if (!j.contains(key) || !j[key].is_string()) return {};
    return j[key].get<std::string>();
}

void write_cell(std::string& out, const Cell& c) {
    // cell_text gives nothing for a blank, which would leave a hole between two commas. Its text
    // for the other kinds is valid JSON as it is, such as 7 or [0, 12].
    if (is_blank(c)) out += "null";
    else out += cell_text(c);
}

}  // namespace

// Runs over the raw text before any JSON tree is built. It only counts brackets, without checking
// that they match, and leaves malformed text to the parser.
bool nested_too_deep(std::string_view text, int max_depth) {
    int depth = 0;
    bool in_string = false, escaped = false;
    for (char ch : text) {
        if (in_string) {
            // A backslash covers just the next character, so in "a\"[" the inner quote does not
            // end the string and the bracket is not counted.
            if (escaped) escaped = false;
            else if (ch == '\\') escaped = true;
            else if (ch == '"') in_string = false;
            continue;
        }
        if (ch == '"') in_string = true;
        else if (ch == '[' || ch == '{') {
            // A depth equal to max_depth is still allowed: with 2, "[[" passes and a third bracket
            // is refused.
            if (++depth > max_depth) return true;
        } else if ((ch == ']' || ch == '}') && depth > 0) {
            // Never below zero: "]]]" must not buy room for deeper nesting later.
            --depth;
        }
    }
    return false;
}

// The three keys parse_document insists on are always written. The others appear only when they
// hold something; a count or word left out reads back as 0 or empty.
std::string to_json_text(const Document& doc) {
    std::string out = "{\"board\": [";
    // The outer list holds columns, not rows, the same order parse_document reads.
    for (std::size_t x = 0; x < doc.board.size(); ++x) {
        if (x) out += ", ";
        out += '[';
        for (std::size_t y = 0; y < doc.board[x].size(); ++y) {
            if (y) out += ", ";
            write_cell(out, doc.board[x][y]);
        }
        out += ']';
    }
    out += "], \"difficulty\": " + std::to_string(doc.difficulty) + ", \"size\": [";
    for (std::size_t i = 0; i < doc.size.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(doc.size[i]);
    }
    out += ']';
    if (!doc.candidates.empty()) {
        out += ", \"candidates\": [";
        for (std::size_t i = 0; i < doc.candidates.size(); ++i) {
            const Marked& m = doc.candidates[i];
            if (i) out += ", ";
            out += '[' + std::to_string(m.at[0]) + ", " + std::to_string(m.at[1]) + ", [";
            // The comma depends on whether a digit has been written, not on d: marks 2 and 5 give
            // "2, 5".
            bool first = true;
            for (int d = 1; d <= 9; ++d)
                if (m.digits & (1u << (d - 1))) {
                    if (!first) out += ", ";
                    out += std::to_string(d);
                    first = false;
                }
            out += "]]";
        }
        out += ']';
    }
    if (doc.cursor != Pos{0, 0})
        out += ", \"cursor\": [" + std::to_string(doc.cursor[0]) + ", " + std::to_string(doc.cursor[1]) + ']';
    if (doc.seconds > 0) out += ", \"seconds\": " + std::to_string(doc.seconds);
    if (doc.hints > 0) out += ", \"hints\": " + std::to_string(doc.hints);
    if (doc.checks > 0) out += ", \"checks\": " + std::to_string(doc.checks);
    // Both are short words of the game's own making, never the player's:
    // written through the JSON writer all the same, so no text can break the file.
    if (!doc.level.empty()) out += ", \"level\": " + json(doc.level).dump();
    if (!doc.daily.empty()) out += ", \"daily\": " + json(doc.daily).dump();
    out += '}';
    return out;
}

// Strict about the board, difficulty and size, where any fault throws a DocumentError with its
// kind; lenient about the rest, where a bad value falls back to a default.
Document parse_document(std::string_view text) {
    if (nested_too_deep(text)) throw DocumentError(DocError::not_json, "nested too deep");
    // The last argument turns the library's exceptions off: bad syntax gives a discarded value,
    // which is then reported as a DocumentError like the other faults.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) throw DocumentError(DocError::not_json, "not JSON");
    if (!j.is_object()) throw DocumentError(DocError::not_object, "top level is not an object");
    // Must come before the lookups below: j is not const, so j["size"] on an absent key would
    // insert a null and the fault would be reported as a bad size.
    for (const char* key : {"board", "difficulty", "size"})
        if (!j.contains(key))
            throw DocumentError(DocError::missing_key, std::string("no \"") + key + "\" key");

    Document doc;
    const json& size = j["size"];
    if (!size.is_array() || size.empty()) throw DocumentError(DocError::bad_size, "\"size\" has no element 0");
    for (const json& s : size) {
        if (!fits(s)) throw DocumentError(DocError::bad_size, "\"size\" holds a non-integer");
        doc.size.push_back(s.get<Number>());
    }
    if (!fits(j["difficulty"])) throw DocumentError(DocError::bad_difficulty, "\"difficulty\" is not an integer");
    doc.difficulty = j["difficulty"].get<Number>();

    const json& board = j["board"];
    if (!board.is_array() || board.empty())
        throw DocumentError(DocError::bad_board, "\"board\" is not a non-empty list of columns");
    for (const json& col : board) {
        // Each column must be as long as the list of columns, so the finished board is square.
        // "size" is not compared with it.
        if (!col.is_array() || col.size() != board.size())
            throw DocumentError(DocError::bad_board, "\"board\" is not square");
        Column c;
        c.reserve(col.size());
        for (const json& cell : col) c.push_back(read_cell(cell));
        doc.board.push_back(std::move(c));
    }
    // Both readers check positions against doc.board, so they can only run once it is filled.
    if (j.contains("candidates")) doc.candidates = read_candidates(j["candidates"], doc.board);
    if (j.contains("cursor")) doc.cursor = read_cursor(j["cursor"], doc.board);
    doc.seconds = read_count<std::int64_t>(j, "seconds");
    doc.hints = read_count<int>(j, "hints");
    doc.checks = read_count<int>(j, "checks");
    doc.level = read_word(j, "level");
    doc.daily = read_word(j, "daily");
    return doc;
}

}  // namespace numora
