// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/hint_words.hpp"

#include <bit>
#include <vector>

#include "board/list_words.hpp"
#include "board/solve_words.hpp"
#include "lang/tr.hpp"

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

std::vector<std::string> digit_words(DigitSet s) {
    std::vector<std::string> v;
    for (int d : digits_of(s)) v.push_back(std::to_string(d));
    return v;
}

// "5", "8 or 9", "1, 2 or 3": the digits a square may or may not be.
std::string either(DigitSet s) {
    // TRANSLATORS: joins a list, e.g. "1, 2" and "3" into "1, 2, 3"; {rest}
    // is the list so far, {next} the item after it.
    return join(digit_words(s), trc("list separator", "{rest}, {next}"),
                // TRANSLATORS: the last join of a list of alternatives: "1, 2" and
                // "3" into "1, 2 or 3", or "1 and 7" and "2 and 6" into "1 and 7
                // or 2 and 6".
                trc("list of alternatives, last two", "{rest} or {last}"));
}

// "5", "1 and 3", "1 2 and 6": digits that go together, as a combination.
std::string together(DigitSet s) {
    // TRANSLATORS: the digits of one combination, said one after the
    // other: "1" and "2" into "1 2", the first step of "1 2 and 6".
    return join(digit_words(s), trc("digits of one combination, between", "{rest} {next}"),
                // TRANSLATORS: the last join of the digits of one combination:
                // "1 2" and "6" into "1 2 and 6".
                trc("digits of one combination, last two", "{rest} and {last}"));
}

// "1 and 3", "1 and 7, 2 and 6 or 3 and 5".
std::string combinations(const std::vector<DigitSet>& sets) {
    std::vector<std::string> v;
    for (DigitSet s : sets) v.push_back(together(s));
    return join(v, trc("list separator", "{rest}, {next}"),
                trc("list of alternatives, last two", "{rest} or {last}"));
}

std::string run_name(const RunId& r) {
    return run_words(r.across, r.sum, r.length);
}

// "3 4, 5 6 and 7 8".
std::string squares_text(const std::vector<numora::Pos>& squares) {
    std::vector<std::string> v;
    for (const numora::Pos& p : squares) v.push_back(numora::position_text(p[0], p[1]));
    return join(v, trc("list separator", "{rest}, {next}"),
                // TRANSLATORS: the last join of a list: "3 4, 5 6" and "7 8" into
                // "3 4, 5 6 and 7 8".
                trc("list, last two", "{rest} and {last}"));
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
    // TRANSLATORS: joins the reasons of a hint, each a clause such as
    // "down 4 in 2 is 1 and 3": {rest} the reasons so far, {next} the next.
    return join(clauses, trc("list of reasons, between", "{rest}, {next}"),
                // TRANSLATORS: the last join of the reasons of a hint: "A, B"
                // and "C" into "A, B, and C".
                trc("list of reasons, last two", "{rest}, and {last}"));
}

