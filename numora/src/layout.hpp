// SPDX-License-Identifier: GPL-3.0-or-later
// Where the white (number) cells of a new puzzle go.
#pragma once

#include <random>
#include <vector>

namespace numora::detail {

using Rng = std::mt19937_64;
using Layout = std::vector<std::vector<bool>>;  // white[x][y]

inline int below(Rng& rng, int k) { return static_cast<int>(rng() % static_cast<std::uint64_t>(k)); }

// A layout of side n: row 0 and column 0 black, symmetric under a half turn of
// the area inside them, every white cell in a run of 2..9 cells both ways,
// all white cells connected, and at least `whites` white cells (a pair more
// at most, since black cells come in pairs). Empty when the attempt failed.
Layout make_layout(int n, int whites, Rng& rng);

}  // namespace numora::detail
