// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the game in play. Plain C++: a step is what one key did to
// the board and its candidates, square by square, so it can be taken back
// and done again without knowing which key it was.
#pragma once

#include <optional>
#include <vector>

#include "numora/board.hpp"
#include "play/marks.hpp"

namespace play {

// One square as a step found it and left it.
struct Change {
    numora::Pos at{};
    numora::Cell cell_before, cell_after;
    numora::DigitSet marks_before = 0, marks_after = 0;
};

struct Step {
    std::vector<Change> changes;
    // Where the player is taken when the step is undone or redone; none for a
    // step over the whole board (Ctrl+M), after which the cursor stays.
    std::optional<numora::Pos> square;
};

// The board and candidates before a key changes them; cheap enough to take
// on every key (a board is at most 50 x 50 cells).
struct Snapshot {
    numora::Board board;
    Marks marks;
};

// Every square whose cell or candidates differ between before and the board
// now, in column order. Empty when nothing changed.
std::vector<Change> diff(const Snapshot& before, const numora::Board& b, const Marks& m);

// Sets every square of the step to its state after (forward) or before it.
void apply(const Step& step, bool forward, numora::Board& b, Marks& m);

class History {
public:
    // A step that changes nothing is dropped; any other drops the redo list.
    void record(Step step);
    // The step to take back (or do again), moved to the other list; nothing
    // when there is none.
    std::optional<Step> undo();
    std::optional<Step> redo();
    void clear();

private:
    std::vector<Step> done_, undone_;
};

}  // namespace play
