// SPDX-License-Identifier: GPL-3.0-or-later
#include "combos.hpp"

namespace numora::detail {

namespace {

// One pass over the 512 digit sets files each under its own sum and size: digits 1, 2 and 3 go to
// e[6][3].
struct Table {
    std::array<std::array<SumEntry, max_len + 1>, max_sum + 1> e{};
    SumEntry none{};

    Table() {
        for (unsigned set = 0; set <= all_digits; ++set) {
            int sum = 0;
            for (int d = 1; d <= 9; ++d)
                if (set & digit_bit(d)) sum += d;
            SumEntry& s = e[sum][count(static_cast<Mask>(set))];
            s.sets[s.count++] = static_cast<Mask>(set);
            s.any |= static_cast<Mask>(set);
            // Every subset of a valid set may appear part way through a run.
            for (unsigned sub = set;; sub = (sub - 1) & set) {
                s.sub[sub >> 6] |= std::uint64_t{1} << (sub & 63);
                // Tested after the empty set is marked: stepping on from 0 would wrap round to the
                // full set and never end.
                if (!sub) break;
            }
        }
    }
};

}  // namespace

// The table is built on the first call; a sum or length out of range gets the entry with count 0.
const SumEntry& combos(long long sum, int len) {
    static const Table table;
    if (sum < 0 || sum > max_sum || len < 0 || len > max_len) return table.none;
    return table.e[sum][len];
}

}  // namespace numora::detail