// What a run's combinations say about `out`, the digits to account for.
std::string combinations_clause(const RunPart& p, DigitSet out) {
    const std::string run = run_name(p.run);
    if (p.used) {
        std::vector<DigitSet> rest;
        for (DigitSet s : p.combos) rest.push_back(static_cast<DigitSet>(s & ~p.used));
        const std::string used = together(p.used);
        if (p.run.length - count(p.used) == 1 && rest.size() == 1)
            // TRANSLATORS: {run} is a run such as "across 10 in 3"; {used} the
            // digits placed in it, "1 and 3"; {left} the one digit left, "6".
            return fill(tr("{run} already has {used}, leaving {left}"),
                        {{"run", run}, {"used", used}, {"left", together(rest[0])}});
        const int sum = p.run.sum - sum_of(p.used), length = p.run.length - count(p.used);
        if (rest.size() <= 3)
            // TRANSLATORS: {run} is a run such as "across 20 in 4"; {used} the
            // digits placed in it, "1 and 3"; {sum} in {length} what is left to
            // make, "16 in 2"; {combinations} the ways left, "7 and 9".
            return fill(trn("{run} already has {used}, leaving {sum} in {length}: {combinations}",
                            "{run} already has {used}, leaving {sum} in {length}: {combinations}", length),
                        {{"run", run},
                         {"used", used},
                         {"sum", sum},
                         {"length", length},
                         {"combinations", combinations(rest)}});
        return fill(
            // TRANSLATORS: {run} is a run such as "across 20 in 4"; {used} the
            // digits placed in it, "1 and 3"; {sum} in {length} what is left to
            // make, "16 in 2"; {digits} the digits ruled out, "1, 2 or 3".
            trn("{run} already has {used}, leaving {sum} in {length}, without {digits}",
                "{run} already has {used}, leaving {sum} in {length}, without {digits}", length),
            {{"run", run}, {"used", used}, {"sum", sum}, {"length", length}, {"digits", either(out)}});
    }
    if (p.combos.size() == 1)
        // TRANSLATORS: {run} is a run such as "down 4 in 2"; {digits} its one
        // combination, "1 and 3".
        return fill(tr("{run} is {digits}"), {{"run", run}, {"digits", together(p.combos[0])}});
    const DigitSet u = union_of(p.combos);
    const int top = std::bit_width(static_cast<unsigned>(u)),
              low = std::countr_zero(static_cast<unsigned>(u)) + 1;
    if (u == (1u << top) - 1)
        // TRANSLATORS: {run} is a run such as "down 6 in 3"; {digit} the
        // highest digit it leaves for this square.
        return fill(tr("{run} leaves at most {digit} here"), {{"run", run}, {"digit", top}});
    if (u == (0x1ffu & ~((1u << (low - 1)) - 1)))
        // TRANSLATORS: {run} is a run such as "down 23 in 3"; {digit} the
        // lowest digit it needs in this square.
        return fill(tr("{run} needs at least {digit} here"), {{"run", run}, {"digit", low}});
    if (p.combos.size() <= 3)
        // TRANSLATORS: {run} is a run such as "down 8 in 2"; {combinations} the
        // ways to make it, "1 and 7, 2 and 6 or 3 and 5".
        return fill(tr("{run} is {combinations}"), {{"run", run}, {"combinations", combinations(p.combos)}});
    // TRANSLATORS: {run} is a run such as "down 20 in 4"; {digits} the digits
    // ruled out, "1 or 2".
    return fill(tr("no combination of {run} has {digits}"), {{"run", run}, {"digits", either(out)}});
}

std::string run_combinations(const Step& s) {
    std::vector<std::string> clauses;
    DigitSet covered = 0;
    for (const RunPart& p : s.runs) {
        const DigitSet allowed = union_of(p.combos) & ~p.used;
        const DigitSet out = s.removed & ~allowed & ~covered;
        if (!out) continue;
        covered |= out;
        if (!(out & ~p.used)) {
            const long n = count(out);
            const std::string digits = together(out);
            if (p.run.across)
                clauses.push_back(fill(
                    // TRANSLATORS: {digits} are digits already placed in the across
                    // run through this square: "1", "1 and 3".
                    trn("{digits} is already in the across run", "{digits} are already in the across run", n),
                    {{"digits", digits}}));
            else
                clauses.push_back(fill(
                    // TRANSLATORS: {digits} are digits already placed in the down
                    // run through this square: "1", "1 and 3".
                    trn("{digits} is already in the down run", "{digits} are already in the down run", n),
                    {{"digits", digits}}));
        } else {
            clauses.push_back(combinations_clause(p, out));
        }
    }
    return joined(clauses);
}

// The open squares of the run other than this one: one, or more together.
std::string remaining_sum(const Step& s) {
    const RunPart& p = s.runs.front();
    const long others = s.rest_length - 1;
    const int most = s.rest_sum - s.others_low, least = s.rest_sum - s.others_high;
    const bool too_big =
        (s.removed >> most) != 0 && most<9, too_small = least> 1 && (s.removed & ((1u << (least - 1)) - 1));
    const std::string run = run_name(p.run);
    const auto said = [&](const std::string& pattern) {
        return fill(pattern,
                    {{"run", run}, {"sum", s.rest_sum}, {"low", s.others_low}, {"high", s.others_high}});
    };
    if (!p.used) {
        if (too_big && too_small)
            // TRANSLATORS: {run} is a run such as "across 12 in 3"; {low} to
            // {high} the least and most its other open squares can add up to.
            return said(trn("the other open square of {run} is {low} to {high}",
                            "the other open squares of {run} make {low} to {high}", others));
        if (too_big)
            // TRANSLATORS: {run} is a run such as "across 12 in 3"; {low} the
            // least its other open squares can add up to.
            return said(trn("the other open square of {run} is at least {low}",
                            "the other open squares of {run} make at least {low}", others));
        // TRANSLATORS: {run} is a run such as "across 12 in 3"; {high} the most
        // its other open squares can add up to.
        return said(trn("the other open square of {run} is at most {high}",
                        "the other open squares of {run} make at most {high}", others));
    }
    if (too_big && too_small)
        // TRANSLATORS: {run} is a run such as "across 20 in 4"; {sum} what it
        // still needs; {low} to {high} what its other open squares can add up to.
        return said(trn("{run} has {sum} left, and its other open square is {low} to {high}",
                        "{run} has {sum} left, and its other open squares make {low} to {high}", others));
    if (too_big)
        // TRANSLATORS: {run} is a run such as "across 20 in 4"; {sum} what it
        // still needs; {low} the least its other open squares can add up to.
        return said(trn("{run} has {sum} left, and its other open square is at least {low}",
                        "{run} has {sum} left, and its other open squares make at least {low}", others));
    // TRANSLATORS: {run} is a run such as "across 20 in 4"; {sum} what it
    // still needs; {high} the most its other open squares can add up to.
    return said(trn("{run} has {sum} left, and its other open square is at most {high}",
                    "{run} has {sum} left, and its other open squares make at most {high}", others));
}

