#include "puzzle/new_game.hpp"

#include <exception>

#include "puzzle/size_dlg.hpp"
#include "shell/mywin.hpp"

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
    run_game();
}
