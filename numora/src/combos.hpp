// SPDX-License-Identifier: GPL-3.0-or-later
// Which sets of distinct digits make up each (sum, length) run.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace numora::detail {

// Bit d-1 stands for digit d, so a run's digits fit in nine bits.
using Mask = std::uint16_t;
constexpr Mask all_digits = 0x1ff;

inline Mask digit_bit(int d) { return static_cast<Mask>(1u << (d - 1)); }
inline int only_digit(Mask m) { return std::countr_zero(static_cast<unsigned>(m)) + 1; }
inline bool single(Mask m) { return m && !(m & (m - 1)); }
// A table: without a hardware popcount the builtin is a library call, and this
// sits in the innermost loops.
inline constexpr std::array<std::uint8_t, 512> bits_in = [] {
    std::array<std::uint8_t, 512> t{};
    for (unsigned m = 1; m < 512; ++m) t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1));
    return t;
}();
inline int count(Mask m) { return bits_in[m & all_digits]; }

struct SumEntry {
    int count = 0;     // how many digit sets make this sum with this length
    Mask any = 0;      // digits that occur in at least one set
    std::array<Mask, 12> sets{};  // at most 12 sets share a sum and a length
    std::array<std::uint64_t, 8> sub{};  // masks contained in at least one set

    bool subset_ok(Mask m) const { return (sub[m >> 6] >> (m & 63)) & 1; }
};

constexpr int max_sum = 45;
constexpr int max_len = 9;

// Entries outside 0..45 x 0..9 have no sets at all.
const SumEntry& combos(long long sum, int len);

}  // namespace numora::detail
