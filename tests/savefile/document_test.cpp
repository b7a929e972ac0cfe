// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game text: the exact line that is written, and what is read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numora/document.hpp"
#include "small_game.hpp"

namespace {

using numora::Blank;
using numora::Clue;
using numora::DocError;
using numora::Document;
using numora::DocumentError;
using numora::Number;

// Three columns: a blank cell, one-sum clues, empty squares (0) and entries.
Document small_game() {
    // Each inner list is a column, so Clue{8, 0} at [0][1] is the sum of the squares to its right
    // and Clue{0, 4} at [1][0] that of the squares below it. The entries 1 and 9 fit the solution
    // 1 7 / 3 9: across 8 and 12, down 4 and 16. The texts in the tests below spell out this same
    // board, so a change here must be made there too.
    Document d;
    d.board = {
        {Blank{}, Clue{8, 0}, Clue{12, 0}},
        {Clue{0, 4}, Number{1}, Number{0}},
        {Clue{0, 16}, Number{0}, Number{9}},
    };
    d.difficulty = 9;
    d.size = {3, 3};
    return d;
}

// Compares only the three keys that every game has. Candidates, cursor and progress are left out,
// so a test that sets them must check them itself.
void expect_same(const Document& a, const Document& b) {
    EXPECT_EQ(a.board, b.board);
    EXPECT_EQ(a.difficulty, b.difficulty);
    EXPECT_EQ(a.size, b.size);
}

TEST(DocumentText, IsTheCompactLineOfOtherLanguagesWriters) {
    EXPECT_EQ(numora::to_json_text(small_game()), small_line);

    // Both ends of the 64-bit range must be written digit for digit; a double could not hold
    // 9223372036854775807 exactly. The size has three entries for a 2 x 2 board, which shows that
    // the writer puts down the list as it is.
    Document extremes;
    extremes.board = {{Number{INT64_MAX}, Clue{INT64_MIN, 0}}, {Number{-1}, Blank{}}};
    extremes.difficulty = -3;
    extremes.size = {2, 2, 7};
    EXPECT_EQ(numora::to_json_text(extremes),
              R"({"board": [[9223372036854775807, [-9223372036854775808, 0]], [-1, null]], )"
              R"("difficulty": -3, "size": [2, 2, 7]})");
}

TEST(DocumentText, ReadsBackWhatItWrites) {
    expect_same(numora::parse_document(small_line), small_game());
    Document extremes;
    extremes.board = {{Number{INT64_MAX}, Clue{INT64_MIN, 0}}, {Number{-1}, Blank{}}};
    extremes.difficulty = -3;
    // One entry is enough for the reader: a size of [2] with a 2 x 2 board is read back unchanged.
    extremes.size = {2};
    expect_same(numora::parse_document(numora::to_json_text(extremes)), extremes);
}

TEST(DocumentText, ReadsAnyOrderSpacingAndExtraKeys) {
    // The second text has a byte order mark, CRLF and plain line ends, tabs and trailing newlines.
    // The third has unknown keys, one with nested arrays and a string full of brackets, which must
    // not count as nesting. Each text must give the same game as small_game().
    const char* texts[] = {
        R"({"size": [3, 3], "difficulty": 9, "board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]]})",
        "\xEF\xBB\xBF{\r\n  \"difficulty\" : 9,\r\n  \"board\" : [\r\n    [ null , [ 8 , 0 ] , [ 12 , 0 ] ] ,\n"
        "\t[[0,4],1,0],\n\t[[0,16],0,9]\n  ],\n  \"size\": [\n    3,\n    3\n  ]\n}\n\n",
        R"({"name": "janko", "board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]], )"
        R"("extra": {"deep": [[[[1]]]], "s": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["}, )"
        R"("difficulty": 9, "size": [3, 3]})",
        // A repeated key counts with its last value, as the usual readers do.
        R"({"difficulty": 4, "board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]], "difficulty": 9, "size": [3, 3]})",
        // -0 is an integer, so the zero of an empty square.
        R"({"board": [[null, [8, 0], [12, 0]], [[0, 4], 1, -0], [[0, 16], 0, 9]], "difficulty": 9, "size": [3, 3]})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        expect_same(numora::parse_document(text), small_game());
    }
}

