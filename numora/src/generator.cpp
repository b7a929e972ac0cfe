// PLACEHOLDER generator: a fixed tiny unique puzzle; the real one replaces this file.
#include <random>
#include <stdexcept>

#include "numora/puzzle.hpp"

namespace numora {

std::unique_ptr<Numora> gen_seeded(int n, std::uint64_t) {
    if (n < 5 || n > 20) throw std::invalid_argument("size out of range");
    auto b = std::make_shared<Board>(n, Column(n, Cell{Blank{}}));
    Board& g = *b;
    g[0][1] = Clue{4, 0};
    g[0][2] = Clue{6, 0};
    g[1][0] = Clue{0, 3};
    g[2][0] = Clue{0, 7};
    g[1][1] = Number{1};
    g[2][1] = Number{3};
    g[1][2] = Number{2};
    g[2][2] = Number{4};
    return std::make_unique<Numora>(n, b);
}

std::unique_ptr<Numora> gen_random(int n) { return gen_seeded(n, std::random_device{}()); }

}  // namespace numora
