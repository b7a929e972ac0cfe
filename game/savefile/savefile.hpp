// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file without any window: writing it safely, reading it, and
// deciding whether what was read is a game that can be played. Kept free of
// the toolkit so that unit tests and the fuzzer reach the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numora/board.hpp"
#include "numora/document.hpp"
#include "numora/puzzle.hpp"

namespace savefile {

// Whether a symbolic link (on Windows any reparse point) at the path is
// followed. A file the player picks may be reached through one: the player
// meant the file it names. The game's own files never are: a link there could
// name any file on the system. The settings file is the one between: a player
// who keeps their settings as links into a folder of their own is served,
// so own follows a link to a regular file of the player's and refuses one to
// anything else (a device, a FIFO, a folder, another user's file or none at
// all). On Windows own is refuse.
enum class Links { follow, refuse, own };

// Leaves path holding either its old content or the whole of text, never a
// mix: the text goes to a fresh file in the same directory, is flushed to the
// disk and only then renamed over path. An existing file keeps its mode and
// owner (on Windows its hidden and system attributes; its security settings
// become the folder's). A symbolic link is followed, so the file it names is
// replaced; with Links::refuse anything but a plain file found at path (a
// link, a folder, a device, a FIFO) is refused and left as it is, and
// Links::own follows only a link to a file of the player's (see Links). A
// read-only file is refused, as is a directory or, on Windows, a device such
// as NUL. Where the folder refuses the temporary file (read-only, or not the
// player's) but the existing file may be written, the file is written in
// place instead: truncated, written and flushed.
// Paths are UTF-8; the bytes written are the bytes given, with no line-end
// translation on any system.
// False on any failure, with no temporary file left behind.
bool write_atomically(const std::string& path, std::string_view text, Links links = Links::follow);

// A saved game is a few kilobytes; anything past this is not one, and reading
// it whole must not exhaust memory.
inline constexpr std::size_t max_file_bytes = std::size_t{4} << 20;

// The whole content of a regular file, byte for byte, or nothing when it
// cannot be read, is not a regular file (a FIFO would block the game; on
// Windows a device such as NUL or CON, or a pipe) or is larger than
// max_file_bytes.
// With Links::refuse, a link at path reads as no file (with Links::own, one
// that is not to a file of the player's). too_large, when given, is set when
// the file was refused for its size alone, which a caller may keep aside
// rather than take for no file.
std::optional<std::string> read_text(const std::string& path, Links links = Links::follow,
                                     bool* too_large = nullptr);

// The game makes boards of side 5 to 20 and published puzzles run to 41.
// The board commands scan every cell against every entry square, which on a
// hand-made board of several hundred a side would freeze the game for
// minutes; such a file is refused like any other that holds no game board.
inline constexpr std::size_t max_board_side = 50;

enum class Fault {
    none,
    silent,       // the load is dropped without a word, as for an unreadable file
    not_a_board,  // "board" is not a non-empty square of cells with an entry square: the player is told
};

struct Game {
    Fault fault = Fault::none;
    // Set only when fault is none. kak->board is this same board object.
    numora::BoardPtr board;
    numora::Number difficulty = 0;
    std::vector<numora::Number> size;
    std::shared_ptr<numora::Numora> kak;
    std::vector<numora::Marked> candidates;
    numora::Pos cursor{0, 0};  // where the player left the cursor
    // How far the game has come (numora::Document): time played, hints and
    // checks used, the level it was made at, the daily puzzle's date.
    std::int64_t seconds = 0;
    int hints = 0;
    int checks = 0;
    std::string level;
    std::string daily;
};

// Everything a load checks before the window is touched: the text is a saved
// game, element 0 of "size" fits the puzzle module's side, and the puzzle
// module accepts the board. Never throws.
Game read_game(std::string_view text);

}  // namespace savefile
