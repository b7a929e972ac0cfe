#include <stdexcept>

#include "numora/deduce.hpp"

namespace numora {

std::unique_ptr<Numora> gen_seeded(int, std::uint64_t, Level) { throw std::logic_error("not yet"); }
std::unique_ptr<Numora> gen_random(int, Level) { throw std::logic_error("not yet"); }

}  // namespace numora