std::string only_square(const Step& s) {
    const RunPart& p = s.runs.front();
    const std::string d = together(s.digits), run = run_name(p.run);
    if (p.combos.size() == 1)
        // TRANSLATORS: {run} is a run such as "down 4 in 2"; {combination} its
        // one combination, "1 and 3"; {digit} the digit only this square can
        // take, "3".
        return fill(tr("{run} is {combination}, and no other square of it can take {digit}"),
                    {{"run", run}, {"combination", together(p.combos[0])}, {"digit", d}});
    // TRANSLATORS: {run} is a run such as "down 20 in 4"; {digit} the digit it
    // needs that only this square can take, "9".
    return fill(tr("{run} needs a {digit}, and no other square of it can take {digit}"),
                {{"run", run}, {"digit", d}});
}

std::string pair_sum(const Step& s) {
    const RunPart& p = s.runs.front();
    const std::string other = numora::position_text(s.squares.front()[0], s.squares.front()[1]);
    if (!p.used && p.run.length == 2)
        // TRANSLATORS: {run} is a run of two squares such as "across 10 in 2";
        // {square} the other square's column and row, "3 5"; {digits} the
        // digits that square cannot be, "1 or 9".
        return fill(tr("the other square of {run}, {square}, cannot be {digits}"),
                    {{"run", run_name(p.run)}, {"square", other}, {"digits", either(s.digits)}});
    return fill(
        // TRANSLATORS: {run} is a run such as "across 20 in 4"; {sum} what is left
        // of it for two squares, this one and {square}, "3 5"; {digits} the digits
        // {square} cannot be, "1 or 9".
        tr("{run} has {sum} left for this square and {square}, which cannot be {digits}"),
        {{"run", run_name(p.run)}, {"sum", s.rest_sum}, {"square", other}, {"digits", either(s.digits)}});
}

std::string crossing_combinations(const Step& s) {
    const RunPart& p = s.runs.front();
    const std::string run = run_name(p.run), digits = either(s.digits);
    if (p.combos.size() <= 3)
        // TRANSLATORS: {run} is a run such as "down 10 in 3"; {digits} the
        // digits none of its open squares can take, "1 or 2"; {combinations}
        // the ways left to make it, "1 and 9 or 3 and 7".
        return fill(tr("no open square of {run} can take {digits}, so it is {combinations}"),
                    {{"run", run}, {"digits", digits}, {"combinations", combinations(p.combos)}});
    return fill(
        // TRANSLATORS: {run} is a run such as "down 20 in 4"; {digits} the digits
        // none of its open squares can take, "1 or 2"; {removed} the digits this
        // square cannot be, "3 or 4".
        tr("no open square of {run} can take {digits}, so none of its combinations left has {removed}"),
        {{"run", run}, {"digits", digits}, {"removed", either(s.removed)}});
}

std::string subset(const Step& s) {
    // TRANSLATORS: {squares} are squares by column and row, "3 4 and 3 5";
    // {run} the run they are in, "down 10 in 4"; {digits} the digits they hold
    // between them, "1 and 2".
    return fill(tr("{squares} of {run} hold {digits} between them"), {{"squares", squares_text(s.squares)},
                                                                      {"run", run_name(s.runs.front().run)},
                                                                      {"digits", together(s.digits)}});
}