TEST(DocumentText, RefusesWhatIsNotASavedGame) {
    // A reader that calls itself for each bracket could run out of stack here, so this has to come
    // back as an ordinary error.
    const std::string deep(100000, '[');
    // The brackets balance, so the text is well-formed JSON and only its depth is at fault: 70
    // arrays inside the object. It is refused as not_json, not as bad_board.
    const std::string deep_in_board =
        R"({"board": )" + std::string(70, '[') + std::string(70, ']') + R"(, "difficulty": 9, "size": [1]})";
    // Closers with nothing to close come first. They must not earn the openers after them any
    // extra depth.
    const std::string closers_first = std::string(100, ']') + std::string(100000, '[');
    // Completes the text after a board value with a good difficulty and size, so that the board
    // alone is to blame.
    const std::string game_tail = R"(, "difficulty": 9, "size": [1, 1]})";
    // The cases go from the outside in: text that doesn't parse, a top level that isn't an object,
    // a missing key, then a wrong value for each key. Keys match by case, so "Board" counts as
    // missing. Bad UTF-8 spoils the whole text even under a key that would be ignored. The
    // explicit length of 10 keeps the two zero bytes that a plain C string would drop.
    struct Case {
        std::string text;
        // Where a number goes wrong decides the kind. 1e999 fits no double and makes the whole
        // text not_json, while 9223372036854775808, one above the largest int64, parses and is
        // then refused under its own key. 1.0 is refused as a size too, since only integers count.
        DocError kind;
    } cases[] = {
        {"", DocError::not_json},
        {"{", DocError::not_json},
        {"{\"board\": [[0]], \"difficulty\": 9, \"size\": [1, 1]", DocError::not_json},
        {"{\"board\": [[0]], \"difficulty\": 9, \"size\": [1, 1]} x", DocError::not_json},
        {"{'board': [[0]]}", DocError::not_json},
        {std::string("\x89PNG\r\n\x1a\n\0\0", 10), DocError::not_json},
        {"{\"board\": [[0]], \"difficulty\": 9, \"size\": [1, 1], \"x\": \"\xff\xfe\"}", DocError::not_json},
        {deep, DocError::not_json},
        {deep_in_board, DocError::not_json},
        {closers_first, DocError::not_json},
        // Beyond a double: the reader counts it as a syntax error, wherever it stands.
        {R"({"board": [[1e999]], "difficulty": 9, "size": [1, 1]})", DocError::not_json},
        {R"({"board": [[0]], "difficulty": 9, "size": [1e999, 1]})", DocError::not_json},
        {"[]", DocError::not_object},
        {"9", DocError::not_object},
        {"\"board\"", DocError::not_object},
        {"null", DocError::not_object},
        {R"({"difficulty": 9, "size": [1, 1]})", DocError::missing_key},
        {R"({"board": [[0]], "size": [1, 1]})", DocError::missing_key},
        {R"({"board": [[0]], "difficulty": 9})", DocError::missing_key},
        {R"({"Board": [[0]], "difficulty": 9, "size": [1, 1]})", DocError::missing_key},
        {R"({"board": [[0]], "difficulty": 9, "size": []})", DocError::bad_size},
        {R"({"board": [[0]], "difficulty": 9, "size": 1})", DocError::bad_size},
        {R"({"board": [[0]], "difficulty": 9, "size": {"0": 1}})", DocError::bad_size},
        {R"({"board": [[0]], "difficulty": 9, "size": ["1", 1]})", DocError::bad_size},
        {R"({"board": [[0]], "difficulty": 9, "size": [1.0, 1]})", DocError::bad_size},
        {R"({"board": [[0]], "difficulty": 9, "size": [9223372036854775808, 1]})", DocError::bad_size},
        {R"({"board": [[0]], "difficulty": 9, "size": [-9223372036854775809, 1]})", DocError::bad_size},
        {R"({"board": [[0]], "difficulty": null, "size": [1, 1]})", DocError::bad_difficulty},
        {R"({"board": [[0]], "difficulty": "9", "size": [1, 1]})", DocError::bad_difficulty},
        {R"({"board": [[0]], "difficulty": true, "size": [1, 1]})", DocError::bad_difficulty},
        {R"({"board": [[0]], "difficulty": 18446744073709551615, "size": [1, 1]})", DocError::bad_difficulty},
        {R"({"board": null)" + game_tail, DocError::bad_board},
        {R"({"board": [])" + game_tail, DocError::bad_board},
        {R"({"board": [[]])" + game_tail, DocError::bad_board},
        {R"({"board": "[[0]]")" + game_tail, DocError::bad_board},
        {R"({"board": [0])" + game_tail, DocError::bad_board},
        {R"({"board": [[0, 0], [0]])" + game_tail, DocError::bad_board},
        {R"({"board": [[0, 0]])" + game_tail, DocError::bad_board},
        {R"({"board": [[0], [0]])" + game_tail, DocError::bad_board},
        {R"({"board": [[true]])" + game_tail, DocError::bad_board},
        {R"({"board": [["7"]])" + game_tail, DocError::bad_board},
        {R"({"board": [[1.5]])" + game_tail, DocError::bad_board},
        {R"({"board": [[9223372036854775808]])" + game_tail, DocError::bad_board},
        {R"({"board": [[-9223372036854775809]])" + game_tail, DocError::bad_board},
        {R"({"board": [[[1]]])" + game_tail, DocError::bad_board},
        {R"({"board": [[[1, 2, 3]]])" + game_tail, DocError::bad_board},
        {R"({"board": [[[1, null]]])" + game_tail, DocError::bad_board},
        {R"({"board": [[[1, 99999999999999999999]]])" + game_tail, DocError::bad_board},
        {R"({"board": [[{"h": 1, "v": 2}]])" + game_tail, DocError::bad_board},
    };
    for (const Case& c : cases) {
        // Cut to 120 characters, as some of the texts are over 100000 long.
        SCOPED_TRACE(c.text.substr(0, 120));
        try {
            numora::parse_document(c.text);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test through gtest.
            ADD_FAILURE() << "read as a saved game";
        } catch (const DocumentError& e) {
            EXPECT_EQ(e.kind, c.kind) << e.what();
        }
    }
}

}  // namespace

