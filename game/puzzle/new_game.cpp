#include "puzzle/new_game.hpp"

#include <exception>

#include "puzzle/size_dlg.hpp"
#include "shell/mywin.hpp"
#include "ui/speak.hpp"

namespace {

const char* level_name(numora::Level level) {
    switch (level) {
        case numora::Level::easy: return "Easy";
        case numora::Level::hard: return "Hard";
        case numora::Level::expert: return "Expert";
        case numora::Level::guessing: return "Guessing";
        case numora::Level::medium: break;
    }
    return "Medium";
}

}  // namespace

PuzzleMaker puzzle_maker = [](int n, numora::Level level) { return numora::gen_random(n, level); };

void Mywin::new_game() {
    const std::optional<SizeChoice> chosen = size_select(this);
    if (!chosen) return;
    size = chosen->size;

    std::shared_ptr<numora::Numora> made;
    try {
        made = puzzle_maker(static_cast<int>(size[0]), chosen->level);
    } catch (const std::exception&) {
        return;  // the main menu stays; nothing tells the player why
    }
    // The board screen needs a square board with at least one column.
    if (!made || !made->board || made->board->empty() || !numora::is_square(*made->board)) return;

    kak = made;
    board = kak->board;  // the same board: every entry lands in the puzzle object at once
    // The generator's board carries the solution.
    for (numora::Column& column : *board)
        for (numora::Cell& cell : column)
            if (auto* n = std::get_if<numora::Number>(&cell); n && *n > 0) *n = 0;
    difficulty = 9;
    marks.reset(board->size());
    // What the player is about to play, before its first square.
    speak(std::to_string(size[0]) + "x" + std::to_string(size[0]) + ", " + level_name(chosen->level) + ".");
    run_game();
}
