// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/hint_words.hpp"

#include <bit>
#include <vector>

namespace board {

namespace {

using numora::DigitSet;
using numora::RunPart;
using numora::RunId;
using numora::Step;
using numora::Technique;

std::vector<int> digits_of(DigitSet s) {
    std::vector<int> v;
    for (int d = 1; d <= 9; ++d)
        if (s & (1u << (d - 1))) v.push_back(d);
    return v;
}

int count(DigitSet s) {
    return std::popcount(static_cast<unsigned>(s & 0x1ff));
}

// "5", "8 or 9", "1, 2 or 3": the digits a square may or may not be.
std::string either(DigitSet s) {
    const std::vector<int> v = digits_of(s);
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += i + 1 == v.size() ? " or " : ", ";
        out += std::to_string(v[i]);
    }
    return out;
}

// "5", "1 and 3", "1 2 and 6": digits that go together, as a combination.
std::string together(DigitSet s) {
    const std::vector<int> v = digits_of(s);
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += i + 1 == v.size() ? " and " : " ";
        out += std::to_string(v[i]);
    }
    return out;
}

// "1 and 3", "1 and 7, 2 and 6 or 3 and 5".
std::string combinations(const std::vector<DigitSet>& sets) {
    std::string out;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (i) out += i + 1 == sets.size() ? " or " : ", ";
        out += together(sets[i]);
    }
    return out;
}

std::string run_name(const RunId& r) {
    return std::string(r.across ? "across " : "down ") + std::to_string(r.sum) + " in " +
           std::to_string(r.length);
}

std::string direction(const RunId& r) {
    return r.across ? "across" : "down";
}

std::string squares_text(const std::vector<numora::Pos>& squares) {
    std::string out;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        if (i) out += i + 1 == squares.size() ? " and " : ", ";
        out += numora::position_text(squares[i][0], squares[i][1]);
    }
    return out;
}

DigitSet union_of(const std::vector<DigitSet>& sets) {
    DigitSet u = 0;
    for (DigitSet s : sets) u |= s;
    return u;
}

int sum_of(DigitSet s) {
    int t = 0;
    for (int d : digits_of(s)) t += d;
    return t;
}

// "A", "A, and B", "A, B, and C".
std::string joined(const std::vector<std::string>& clauses) {
    std::string out;
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        if (i) out += i + 1 == clauses.size() ? ", and " : ", ";
        out += clauses[i];
    }
    return out;
}

// What a run's combinations say about `out`, the digits to account for.
std::string combinations_clause(const RunPart& p, DigitSet out) {
    const std::string run = run_name(p.run);
    if (p.used) {
        std::vector<DigitSet> rest;
        for (DigitSet s : p.combos) rest.push_back(static_cast<DigitSet>(s & ~p.used));
        const std::string has = run + " already has " + together(p.used);
        if (p.run.length - count(p.used) == 1 && rest.size() == 1)
            return has + ", leaving " + together(rest[0]);
        const std::string left = ", leaving " + std::to_string(p.run.sum - sum_of(p.used)) + " in " +
                                 std::to_string(p.run.length - count(p.used));
        if (rest.size() <= 3) return has + left + ": " + combinations(rest);
        return has + left + ", without " + either(out);
    }
    if (p.combos.size() == 1) return run + " is " + together(p.combos[0]);
    const DigitSet u = union_of(p.combos);
    const int top = std::bit_width(static_cast<unsigned>(u)),
              low = std::countr_zero(static_cast<unsigned>(u)) + 1;
    if (u == (1u << top) - 1) return run + " leaves at most " + std::to_string(top) + " here";
    if (u == (0x1ffu & ~((1u << (low - 1)) - 1)))
        return run + " needs at least " + std::to_string(low) + " here";
    if (p.combos.size() <= 3) return run + " is " + combinations(p.combos);
    return "no combination of " + run + " has " + either(out);
}

std::string run_combinations(const Step& s) {
    std::vector<std::string> clauses;
    DigitSet covered = 0;
    for (const RunPart& p : s.runs) {
        const DigitSet allowed = union_of(p.combos) & ~p.used;
        const DigitSet out = s.removed & ~allowed & ~covered;
        if (!out) continue;
        covered |= out;
        if (!(out & ~p.used))
            clauses.push_back(together(out) + (count(out) == 1 ? " is" : " are") + " already in the " +
                              direction(p.run) + " run");
        else
            clauses.push_back(combinations_clause(p, out));
    }
    return joined(clauses);
}

std::string remaining_sum(const Step& s) {
    const RunPart& p = s.runs.front();
    const int others = s.rest_length - 1;
    const int most = s.rest_sum - s.others_low, least = s.rest_sum - s.others_high;
    const bool too_big =
        (s.removed >> most) != 0 && most<9, too_small = least> 1 && (s.removed & ((1u << (least - 1)) - 1));
    std::string make;
    if (too_big && too_small)
        make = std::to_string(s.others_low) + " to " + std::to_string(s.others_high);
    else if (too_big)
        make = "at least " + std::to_string(s.others_low);
    else
        make = "at most " + std::to_string(s.others_high);
    const std::string verb = others == 1 ? " is " : " make ";
    const std::string who = others == 1 ? "other open square" : "other open squares";
    if (!p.used) return "the " + who + " of " + run_name(p.run) + verb + make;
    return run_name(p.run) + " has " + std::to_string(s.rest_sum) + " left, and its " + who + verb + make;
}

