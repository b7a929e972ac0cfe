// The candidates (pencil marks) of the game in play, one digit set per
// square. Plain C++: the board screen shows and speaks them, saved games
// keep them.
#pragma once

#include <vector>

#include "numora/board.hpp"
#include "numora/document.hpp"
#include "numora/runs.hpp"

namespace board {

class Marks {
public:
    // Every square of a side x side board without candidates.
    void reset(std::size_t side);
    bool fits(std::size_t side) const { return sets_.size() == side; }
    numora::DigitSet at(numora::Pos p) const;
    void set(numora::Pos p, numora::DigitSet digits);
    // A digit placed at p can stand nowhere else in p's runs.
    void placed(const numora::Board& b, numora::Pos p, numora::Number value);

    // As saved games hold them: column by column, squares with candidates only.
    std::vector<numora::Marked> list() const;
    void load(const std::vector<numora::Marked>& marks);

private:
    bool inside(numora::Pos p) const;
    std::vector<std::vector<numora::DigitSet>> sets_;
};

}  // namespace board
