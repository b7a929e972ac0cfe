// PLACEHOLDER: the real solver replaces this file.
#include "numora/solver.hpp"

namespace numora {
SolveResult count_solutions(const Board&, int, std::uint64_t) { return {0, false, {}}; }
}  // namespace numora