// "rows 3 to 5", "column 2": the block an area sum is about.
std::string lines_text(const Step& s) {
    const int first = s.area_first + 1, last = s.area_last + 1;
    if (s.area_first == s.area_last) {
        if (s.area_rows)
            // TRANSLATORS: a row of the board by its number, counted from the top.
            return fill(tr("row {row}"), {{"row", first}});
        // TRANSLATORS: a column of the board by its number, counted from the left.
        return fill(tr("column {column}"), {{"column", first}});
    }
    if (s.area_rows)
        // TRANSLATORS: rows of the board from one number to another: "rows 3 to 5".
        return fill(tr("rows {first} to {last}"), {{"first", first}, {"last", last}});
    // TRANSLATORS: columns of the board from one number to another: "columns 3 to 5".
    return fill(tr("columns {first} to {last}"), {{"first", first}, {"last", last}});
}

// What the runs of the block and those crossing it add up to.
std::string area_sums(const Step& s) {
    const long lines = s.area_last - s.area_first + 1;
    const auto said = [&](const std::string& pattern) {
        return fill(pattern, {{"lines", lines_text(s)}, {"total", s.area_total}, {"crossing", s.area_cross}});
    };
    if (s.area_outside) {
        if (s.area_rows)
            return said(
                // TRANSLATORS: {lines} is "row 4" or "rows 4 to 5"; {crossing} what
                // the down runs through them add up to; {total} what the across
                // runs of those rows add up to.
                trn("the down runs through {lines} make {crossing} and the across runs of the row {total}",
                    "the down runs through {lines} make {crossing} and the across runs of the rows {total}",
                    lines));
        return said(
            // TRANSLATORS: {lines} is "column 4" or "columns 4 to 5"; {crossing}
            // what the across runs through them add up to; {total} what the down
            // runs of those columns add up to.
            trn("the across runs through {lines} make {crossing} and the down runs of the column {total}",
                "the across runs through {lines} make {crossing} and the down runs of the columns {total}",
                lines));
    }
    if (s.area_rows)
        return said(
            // TRANSLATORS: {lines} is "row 4" or "rows 4 to 5"; {total} what their
            // across runs add up to; {crossing} what the down runs wholly inside
            // those rows add up to.
            trn("the across runs of {lines} make {total} and the down runs wholly inside the row {crossing}",
                "the across runs of {lines} make {total} and the down runs wholly inside the rows {crossing}",
                lines));
    return said(
        // TRANSLATORS: {lines} is "column 4" or "columns 4 to 5"; {total} what
        // their down runs add up to; {crossing} what the across runs wholly inside
        // those columns add up to.
        trn("the down runs of {lines} make {total} and the across runs wholly inside the column {crossing}",
            "the down runs of {lines} make {total} and the across runs wholly inside the columns {crossing}",
            lines));
}

// Where the squares the sum is left for stand.
std::string area_where(const Step& s) {
    const long lines = s.area_last - s.area_first + 1;
    if (s.area_outside) {
        if (s.area_rows)
            // TRANSLATORS: where squares stand: outside the rows a hint is about.
            return trn("outside the row", "outside the rows", lines);
        // TRANSLATORS: where squares stand: outside the columns a hint is about.
        return trn("outside the column", "outside the columns", lines);
    }
    if (s.area_rows)
        // TRANSLATORS: where squares stand: on the down runs that go out of the
        // rows a hint is about.
        return trn("on down runs that leave the row", "on down runs that leave the rows", lines);
    // TRANSLATORS: where squares stand: on the across runs that go out of the
    // columns a hint is about.
    return trn("on across runs that leave the column", "on across runs that leave the columns", lines);
}

std::string area_sum(const Step& s) {
    const std::string sums = area_sums(s), where = area_where(s);
    const auto said = [&](const std::string& pattern) {
        std::string square;
        if (!s.squares.empty()) square = numora::position_text(s.squares.front()[0], s.squares.front()[1]);
        return fill(pattern, {{"sums", sums},
                              {"where", where},
                              {"rest", s.rest_sum},
                              {"total", s.rest_sum + s.area_placed},
                              {"placed", s.area_placed},
                              {"square", square}});
    };
    if (!s.area_placed) {
        if (s.squares.empty())
            // TRANSLATORS: {sums} is what runs add up to, "the across runs of
            // row 4 make 41 and the down runs wholly inside the row 34"; {rest}
            // the number left; {where} where this square stands, "outside the row".
            return said(tr("{sums}, which leaves {rest} for this square, {where}"));
        // TRANSLATORS: {sums} is what runs add up to, "the across runs of
        // row 4 make 41 and the down runs wholly inside the row 34"; {rest}
        // the number left; {square} the other square by column and row, "7
        // 9"; {where} where they stand, "outside the row".
        return said(tr("{sums}, which leaves {rest} for this square and {square}, {where}"));
    }
    if (s.squares.empty())
        return said(
            // TRANSLATORS: {sums} is what runs add up to, "the down runs
            // through rows 4 to 5 make 149 and the across runs of the rows 85";
            // {total} the number left for the squares {where}, "outside the
            // rows"; of it {placed} is already placed and {rest} left for this
            // square.
            tr("{sums}, which leaves {total} for the squares {where}: {placed} already placed and {rest} for "
               "this square"));
    return said(
        // TRANSLATORS: {sums} is what runs add up to, "the down runs
        // through rows 4 to 5 make 149 and the across runs of the rows 85";
        // {total} the number left for the squares {where}, "outside the
        // rows"; of it {placed} is already placed and {rest} left for this
        // square and {square}, the other square by column and row, "7 9".
        tr("{sums}, which leaves {total} for the squares {where}: {placed} already placed and {rest} for "
           "this square and {square}"));
}

