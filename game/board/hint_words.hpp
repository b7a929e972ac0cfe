// SPDX-License-Identifier: GPL-3.0-or-later
// A deduction step in the words the player hears. Plain C++: the game speaks
// them, tests read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "numora/deduce.hpp"

namespace board {

// The most words H says at a time, and Shift+H.
inline constexpr int hint_words_most = 30;
inline constexpr int nudge_words_most = 15;

// Words as a listener counts them: what stands between spaces ("3 4" is two).
int word_count(std::string_view text);

// What H says for the step, a part each time it is pressed on the same step:
// the first part gives the answer and why, or the gist of why with what H
// pressed again adds; each part is at most hint_words_most words, in every
// language. `left`: for a step that only rules digits out, the candidates it
// leaves the square, said at the end of the first part; 0 for a placement.
std::vector<std::string> hint_parts(const numora::Step& step, numora::DigitSet left);

// The step's first part without its square or candidates, e.g. "Must be 1:
// down 4 in 2 is 1 and 3, and 3 is already in the across run."
std::string explain(const numora::Step& step);

// The same with the square first, column then row: "3 4 must be 1: ...".
std::string explain_at(const numora::Step& step);

// Shift+H: the square and what to look at, no digit of the answer, at most
// nudge_words_most words: "Look at 9 2: across 27 in 4."
std::string nudge(const numora::Step& step);

}  // namespace board
