// SPDX-License-Identifier: GPL-3.0-or-later
// Where new games come from.
#pragma once

#include <functional>
#include <memory>

#include "numora/deduce.hpp"
#include "numora/puzzle.hpp"

// The puzzle module's random generator; tests put a fixed or failing puzzle
// maker in its place, since a random puzzle cannot be checked cell by cell.
using PuzzleMaker = std::function<std::unique_ptr<numora::Numora>(int n, numora::Level level)>;
extern PuzzleMaker puzzle_maker;
