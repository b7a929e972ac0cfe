// SPDX-License-Identifier: GPL-3.0-or-later
// The candidates (pencil marks) of the game in play, one digit set per
// square. Plain C++: the board screen shows and speaks them, saved games
// keep them.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "numora/board.hpp"
#include "numora/document.hpp"
#include "numora/runs.hpp"

namespace play {

class Marks {
public:
    // Every square of a side x side board without candidates.
    void reset(std::size_t side);
    bool fits(std::size_t side) const { return sets_.size() == side; }
    numora::DigitSet at(numora::Pos p) const;
    void set(numora::Pos p, numora::DigitSet digits);
    // A digit placed at p can stand nowhere else in p's runs: it leaves their
    // candidates, and which squares it left is remembered for cleared().
    void placed(const numora::Board& b, numora::Pos p, numora::Number value);
    // p, holding value, is cleared (b already shows it empty): the digit goes
    // back to the squares placing it took it from, unless it now stands
    // elsewhere in one of their runs.
    void cleared(const numora::Board& b, numora::Pos p, numora::Number value);
    // value is typed at p of b, over whatever p held: as clearing that, then
    // placing value, so a digit typed over gives back what the first took.
    void typed(numora::Board& b, numora::Pos p, numora::Number value);

    // As saved games hold them: column by column, squares with candidates only.
    std::vector<numora::Marked> list() const;
    void load(const std::vector<numora::Marked>& marks);

private:
    bool inside(numora::Pos p) const;
    std::vector<std::vector<numora::DigitSet>> sets_;
    // Per placed square and digit, the squares it was taken from. Kept while
    // the game is played, past clearing, undo and redo, so that a digit put
    // back by Ctrl+Z (even one another was typed over) and cleared again
    // still gives back; replaced when the square takes that digit anew, and
    // forgotten with the game (a loaded game has none: what placing took
    // before it was saved is not known).
    std::map<std::pair<numora::Pos, numora::Number>, std::vector<numora::Pos>> taken_;
};

}  // namespace play
