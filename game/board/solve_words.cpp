// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/solve_words.hpp"

#include <bit>

namespace board {

namespace {

using numora::Dir;
using numora::DigitSet;

std::string run_name(const numora::RunRef& r) {
    return std::string(r.dir == Dir::across ? "Across " : "Down ") + std::to_string(r.sum) + " in " +
           std::to_string(r.cells.size());
}

std::string times_text(int times) {
    switch (times) {
        case 2: return "twice";
        case 3: return "three times";
        default: return std::to_string(times) + " times";
    }
}

// "9", "8 and 9", "7, 8 and 9".
std::string and_list(DigitSet set) {
    std::vector<int> d;
    for (int i = 1; i <= 9; ++i)
        if (set & (1u << (i - 1))) d.push_back(i);
    std::string s;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (i) s += i + 1 == d.size() ? " and " : ", ";
        s += std::to_string(d[i]);
    }
    return s;
}

// One run's combinations given what is placed in it.
std::string run_combinations_text(const numora::Board& b, const numora::RunRef& r) {
    const std::vector<DigitSet> sets = numora::run_combinations(b, r);
    std::string s = run_name(r) + ": ";
    if (sets.empty()) return s + "none fits.";
    // More than four is too many to hold in one's head: the count, and what
    // they all share, which is what a solver reasons with.
    if (sets.size() > 4) {
        DigitSet common = numora::DigitSet(0x1ff);
        for (DigitSet set : sets) common &= set;
        s += std::to_string(sets.size()) + " combinations";
        if (common) s += ", all with " + and_list(common);
        return s + ".";
    }
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (i) s += ", or ";
        s += digits_text(sets[i]);
    }
    return s + ".";
}

}  // namespace

std::string digits_text(DigitSet set) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (set & (1u << (d - 1))) {
            if (!s.empty()) s += ' ';
            s += std::to_string(d);
        }
    return s;
}

std::string run_text(const numora::Board& b, numora::Pos p, Dir d) {
    const std::optional<numora::RunRef> r = numora::run_at(b, p, d);
    if (!r) return d == Dir::across ? "No across run here." : "No down run here.";
    std::string s = run_name(*r) + ": ";
    for (std::size_t i = 0; i < r->cells.size(); ++i) {
        if (i) s += ", ";
        const numora::Number v = std::get<numora::Number>(b[r->cells[i][0]][r->cells[i][1]]);
        s += v == 0 ? std::string("empty") : std::to_string(v);
    }
    const numora::RunState st = numora::run_state(b, *r);
    if (st.empty == 0) {
        s += st.placed_sum == r->sum ? ". Adds up." : ". Adds up to " + std::to_string(st.placed_sum) + ".";
    } else if (st.placed_sum <= r->sum) {
        s += ". " + std::to_string(r->sum - st.placed_sum) + " left in " + std::to_string(st.empty) + ".";
    } else {
        s += ". " + std::to_string(st.placed_sum - r->sum) + " over, " + std::to_string(st.empty) +
             (st.empty == 1 ? " square" : " squares") + " empty.";
    }
    for (std::size_t i = 0; i < st.repeated.size(); ++i)
        s += " " + std::to_string(st.repeated[i]) + " " + times_text(st.times[i]) + ".";
    return s;
}

std::string combinations_text(const numora::Board& b, numora::Pos p) {
    std::string s;
    for (Dir d : {Dir::across, Dir::down})
        if (const std::optional<numora::RunRef> r = numora::run_at(b, p, d)) {
            if (!s.empty()) s += ' ';
            s += run_combinations_text(b, *r);
        }
    return s.empty() ? "No runs here." : s;
}

std::string check_text(const numora::Check& c) {
    if (c.wrong.empty())
        return "No mistakes. " + std::to_string(c.empty) + (c.empty == 1 ? " square" : " squares") + " empty.";
    constexpr std::size_t named = 5;
    std::string s = std::to_string(c.wrong.size()) + (c.wrong.size() == 1 ? " mistake: " : " mistakes: ");
    for (std::size_t i = 0; i < c.wrong.size() && i < named; ++i) {
        if (i) s += ", ";
        s += numora::position_text(c.wrong[i][0], c.wrong[i][1]);
    }
    if (c.wrong.size() > named) s += ", and " + std::to_string(c.wrong.size() - named) + " more";
    return s + ".";
}

std::string warning_text(const numora::Warning& w) {
    switch (w.kind) {
        case numora::Warning::repeat_across: return "Already in the across run.";
        case numora::Warning::repeat_down: return "Already in the down run.";
        case numora::Warning::sum_across: return "Across adds up to " + std::to_string(w.sum) + ".";
        case numora::Warning::sum_down: return "Down adds up to " + std::to_string(w.sum) + ".";
        case numora::Warning::no_combination_across:
            return "Across " + std::to_string(w.sum) + " in " + std::to_string(w.length) +
                   " has no combination with " + and_list(w.placed) + ".";
        case numora::Warning::no_combination_down:
            return "Down " + std::to_string(w.sum) + " in " + std::to_string(w.length) +
                   " has no combination with " + and_list(w.placed) + ".";
        case numora::Warning::not_digit: return std::to_string(w.value) + " is not a digit from 1 to 9.";
        case numora::Warning::none: break;
    }
    return "";
}

std::string candidates_suffix(DigitSet set) { return set ? ", candidates " + digits_text(set) : ""; }

}  // namespace board