std::string chain(const Step& s) {
    const RunPart& last = s.runs.back();
    if (s.values.empty()) {
        if (s.placed)
            return fill(
                // TRANSLATORS: {run} is a run such as "down 10 in 3"; {digit} the
                // one digit this square can hold for it.
                tr("{run} can only be made with {digit} here, by the digits its other squares can take"),
                {{"run", run_name(last.run)}, {"digit", s.placed}});
        // TRANSLATORS: {run} is a run such as "down 10 in 3"; {digits} the
        // digits this square cannot hold for it, "1 or 2".
        return fill(tr("{run} cannot be made with {digits} here, by the digits its other squares can take"),
                    {{"run", run_name(last.run)}, {"digits", either(s.removed)}});
    }
    std::vector<std::string> links;
    for (std::size_t i = 0; i < s.values.size(); ++i)
        // TRANSLATORS: {run} is a run such as "across 10 in 2"; {digit} the
        // digit it would need at {square}, a square by column and row, "3 5".
        links.push_back(fill(tr("{run} would need {digit} at {square}"),
                             {{"run", run_name(s.runs[i].run)},
                              {"digit", s.values[i]},
                              {"square", numora::position_text(s.squares[i][0], s.squares[i][1])}}));
    // TRANSLATORS: {digits} are what this square is supposed to be, "1 or 2";
    // {links} what follows, "across 10 in 2 would need 9 at 3 5, and down 4 in 2
    // would need 3 at 3 6"; {run} the run that then fails, "down 12 in 3".
    return fill(tr("if this square were {digits}, {links}. Then {run} could not be made"),
                {{"digits", either(s.removed)}, {"links", joined(links)}, {"run", run_name(last.run)}});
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
    const std::string why = reason(step);
    if (step.placed)
        // TRANSLATORS: a hint: {digit} is what this square must be; {why} the
        // reason, "down 4 in 2 is 1 and 3, and 3 is already in the across run".
        return fill(tr("Must be {digit}: {why}."), {{"digit", step.placed}, {"why", why}});
    if (say_left(step))
        // TRANSLATORS: a hint: {digits} are all this square can still be, "1
        // or 2"; {why} the reason, as for "Must be {digit}: {why}."
        return fill(tr("Only {digits}: {why}."), {{"digits", either(step.left)}, {"why", why}});
    // TRANSLATORS: a hint: {digits} are what this square cannot be, "1 or 2";
    // {why} the reason, as for "Must be {digit}: {why}."
    return fill(tr("Not {digits}: {why}."), {{"digits", either(step.removed)}, {"why", why}});
}

std::string explain_at(const Step& step) {
    const std::string square = numora::position_text(step.at[0], step.at[1]), why = reason(step);
    if (step.placed)
        // TRANSLATORS: a hint about {square}, by column and row, "3 4"; {digit}
        // is what it must be; {why} the reason.
        return fill(tr("{square} must be {digit}: {why}."),
                    {{"square", square}, {"digit", step.placed}, {"why", why}});
    if (say_left(step))
        // TRANSLATORS: a hint about {square}, by column and row, "3 4"; {digits}
        // are all it can still be, "1 or 2"; {why} the reason.
        return fill(tr("{square} can only be {digits}: {why}."),
                    {{"square", square}, {"digits", either(step.left)}, {"why", why}});
    // TRANSLATORS: a hint about {square}, by column and row, "3 4"; {digits}
    // are what it cannot be, "1 or 2"; {why} the reason.
    return fill(tr("{square} cannot be {digits}: {why}."),
                {{"square", square}, {"digits", either(step.removed)}, {"why", why}});
}

}  // namespace board
