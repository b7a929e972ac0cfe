// SPDX-License-Identifier: GPL-3.0-or-later
// What reading a saved game decides, the same on every system; the files
// themselves are written and read in files_posix.cpp and files_windows.cpp.
#include "savefile/savefile.hpp"

#include <climits>
#include <exception>
#include <memory>
#include <utility>

#include "numora/document.hpp"

namespace savefile {

Game read_game(std::string_view text) {
    Game g;
    try {
        numora::Document doc = numora::parse_document(text);
        // The puzzle module takes an int; a larger value must be refused, not
        // wrapped round to a side that happens to match the board.
        if (doc.size[0] < 0 || doc.size[0] > INT_MAX) {
            g.fault = Fault::silent;
            return g;
        }
        if (doc.board.size() > max_board_side) {
            g.fault = Fault::not_a_board;
            return g;
        }
        auto board = std::make_shared<numora::Board>(std::move(doc.board));
        g.kak = std::make_shared<numora::Numora>(static_cast<int>(doc.size[0]), board);
        // Nothing to play: every key would be refused and no move could
        // ever complete it.
        if (g.kak->entry_squares.empty()) {
            g = Game{};
            g.fault = Fault::not_a_board;
            return g;
        }
        g.board = std::move(board);
        g.difficulty = doc.difficulty;
        g.size = std::move(doc.size);
        g.candidates = std::move(doc.candidates);
        g.cursor = doc.cursor;
        g.seconds = doc.seconds;
        g.hints = doc.hints;
        g.checks = doc.checks;
        g.level = std::move(doc.level);
        g.daily = std::move(doc.daily);
    } catch (const numora::DocumentError& e) {
        g = Game{};
        g.fault = e.kind == numora::DocError::bad_board ? Fault::not_a_board : Fault::silent;
    } catch (const std::exception&) {
        // The puzzle module refusing the board, or memory running out.
        g = Game{};
        g.fault = Fault::silent;
    }
    return g;
}

}  // namespace savefile
