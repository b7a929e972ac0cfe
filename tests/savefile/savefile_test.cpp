// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file below the windows: writing it so that a failure never
// costs the game saved before, reading it, and sorting out bad files.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "numora/document.hpp"
#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"
#include "small_game.hpp"
#include "test_paths.hpp"

namespace fs = std::filesystem;

namespace {

using savefile::Fault;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "numora-savefile-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(path)) out.insert(e.path().filename().string());
        return out;
    }
};

void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A saved game whose n x n board holds only blank cells: a board the puzzle
// module accepts at any size.
// Blank but for a 3 x 3 puzzle in its corner: the least a board needs to be
// played.
std::string blank_board(std::size_t n) {
    numora::Document doc;
    doc.board.assign(n, numora::Column(n, numora::Cell{numora::Blank{}}));
    doc.board[0][1] = numora::Clue{8, 0};
    doc.board[0][2] = numora::Clue{12, 0};
    doc.board[1][0] = numora::Clue{0, 4};
    doc.board[2][0] = numora::Clue{0, 16};
    for (std::size_t x : {1, 2})
        for (std::size_t y : {1, 2}) doc.board[x][y] = numora::Number{0};
    doc.size = {static_cast<numora::Number>(n), static_cast<numora::Number>(n)};
    return numora::to_json_text(doc);
}

mode_t mode_of(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ReadGame, AcceptsAPlayableGameWithTheWindowsBoardInThePuzzleObject) {
    const savefile::Game g = savefile::read_game(small_line);
    ASSERT_EQ(g.fault, Fault::none);
    const numora::Board expected = {
        {numora::Blank{}, numora::Clue{8, 0}, numora::Clue{12, 0}},
        {numora::Clue{0, 4}, numora::Number{1}, numora::Number{0}},
        {numora::Clue{0, 16}, numora::Number{0}, numora::Number{9}},
    };
    ASSERT_TRUE(g.board);
    EXPECT_EQ(*g.board, expected);
    ASSERT_TRUE(g.kak);
    EXPECT_EQ(g.kak->board, g.board);  // one board object, as for a new game
    EXPECT_EQ(g.kak->entry_squares, (std::vector<numora::Pos>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(g.difficulty, 9);
    EXPECT_EQ(g.size, (std::vector<numora::Number>{3, 3}));
}

TEST(ReadGame, EveryPublishedPuzzleLoadsTheLargestIncluded) {
    std::ifstream in(std::string(test_paths::puzzles_dir) + "/published.jsonl");
    ASSERT_TRUE(in) << test_paths::puzzles_dir;
    std::size_t largest = 0, count = 0;
    for (std::string line; std::getline(in, line); ++count) {
        const savefile::Game g = savefile::read_game(line);
        ASSERT_EQ(g.fault, Fault::none) << line.substr(0, 80);
        largest = std::max(largest, g.board->size());
    }
    EXPECT_EQ(count, 499u);
    EXPECT_LE(largest, savefile::max_board_side);
    EXPECT_EQ(savefile::read_game(blank_board(savefile::max_board_side)).fault, Fault::none);
}

TEST(ReadGame, TellsThePlayerOnlyAboutABoardThatIsNoBoard) {
    const std::string board3 = R"("board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]])";
    struct Case {
        std::string text;
        Fault fault;
    } cases[] = {
        {"", Fault::silent},
        {"not json", Fault::silent},
        {std::string(100000, '['), Fault::silent},
        {"[" + small_line + "]", Fault::silent},
        {R"({"difficulty": 9, "size": [3, 3]})", Fault::silent},
        {"{" + board3 + R"(, "size": [3, 3]})", Fault::silent},
        {"{" + board3 + R"(, "difficulty": 9})", Fault::silent},
        {"{" + board3 + R"(, "difficulty": 9, "size": []})", Fault::silent},
        {"{" + board3 + R"(, "difficulty": "hard", "size": [3, 3]})", Fault::silent},
        // Element 0 of size wrapped to an int would be 3 and match the board.
        {"{" + board3 + R"(, "difficulty": 9, "size": [4294967299, 3]})", Fault::silent},
        {"{" + board3 + R"(, "difficulty": 9, "size": [-4294967293, 3]})", Fault::silent},
        {"{" + board3 + R"(, "difficulty": 9, "size": [99999999999999999999, 3]})", Fault::silent},
        {"{" + board3 + R"(, "difficulty": 9, "size": [4, 4]})", Fault::silent},
        // The puzzle module's refusals: a run with no clue, a negative entry,
        // a sum with no run after it.
        {R"({"board": [[1, 2], [3, 4]], "difficulty": 9, "size": [2, 2]})", Fault::silent},
        {R"({"board": [[null, [8, 0], [12, 0]], [[0, 4], -1, 0], [[0, 16], 0, 9]], "difficulty": 9, "size": [3, 3]})",
         Fault::silent},
        {R"({"board": [[[5, 5]]], "difficulty": 9, "size": [1, 1]})", Fault::silent},
        {R"({"board": [], "difficulty": 9, "size": [0, 0]})", Fault::not_a_board},
        {R"({"board": [[1, 2], [3]], "difficulty": 9, "size": [2, 2]})", Fault::not_a_board},
        {R"({"board": {"0": [0]}, "difficulty": 9, "size": [1, 1]})", Fault::not_a_board},
        {R"({"board": [[true]], "difficulty": 9, "size": [1, 1]})", Fault::not_a_board},
        {R"({"board": [[[1]]], "difficulty": 9, "size": [1, 1]})", Fault::not_a_board},
        {R"({"board": [[1.5]], "difficulty": 9, "size": [1, 1]})", Fault::not_a_board},
        {R"({"board": [[99999999999999999999]], "difficulty": 9, "size": [1, 1]})", Fault::not_a_board},
        {blank_board(savefile::max_board_side + 1), Fault::not_a_board},  // too large to play
        // Nothing to play on: no entry square.
        {R"({"board": [[null, null, null], [null, null, null], [null, null, null]], "difficulty": 9, "size": [3, 3]})",
         Fault::not_a_board},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 120));
        const savefile::Game g = savefile::read_game(c.text);
        EXPECT_EQ(g.fault, c.fault);
        EXPECT_FALSE(g.board);
        EXPECT_FALSE(g.kak);
    }
}

