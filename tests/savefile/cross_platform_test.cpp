// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game is the same bytes on every system, so a game saved on Windows
// loads on Linux and back. Plain C++ and gtest: the Linux and the Windows test
// programs both run this file against the one fixture.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "numora/document.hpp"
#include "savefile/savefile.hpp"
#include "test_paths.hpp"

namespace fs = std::filesystem;

namespace {

const std::string fixture = std::string(test_paths::puzzles_dir) + "/saves/cross-platform.numora";

// A 4 x 4 game part played: three digits entered, candidates on three other
// squares; solved by 9 8 7 / 8 9 6 / 7 6 9 row by row.
numora::Document game_in_play() {
    using numora::Blank, numora::Clue;
    numora::Document doc;
    doc.board = {
        {Blank{}, Clue{24, 0}, Clue{23, 0}, Clue{22, 0}},
        {Clue{0, 24}, numora::Number{9}, numora::Number{0}, numora::Number{0}},
        {Clue{0, 23}, numora::Number{0}, numora::Number{9}, numora::Number{0}},
        {Clue{0, 22}, numora::Number{7}, numora::Number{0}, numora::Number{0}},
    };
    doc.difficulty = 9;
    doc.size = {4, 4};
    // In the order the game lists them: column by column, top to bottom.
    doc.candidates = {{{1, 2}, 0b110000000}, {{1, 3}, 0b001100000}, {{2, 1}, 0b010000000}};
    return doc;
}

// The game's paths are UTF-8 on every system; path::string() and the path
// made from a std::string are in the ANSI code page on Windows.
std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

fs::path from_utf8(const std::string& s) {
    return fs::path(std::u8string(s.begin(), s.end()));
}

std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Scratch {
    fs::path path;
    Scratch() {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        for (int i = 0; path.empty(); ++i) {
            fs::path p = fs::temp_directory_path() /
                         ("numora-cross-" + std::to_string(stamp) + "-" + std::to_string(i));
            if (fs::create_directory(p)) path = p;
        }
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(CrossPlatform, TheGameIsWrittenByteForByteAsTheFixture) {
    const std::string expected = bytes_of(from_utf8(fixture));
    ASSERT_FALSE(expected.empty()) << fixture;
    Scratch dir;
    const fs::path saved = dir.path / "game.numora";
    ASSERT_TRUE(savefile::write_atomically(utf8(saved), numora::to_json_text(game_in_play())));
    EXPECT_EQ(bytes_of(saved), expected);
}

TEST(CrossPlatform, TheFixtureLoadsAsTheGame) {
    const std::optional<std::string> text = savefile::read_text(fixture);
    ASSERT_TRUE(text) << fixture;
    const savefile::Game g = savefile::read_game(*text);
    ASSERT_EQ(g.fault, savefile::Fault::none);
    const numora::Document doc = game_in_play();
    EXPECT_EQ(*g.board, doc.board);
    EXPECT_EQ(g.difficulty, doc.difficulty);
    EXPECT_EQ(g.size, doc.size);
    EXPECT_EQ(g.candidates, doc.candidates);
    EXPECT_FALSE(g.kak->solved());
}

}  // namespace