namespace {

// Candidates ride along under their own key, after the three of every game.
TEST(DocumentText, CandidatesComeLastAndOnlyWhenThereAreSome) {
    Document d = small_game();
    EXPECT_EQ(numora::to_json_text(d), small_line) << "no candidates: the line of every earlier game";
    // Bit 0 stands for digit 1, so 0b101 is written as [1, 3] and 0x100, bit 8, as [9].
    d.candidates = {{{1, 2}, 0b101}, {{2, 1}, 0x100}};
    const std::string line = numora::to_json_text(d);
    // Drops the closing brace of small_line, adds the new key and closes the object again, so the
    // part before it must stay byte for byte the same.
    EXPECT_EQ(line, small_line.substr(0, small_line.size() - 1) + R"(, "candidates": [[1, 2, [1, 3]], [2, 1, [9]]]})");
    const Document back = numora::parse_document(line);
    expect_same(back, d);
    EXPECT_EQ(back.candidates, d.candidates);
}

TEST(DocumentText, AMalformedCandidatesValueIsIgnoredAndTheGameStillReads) {
    // Ends right after the key. Each bad value and the closing brace are added in the loop.
    const std::string head = small_line.substr(0, small_line.size() - 1) + R"(, "candidates": )";
    // Digits 0 and 10 lie outside 1 to 9, [0, 0] is the blank cell, and column 5 and row -1 are
    // off the 3 x 3 board. In the value with {"x": 1} the first entry is good, yet the list must
    // come back empty: one bad entry drops them all.
    for (const char* bad : {R"("1 3")", R"([[1, 2]])", R"([[1, 2, [0]]])", R"([[1, 2, [10]]])",
                            R"([[0, 0, [1]]])", R"([[5, 1, [1]]])", R"([[1, -1, [1]]])", R"([[1, 2, "13"]])",
                            R"([[1, 2, [1]], {"x": 1}])", R"(null)"}) {
        SCOPED_TRACE(bad);
        const Document back = numora::parse_document(head + bad + "}");
        expect_same(back, small_game());
        EXPECT_TRUE(back.candidates.empty());
    }
}

}  // namespace