TEST(WriteAtomically, ANewFileHoldsTheTextWithTheUsualMode) {
    TempDir dir;
    const mode_t old_mask = ::umask(022);
    EXPECT_TRUE(savefile::write_atomically(dir / "game.numora", small_line));
    ::umask(old_mask);
    EXPECT_EQ(get(dir / "game.numora"), small_line);
    EXPECT_EQ(mode_of(dir / "game.numora"), 0644u);
    EXPECT_EQ(dir.names(), std::set<std::string>{"game.numora"});
}

TEST(WriteAtomically, ReplacesALongerFileWholeAndKeepsItsMode) {
    TempDir dir;
    put(dir / "game.numora", std::string(5000, 'x'));
    ::chmod((dir / "game.numora").c_str(), 0600);
    EXPECT_TRUE(savefile::write_atomically(dir / "game.numora", small_line));
    EXPECT_EQ(get(dir / "game.numora"), small_line);
    EXPECT_EQ(mode_of(dir / "game.numora"), 0600u);
    EXPECT_EQ(dir.names(), std::set<std::string>{"game.numora"});
}

TEST(WriteAtomically, ASymbolicLinkKeepsPointingAtTheSavedGame) {
    TempDir dir;
    put(dir / "real.numora", "old");
    fs::create_symlink(dir / "real.numora", dir / "link.numora");
    EXPECT_TRUE(savefile::write_atomically(dir / "link.numora", small_line));
    EXPECT_TRUE(fs::is_symlink(dir / "link.numora"));
    EXPECT_EQ(get(dir / "real.numora"), small_line);
}

