// SPDX-License-Identifier: GPL-3.0-or-later
// What the ladder's parts share: the two ways a change is made, at once or
// recorded as a step, and a run's live combinations.
#pragma once

#include <vector>

#include "ladder.hpp"

namespace numora::detail {

inline bool valid_digit(long long d) {
    return d >= 1 && d <= 9;
}

// The digits of the run's combinations that hold every digit placed in it.
inline Mask live_union(const SumEntry& e, Mask used) {
    Mask m = 0;
    for (int j = 0; j < e.count; ++j)
        if ((e.sets[j] & used) == used) m |= e.sets[j];
    return m;
}

inline void live_sets(const SumEntry& e, Mask used, std::vector<DigitSet>& out) {
    for (int j = 0; j < e.count; ++j)
        if ((e.sets[j] & used) == used) out.push_back(e.sets[j]);
}

// Applies at once, records nothing.
struct Ladder::FastEmit {
    Ladder& l;
    Technique tech = Technique::run_combinations;
    bool changed = false;

    template <class Why>
    bool operator()(int cell, Mask keep, const Why&) {
        if (l.cand[cell] & ~keep) {
            l.restrict(cell, keep);
            changed = true;
        }
        return !l.broken_;
    }
};

// Records each change as a step, then applies it alone: the next easy pass
// passes placed digits on, as a person would.
struct Ladder::LogEmit {
    Ladder& l;
    std::vector<Step>& log;
    std::size_t limit;
    Technique tech = Technique::run_combinations;
    bool changed = false;

    template <class Why>
    bool operator()(int cell, Mask keep, const Why& why) {
        const Mask before = l.cand[cell];
        const Mask removed = before & ~keep;
        if (!removed) return true;
        if (single(before) || !(before & keep)) {
            // A placed digit ruled out, or a square left with nothing.
            l.broken_ = true;
            return false;
        }
        Step s;
        s.technique = tech;
        s.level = level_of(tech);
        s.at = l.shape.cells[cell];
        s.removed = removed;
        s.left = before & keep;
        if (single(s.left)) s.placed = only_digit(s.left);
        why(s);
        log.push_back(std::move(s));
        l.cand[cell] = before & keep;
        if (single(l.cand[cell])) --l.open_;
        l.touched(cell);
        changed = true;
        return !(limit && log.size() >= limit);
    }
};

}  // namespace numora::detail