namespace {

// The cursor rides along last, only when it is off the top-left cell; a bad
// value is read as that cell, never as a reason to refuse the game.
TEST(DocumentText, TheCursorComesLastOnlyOffTheTopLeftCell) {
    Document d = small_game();
    d.cursor = {0, 0};
    EXPECT_EQ(numora::to_json_text(d), small_line) << "a cursor at the start: the line of every earlier game";
    d.cursor = {2, 1};
    // Set so that the order shows: the cursor is written after the candidates.
    d.candidates = {{{1, 2}, 0b1}};
    const std::string line = numora::to_json_text(d);
    EXPECT_EQ(line, small_line.substr(0, small_line.size() - 1) +
                        R"(, "candidates": [[1, 2, [1]]], "cursor": [2, 1]})");
    EXPECT_EQ(numora::parse_document(line).cursor, (numora::Pos{2, 1}));

    const std::string head = small_line.substr(0, small_line.size() - 1) + R"(, "cursor": )";
    // Column 3 is one past the last of the 3 x 3 board. The others are a negative row, too few or
    // too many numbers, text, a fraction and null.
    for (const char* bad : {R"([3, 0])", R"([0, -1])", R"([1])", R"([1, 2, 3])", R"("1 2")", R"([1.5, 1])",
                            R"(null)"}) {
        SCOPED_TRACE(bad);
        const Document back = numora::parse_document(head + bad + "}");
        expect_same(back, small_game());
        // The pair stands or falls as a whole: [1.5, 1] must not keep its good second number.
        EXPECT_EQ(back.cursor, (numora::Pos{0, 0}));
    }
}

}  // namespace

namespace {

// Time, hints, checks, level and the daily date ride along after the cursor,
// each only when it says something; a bad value reads as none, never as a
// reason to refuse the game.
TEST(DocumentText, ProgressIsKeptOnlyWhenThereIsSomeAndBadValuesReadAsNone) {
    Document d = small_game();
    // Zero seconds and hints count as nothing to say, so neither key may be written.
    d.seconds = 0;
    d.hints = 0;
    EXPECT_EQ(numora::to_json_text(d), small_line) << "a game with no progress: the line of every earlier game";
    // From here each of the five fields has a value, and the line must list them in this fixed
    // order, whatever order they were set in.
    d.seconds = 725;
    d.hints = 3;
    d.checks = 1;
    d.level = "medium";
    d.daily = "2026-12-15";
    const std::string line = numora::to_json_text(d);
    EXPECT_EQ(line, small_line.substr(0, small_line.size() - 1) +
                        R"(, "seconds": 725, "hints": 3, "checks": 1, "level": "medium", "daily": "2026-12-15"})");
    const Document back = numora::parse_document(line);
    EXPECT_EQ(back.seconds, 725);
    EXPECT_EQ(back.hints, 3);
    EXPECT_EQ(back.checks, 1);
    EXPECT_EQ(back.level, "medium");
    EXPECT_EQ(back.daily, "2026-12-15");

    // Stops before any key, unlike the heads in the tests above: each bad text brings its own
    // comma and keys.
    const std::string head = small_line.substr(0, small_line.size() - 1);
    // The first text has wrong types and a negative time. The second has numbers too large:
    // 99999999999999999999 exceeds 64 bits, and 3000000000 exceeds 2147483647, the largest signed
    // 32-bit value. They must read as 0, not as a cut-off or wrapped number.
    for (const char* bad : {R"(, "seconds": -5, "hints": "3", "checks": 1.5, "level": 2, "daily": null)",
                            R"(, "seconds": 99999999999999999999, "hints": 3000000000, "checks": [1])"}) {
        SCOPED_TRACE(bad);
        const Document none = numora::parse_document(head + bad + "}");
        // Several bad values at once still leave the board, difficulty and size as they were.
        expect_same(none, small_game());
        EXPECT_EQ(none.seconds, 0);
        EXPECT_EQ(none.hints, 0);
        EXPECT_EQ(none.checks, 0);
        EXPECT_EQ(none.level, "");
        EXPECT_EQ(none.daily, "");
    }
}

}  // namespace