// Root ignores permission bits, but not a file size limit: the disk "fills"
// part way through the text.
TEST(WriteAtomically, AWriteThatFailsHalfWayLeavesTheOldGame) {
    TempDir dir;
    const std::string old_game = "{\"board\": [[0]]}";
    put(dir / "game.numora", old_game);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = 40;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = savefile::write_atomically(dir / "game.numora", small_line);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(get(dir / "game.numora"), old_game);
    EXPECT_EQ(dir.names(), std::set<std::string>{"game.numora"});
}

TEST(WriteAtomically, FailsWhereNoFileCanBeReplaced) {
    TempDir dir;
    fs::create_directory(dir / "folder.numora");
    put(dir / "folder.numora/inside", "kept");
    put(dir / "plain", "kept");
    const std::string targets[] = {
        dir / "folder.numora",          // a directory stands there
        dir / "missing/game.numora",    // no such directory
        dir / "plain/game.numora",      // the "directory" is a file
        dir / "",                       // no file name at all
    };
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(savefile::write_atomically(target, small_line));
    }
    EXPECT_EQ(dir.names(), (std::set<std::string>{"folder.numora", "plain"}));
    EXPECT_EQ(get(dir / "folder.numora/inside"), "kept");
    EXPECT_EQ(get(dir / "plain"), "kept");
}

// A saved game the player may write in a folder they may not: root writes
// through permission bits, so the folder is a read-only bind mount (in this
// process's own mount namespace) and the file a read-write one on top of it.
TEST(WriteAtomically, WritesInPlaceWhereOnlyTheFileMayBeWritten) {
    TempDir dir;
    fs::create_directory(dir / "shared");
    const std::string folder = dir / "shared", game = dir / "shared/game.numora";
    const std::string other = dir / "shared/other.numora";
    put(game, std::string(5000, 'x'));
    put(other, "kept");
    // Each bind mount starts as its source is; the second remount makes the
    // file's own mount writable again.
    const auto bind = [](const std::string& path, unsigned long read_only) {
        return ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | read_only, nullptr) == 0;
    };
    ASSERT_EQ(::unshare(CLONE_NEWNS), 0) << std::strerror(errno);
    ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << std::strerror(errno);
    ASSERT_TRUE(bind(folder, MS_RDONLY)) << std::strerror(errno);
    ASSERT_TRUE(bind(game, 0)) << std::strerror(errno);

    EXPECT_TRUE(savefile::write_atomically(game, small_line));
    EXPECT_EQ(get(game), small_line) << "the longer old text must be cut off";
    EXPECT_FALSE(savefile::write_atomically(other, small_line)) << "a file on the read-only mount";
    EXPECT_FALSE(savefile::write_atomically(dir / "shared/new.numora", small_line)) << "no file to write in place";
    EXPECT_EQ(get(other), "kept");
    ::umount2(game.c_str(), MNT_DETACH);
    ::umount2(folder.c_str(), MNT_DETACH);
    EXPECT_EQ(dir.names(), std::set<std::string>{"shared"});
    EXPECT_EQ(get(game), small_line);
}