std::string only_square(const Step& s) {
    const RunPart& p = s.runs.front();
    const std::string d = together(s.digits);
    const std::string why = p.combos.size() == 1 ? run_name(p.run) + " is " + together(p.combos[0])
                                                 : run_name(p.run) + " needs a " + d;
    return why + ", and no other square of it can take " + d;
}

std::string pair_sum(const Step& s) {
    const RunPart& p = s.runs.front();
    const std::string other = numora::position_text(s.squares.front()[0], s.squares.front()[1]);
    if (!p.used && p.run.length == 2)
        return "the other square of " + run_name(p.run) + ", " + other + ", cannot be " + either(s.digits);
    return run_name(p.run) + " has " + std::to_string(s.rest_sum) + " left for this square and " + other +
           ", which cannot be " + either(s.digits);
}

std::string crossing_combinations(const Step& s) {
    const RunPart& p = s.runs.front();
    const std::string head = "no open square of " + run_name(p.run) + " can take " + either(s.digits);
    if (p.combos.size() <= 3) return head + ", so it is " + combinations(p.combos);
    return head + ", so none of its combinations left has " + either(s.removed);
}

std::string subset(const Step& s) {
    return squares_text(s.squares) + " of " + run_name(s.runs.front().run) + " hold " + together(s.digits) +
           " between them";
}

// "rows 3 to 5", "column 2": the block an area sum is about.
std::string lines_text(const Step& s) {
    const std::string first = std::to_string(s.area_first + 1), last = std::to_string(s.area_last + 1);
    if (s.area_first == s.area_last) return (s.area_rows ? "row " : "column ") + first;
    return (s.area_rows ? "rows " : "columns ") + first + " to " + last;
}

std::string area_sum(const Step& s) {
    const bool one = s.area_first == s.area_last;
    const std::string the = s.area_rows ? (one ? "the row" : "the rows") : (one ? "the column" : "the columns");
    const std::string own = s.area_rows ? "across" : "down", cross = s.area_rows ? "down" : "across";
    const std::string total = std::to_string(s.area_total), crossing = std::to_string(s.area_cross);
    std::string out = s.area_outside ? "the " + cross + " runs through " + lines_text(s) + " make " + crossing +
                                           " and the " + own + " runs of " + the + " " + total
                                     : "the " + own + " runs of " + lines_text(s) + " make " + total + " and the " +
                                           cross + " runs wholly inside " + the + " " + crossing;
    std::string target = "this square";
    if (!s.squares.empty())
        target += " and " + numora::position_text(s.squares.front()[0], s.squares.front()[1]);
    const std::string where = s.area_outside ? "outside " + the : "on " + cross + " runs that leave " + the;
    if (!s.area_placed) return out + ", which leaves " + std::to_string(s.rest_sum) + " for " + target + ", " + where;
    return out + ", which leaves " + std::to_string(s.rest_sum + s.area_placed) + " for the squares " + where + ": " +
           std::to_string(s.area_placed) + " already placed and " + std::to_string(s.rest_sum) + " for " + target;
}

std::string chain(const Step& s) {
    const RunPart& last = s.runs.back();
    if (s.values.empty()) {
        if (s.placed)
            return run_name(last.run) + " can only be made with " + std::to_string(s.placed) +
                   " here, by the digits its other squares can take";
        return run_name(last.run) + " cannot be made with " + either(s.removed) +
               " here, by the digits its other squares can take";
    }
    std::vector<std::string> links;
    for (std::size_t i = 0; i < s.values.size(); ++i) {
        const std::string at = std::to_string(s.values[i]) + " at " +
                               numora::position_text(s.squares[i][0], s.squares[i][1]);
        links.push_back(run_name(s.runs[i].run) + " would need " + at);
    }
    return "if this square were " + either(s.removed) + ", " + joined(links) + ". Then " + run_name(last.run) +
           " could not be made";
}

std::string reason(const Step& s) {
    switch (s.technique) {
        case Technique::run_combinations:
            return run_combinations(s);
        case Technique::remaining_sum:
            return remaining_sum(s);
        case Technique::only_square:
            return only_square(s);
        case Technique::pair_sum:
            return pair_sum(s);
        case Technique::crossing_combinations:
            return crossing_combinations(s);
        case Technique::subset:
            return subset(s);
        case Technique::area_sum:
            return area_sum(s);
        case Technique::chain:
            return chain(s);
    }
    return "";
}

// Naming what is left reads shorter once more is ruled out than stays.
bool say_left(const Step& s) {
    return count(s.removed) > count(s.left) && count(s.removed) > 2;
}

}  // namespace

std::string explain(const Step& step) {
    std::string lead;
    if (step.placed)
        lead = "Must be " + std::to_string(step.placed);
    else if (say_left(step))
        lead = "Only " + either(step.left);
    else
        lead = "Not " + either(step.removed);
    return lead + ": " + reason(step) + ".";
}

std::string explain_at(const Step& step) {
    std::string lead = numora::position_text(step.at[0], step.at[1]);
    if (step.placed)
        lead += " must be " + std::to_string(step.placed);
    else if (say_left(step))
        lead += " can only be " + either(step.left);
    else
        lead += " cannot be " + either(step.removed);
    return lead + ": " + reason(step) + ".";
}

}  // namespace board
