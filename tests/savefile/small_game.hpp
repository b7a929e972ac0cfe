// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest saved game the savefile tests read and write: a 3x3 board,
// one digit placed, as one compact line.
#pragma once

#include <string>

inline const std::string small_line =
    R"({"board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]], "difficulty": 9, "size": [3, 3]})";
