// SPDX-License-Identifier: GPL-3.0-or-later
// A deduction step in the words the player hears. Plain C++: the game speaks
// them, tests read them.
#pragma once

#include <string>

#include "numora/deduce.hpp"

namespace board {

// The step without its square, e.g. "Must be 1: down 4 in 2 is 1 and 3, and
// 3 is already in the across run."
std::string explain(const numora::Step& step);

// The same with the square first, column then row: "3 4 must be 1: ...".
std::string explain_at(const numora::Step& step);

}  // namespace board