TEST(Autosave, LivesInTheDataFolderOfTheUser) {
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const char* old_home = std::getenv("HOME");
    const std::string keep_xdg = old_xdg ? old_xdg : "", keep_home = old_home ? old_home : "";
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/player", 1);
    EXPECT_EQ(savefile::autosave_path(), "/data/player/numora/current.numora");
    ::setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(savefile::autosave_path(), "/home/player/.local/share/numora/current.numora");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(savefile::autosave_path(), "/home/player/.local/share/numora/current.numora");

    // Written into a folder made for it, read back as a game, removed.
    TempDir dir;
    ::setenv("XDG_DATA_HOME", (dir / "deep/data").c_str(), 1);
    EXPECT_EQ(savefile::read_autosave().fault, Fault::silent);
    EXPECT_TRUE(savefile::write_autosave(small_line));
    EXPECT_EQ(get(dir / "deep/data/numora/current.numora"), small_line);
    EXPECT_EQ(savefile::read_autosave().fault, Fault::none);
    savefile::remove_autosave();
    EXPECT_FALSE(fs::exists(dir / "deep/data/numora/current.numora"));
    // Under a file no folder can be made.
    put(dir / "plain", "kept");
    ::setenv("XDG_DATA_HOME", (dir / "plain/data").c_str(), 1);
    EXPECT_FALSE(savefile::write_autosave(small_line));
    EXPECT_EQ(get(dir / "plain"), "kept");

    old_home ? ::setenv("HOME", keep_home.c_str(), 1) : ::unsetenv("HOME");
    old_xdg ? ::setenv("XDG_DATA_HOME", keep_xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

// The kept game is written, read and removed only as a plain file in its own
// folder: whatever else stands at its name (a link to a file elsewhere, even
// a dangling one, a folder, a FIFO) is left as it is, and so is what a link
// names, byte for byte.
TEST(Autosave, NeverGoesThroughWhatStandsAtItsName) {
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const std::string keep_xdg = old_xdg ? old_xdg : "";
    TempDir dir;
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    const std::string kept = dir / "data/numora/current.numora";
    fs::create_directories(dir / "data/numora");
    fs::create_directory(dir / "elsewhere");
    const std::string other = dir / "elsewhere/notes.txt", other_text = "twenty-five bytes of text";
    put(other, other_text);
    put(dir / "elsewhere/game.numora", small_line);

    const struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a link to a text file", [&] { fs::create_symlink(other, kept); }},
        {"a link to a saved game", [&] { fs::create_symlink(dir / "elsewhere/game.numora", kept); }},
        {"a dangling link", [&] { fs::create_symlink(dir / "elsewhere/none", kept); }},
        {"a folder", [&] { fs::create_directory(kept); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(kept.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const fs::file_status before = fs::symlink_status(kept);
        EXPECT_FALSE(savefile::write_autosave(small_line));
        EXPECT_EQ(savefile::read_autosave().fault, Fault::silent);
        savefile::remove_autosave();
        EXPECT_EQ(fs::symlink_status(kept).type(), before.type());
        EXPECT_EQ(get(other), other_text);
        EXPECT_EQ(get(dir / "elsewhere/game.numora"), small_line);
        EXPECT_FALSE(fs::exists(dir / "elsewhere/none"));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data/numora"), fs::directory_iterator()), 1)
            << "a temporary file was left behind";
        fs::remove(kept);
    }
    // The same call through a link the player chose still reaches the file.
    fs::create_symlink(other, dir / "chosen.numora");
    EXPECT_TRUE(savefile::write_atomically(dir / "chosen.numora", small_line, savefile::Links::follow));
    EXPECT_EQ(get(other), small_line);
    old_xdg ? ::setenv("XDG_DATA_HOME", keep_xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

TEST(ReadText, ReadsEveryByteOfARegularFile) {
    TempDir dir;
    const std::string text("{\"a\": 1}\0\r\n\xff", 12);
    put(dir / "f", text);
    EXPECT_EQ(savefile::read_text(dir / "f"), text);
    put(dir / "big", std::string(savefile::max_file_bytes, ' '));
    EXPECT_EQ(savefile::read_text(dir / "big").value_or("").size(), savefile::max_file_bytes);
}

TEST(ReadText, RefusesWhatIsNotAReadableSavedGame) {
    TempDir dir;
    put(dir / "huge", std::string(savefile::max_file_bytes + 1, ' '));
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);  // would block a plain open for ever
    for (const char* name : {"huge", "folder", "fifo", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(savefile::read_text(dir / name));
    }
}

}  // namespace
