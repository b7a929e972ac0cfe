// SPDX-License-Identifier: GPL-3.0-or-later
// The reasons of the steps up to hard, in the words the player hears; the
// expert ones are in hint_expert_words.cpp, how they are said in hint_parts.cpp.
#include "board/hint_words.hpp"

#include <algorithm>
#include <bit>
#include <vector>

#include "board/hint_phrases.hpp"
#include "board/list_words.hpp"
#include "board/solve_words.hpp"
#include "lang/tr.hpp"

namespace board {

namespace phrases {

using numora::DigitSet;

namespace {

std::vector<int> digits_of(DigitSet s) {
    std::vector<int> v;
    for (int d = 1; d <= 9; ++d)
        if (s & (1u << (d - 1))) v.push_back(d);
    return v;
}

std::vector<std::string> digit_words(DigitSet s) {
    std::vector<std::string> v;
    for (int d : digits_of(s)) v.push_back(std::to_string(d));
    return v;
}

}  // namespace

int count(DigitSet s) {
    return std::popcount(static_cast<unsigned>(s & 0x1ff));
}

std::string sentence(const std::string& clause) {
    std::string s = clause;
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s + ".";
}

std::string either(DigitSet s) {
    // TRANSLATORS: joins a list, e.g. "1, 2" and "3" into "1, 2, 3"; {rest}
    // is the list so far, {next} the item after it.
    return join(digit_words(s), trc("list separator", "{rest}, {next}"),
                // TRANSLATORS: the last join of a list of alternatives: "1, 2" and
                // "3" into "1, 2 or 3", or "1 and 7" and "2 and 6" into "1 and 7
                // or 2 and 6".
                trc("list of alternatives, last two", "{rest} or {last}"));
}

std::string together(DigitSet s) {
    // TRANSLATORS: the digits of one combination, said one after the
    // other: "1" and "2" into "1 2", the first step of "1 2 and 6".
    return join(digit_words(s), trc("digits of one combination, between", "{rest} {next}"),
                // TRANSLATORS: the last join of the digits of one combination:
                // "1 2" and "6" into "1 2 and 6".
                trc("digits of one combination, last two", "{rest} and {last}"));
}

std::string plain(DigitSet s) {
    return digits_text(s);
}

std::string run_name(const numora::RunId& r) {
    return run_words(r.across, r.sum, r.length);
}

std::string square(numora::Pos p) {
    return numora::position_text(p[0], p[1]);
}

std::string listed(const std::vector<std::string>& items) {
    return join(items, trc("list separator", "{rest}, {next}"),
                // TRANSLATORS: the last join of a list: "3 4, 5 6" and "7 8" into
                // "3 4, 5 6 and 7 8".
                trc("list, last two", "{rest} and {last}"));
}

std::string squares_text(const std::vector<numora::Pos>& squares) {
    std::vector<std::string> v;
    for (const numora::Pos& p : squares) v.push_back(square(p));
    return listed(v);
}

std::string joined(const std::vector<std::string>& clauses) {
    // TRANSLATORS: joins the reasons of a hint, each a clause such as
    // "down 4 in 2 is 1 and 3": {rest} the reasons so far, {next} the next.
    return join(clauses, trc("list of reasons, between", "{rest}, {next}"),
                // TRANSLATORS: the last join of the reasons of a hint: "A, B"
                // and "C" into "A, B, and C".
                trc("list of reasons, last two", "{rest}, and {last}"));
}

}  // namespace phrases

namespace {

using numora::DigitSet;
using numora::RunId;
using numora::RunPart;
using numora::Step;
using numora::Technique;
using namespace phrases;

// "1 and 3", "1 and 7, 2 and 6 or 3 and 5".
std::string combinations(const std::vector<DigitSet>& sets) {
    std::vector<std::string> v;
    for (DigitSet s : sets) v.push_back(together(s));
    return join(v, trc("list separator", "{rest}, {next}"),
                trc("list of alternatives, last two", "{rest} or {last}"));
}

int sum_of(DigitSet s) {
    int t = 0;
    for (int d = 1; d <= 9; ++d)
        if (s & (1u << (d - 1))) t += d;
    return t;
}

// What a run's combinations say about `out`, the digits to account for: the
// usual words first, then shorter ones for a hint that would not fit.
std::vector<std::string> combinations_clause(const RunPart& p, DigitSet out) {
    const std::string run = run_name(p.run);
    std::vector<std::string> forms;
    const DigitSet allowed = union_of(p.combos) & ~p.used;
    if (p.used) {
        std::vector<DigitSet> rest;
        for (DigitSet s : p.combos) rest.push_back(static_cast<DigitSet>(s & ~p.used));
        const std::string used = together(p.used);
        const int sum = p.run.sum - sum_of(p.used), length = p.run.length - count(p.used);
        if (p.run.length - count(p.used) == 1 && rest.size() == 1)
            // TRANSLATORS: {run} is a run such as "across 10 in 3"; {used} the
            // digits placed in it, "1 and 3"; {left} the one digit left, "6".
            forms.push_back(fill(tr("{run} already has {used}, leaving {left}"),
                                 {{"run", run}, {"used", used}, {"left", together(rest[0])}}));
        else if (rest.size() <= 3)
            // TRANSLATORS: {run} is a run such as "across 20 in 4"; {used} the
            // digits placed in it, "1 and 3"; {sum} in {length} what is left to
            // make, "16 in 2"; {combinations} the ways left, "7 and 9".
            forms.push_back(
                fill(trn("{run} already has {used}, leaving {sum} in {length}: {combinations}",
                         "{run} already has {used}, leaving {sum} in {length}: {combinations}", length),
                     {{"run", run},
                      {"used", used},
                      {"sum", sum},
                      {"length", length},
                      {"combinations", combinations(rest)}}));
        forms.push_back(fill(
            // TRANSLATORS: {run} is a run such as "across 20 in 4"; {used} the
            // digits placed in it, "1 and 3"; {sum} in {length} what is left to
            // make, "16 in 2"; {digits} the digits ruled out, "1, 2 or 3".
            trn("{run} already has {used}, leaving {sum} in {length}, without {digits}",
                "{run} already has {used}, leaving {sum} in {length}, without {digits}", length),
            {{"run", run}, {"used", used}, {"sum", sum}, {"length", length}, {"digits", either(out)}}));
        // TRANSLATORS: {run} is a run such as "across 20 in 4"; {used} the
        // digits placed in it, "1 and 3"; {sum} in {length} what is left to
        // make, "16 in 2", which tells the listener the rest.
        forms.push_back(fill(trn("{run} already has {used}, leaving {sum} in {length}",
                                 "{run} already has {used}, leaving {sum} in {length}", length),
                             {{"run", run}, {"used", used}, {"sum", sum}, {"length", length}}));
    } else {
        const DigitSet u = union_of(p.combos);
        const int top = std::bit_width(static_cast<unsigned>(u)),
                  low = std::countr_zero(static_cast<unsigned>(u)) + 1;
        if (p.combos.size() == 1)
            // TRANSLATORS: {run} is a run such as "down 4 in 2"; {digits} its one
            // combination, "1 and 3".
            forms.push_back(fill(tr("{run} is {digits}"), {{"run", run}, {"digits", together(p.combos[0])}}));
        else if (u == (1u << top) - 1)
            // TRANSLATORS: {run} is a run such as "down 6 in 3"; {digit} the
            // highest digit it leaves for this square.
            forms.push_back(fill(tr("{run} leaves at most {digit} here"), {{"run", run}, {"digit", top}}));
        else if (u == (0x1ffu & ~((1u << (low - 1)) - 1)))
            // TRANSLATORS: {run} is a run such as "down 23 in 3"; {digit} the
            // lowest digit it needs in this square.
            forms.push_back(fill(tr("{run} needs at least {digit} here"), {{"run", run}, {"digit", low}}));
        else if (p.combos.size() <= 3)
            // TRANSLATORS: {run} is a run such as "down 8 in 2"; {combinations} the
            // ways to make it, "1 and 7, 2 and 6 or 3 and 5".
            forms.push_back(fill(tr("{run} is {combinations}"),
                                 {{"run", run}, {"combinations", combinations(p.combos)}}));
        // TRANSLATORS: {run} is a run such as "down 20 in 4"; {digits} the digits
        // ruled out, "1 or 2".
        forms.push_back(
            fill(tr("no combination of {run} has {digits}"), {{"run", run}, {"digits", either(out)}}));
    }
    // TRANSLATORS: {run} is a run such as "down 20 in 4"; {digits} the only
    // digits its combinations leave for this square, "1, 2 or 3".
    forms.push_back(fill(tr("{run} leaves only {digits} here"), {{"run", run}, {"digits", either(allowed)}}));
    return forms;
}

// The reason's clauses in the usual words, and each in its fewest words.
void run_combinations(const Step& s, std::vector<std::string>& usual, std::vector<std::string>& shortest) {
    DigitSet covered = 0;
    for (const RunPart& p : s.runs) {
        const DigitSet allowed = union_of(p.combos) & ~p.used;
        const DigitSet out = s.removed & ~allowed & ~covered;
        if (!out) continue;
        covered |= out;
        if (!(out & ~p.used)) {
            const long n = count(out);
            const std::string digits = together(out);
            std::string clause;
            if (p.run.across)
                clause = fill(
                    // TRANSLATORS: {digits} are digits already placed in the across
                    // run through this square: "1", "1 and 3".
                    trn("{digits} is already in the across run", "{digits} are already in the across run", n),
                    {{"digits", digits}});
            else
                clause = fill(
                    // TRANSLATORS: {digits} are digits already placed in the down
                    // run through this square: "1", "1 and 3".
                    trn("{digits} is already in the down run", "{digits} are already in the down run", n),
                    {{"digits", digits}});
            usual.push_back(clause);
            shortest.push_back(clause);
        } else {
            const std::vector<std::string> forms = combinations_clause(p, out);
            usual.push_back(forms.front());
            shortest.push_back(*std::min_element(
                forms.begin(), forms.end(),
                [](const auto& a, const auto& b) { return word_count(a) < word_count(b); }));
        }
    }
}

// The open squares of the run other than this one: one, or more together.
std::string remaining_sum(const Step& s) {
    const RunPart& p = s.runs.front();
    const long others = s.rest_length - 1;
    const int most = s.rest_sum - s.others_low, least = s.rest_sum - s.others_high;
    // Digits run 1 to 9, bits 0 to 8: a bound past them rules out all or
    // none, and is never a shift past the width of the set.
    const bool too_big = most < 9 && (most < 0 || (s.removed >> most) != 0);
    const bool too_small = least > 1 && (s.removed & ((1u << (std::min(least, 10) - 1)) - 1)) != 0;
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

std::vector<std::string> crossing_combinations(const Step& s) {
    const RunPart& p = s.runs.front();
    const std::string run = run_name(p.run), digits = either(s.digits);
    std::vector<std::string> forms;
    if (p.combos.size() <= 3)
        // TRANSLATORS: {run} is a run such as "down 10 in 3"; {digits} the
        // digits none of its open squares can take, "1 or 2"; {combinations}
        // the ways left to make it, "1 and 9 or 3 and 7".
        forms.push_back(fill(tr("no open square of {run} can take {digits}, so it is {combinations}"),
                             {{"run", run}, {"digits", digits}, {"combinations", combinations(p.combos)}}));
    else
        forms.push_back(fill(
            // TRANSLATORS: {run} is a run such as "down 20 in 4"; {digits} the digits
            // none of its open squares can take, "1 or 2"; {removed} the digits this
            // square cannot be, "3 or 4".
            tr("no open square of {run} can take {digits}, so none of its combinations left has {removed}"),
            {{"run", run}, {"digits", digits}, {"removed", either(s.removed)}}));
    // TRANSLATORS: {run} is a run such as "down 20 in 4"; {digits} the digits
    // none of its open squares can take, "1 or 2", which tells the listener
    // the rest.
    forms.push_back(
        fill(tr("no open square of {run} can take {digits}"), {{"run", run}, {"digits", digits}}));
    return forms;
}

// Naming the squares last, in a sentence of their own, when the hint would
// not fit otherwise.
std::string they_are(const Step& s) {
    // TRANSLATORS: the squares a hint spoke of, by column and row, "3 4, 3 5
    // and 3 7".
    return fill(tr("They are {squares}."), {{"squares", squares_text(s.squares)}});
}

Reason subset(const Step& s) {
    const auto said = [&](const std::string& pattern) {
        return fill(pattern, {{"squares", squares_text(s.squares)},
                              {"count", static_cast<long>(s.squares.size())},
                              {"run", run_name(s.runs.front().run)},
                              {"digits", together(s.digits)}});
    };
    Reason r;
    // TRANSLATORS: {squares} are squares by column and row, "3 4 and 3 5";
    // {run} the run they are in, "down 10 in 4"; {digits} the digits they hold
    // between them, "1 and 2".
    r.forms = {said(tr("{squares} of {run} hold {digits} between them"))};
    // TRANSLATORS: {count} squares of {run}, a run such as "down 10 in 4",
    // hold {digits}, "1 and 2", between them; they are named after it.
    r.briefs = {{said(trn("{count} square of {run} holds {digits}",
                          "{count} squares of {run} hold {digits} between them",
                          static_cast<long>(s.squares.size()))),
                 {}}};
    // TRANSLATORS: ends the first part of a hint: H, pressed again, names
    // the squares it spoke of. H is the key: keep it.
    r.again = tr("H again for the squares.");
    r.more = {they_are(s)};
    r.sentences = {sentence(r.forms.front())};
    return r;
}

Reason hidden_subset(const Step& s) {
    const auto said = [&](const std::string& pattern) {
        return fill(pattern, {{"run", run_name(s.runs.front().run)},
                              {"digits", together(s.digits)},
                              {"count", static_cast<long>(s.squares.size())},
                              {"squares", squares_text(s.squares)}});
    };
    Reason r;
    // TRANSLATORS: {run} is a run such as "across 30 in 4"; {digits} digits
    // every way of making it has, "8 and 9"; {squares} the only squares of it
    // that can take them, by column and row, "3 4 and 5 4".
    r.forms = {said(tr("{run} needs {digits}, and only {squares} can take them"))};
    // TRANSLATORS: as "{run} needs {digits}, and only {squares} can take
    // them", with how many squares, {count}, instead of which: they are named
    // after it.
    r.briefs = {{said(trn("{run} needs {digits}, and only {count} of its squares can take them",
                          "{run} needs {digits}, and only {count} of its squares can take them",
                          static_cast<long>(s.squares.size()))),
                 {}}};
    r.again = tr("H again for the squares.");
    r.more = {they_are(s)};
    r.sentences = {sentence(r.forms.front())};
    return r;
}

}  // namespace

namespace phrases {

namespace {

// A reason said in one go.
Reason plain_reason(std::vector<std::string> forms) {
    Reason r;
    r.sentences = {sentence(forms.back())};
    r.forms = std::move(forms);
    return r;
}

}  // namespace

Reason reason(const numora::Step& s) {
    switch (s.technique) {
        case Technique::run_combinations: {
            std::vector<std::string> usual, shortest;
            run_combinations(s, usual, shortest);
            Reason r = plain_reason({joined(usual), joined(shortest)});
            r.sentences.clear();
            for (const std::string& clause : shortest) r.sentences.push_back(sentence(clause));
            return r;
        }
        case Technique::remaining_sum:
            return plain_reason({remaining_sum(s)});
        case Technique::only_square:
            return plain_reason({only_square(s)});
        case Technique::pair_sum:
            return plain_reason({pair_sum(s)});
        case Technique::crossing_combinations:
            return plain_reason(crossing_combinations(s));
        case Technique::subset:
            return subset(s);
        case Technique::hidden_subset:
            return hidden_subset(s);
        case Technique::area_sum:
            return phrases::area_sum(s);
        case Technique::chain:
        case Technique::long_chain:
            return phrases::chain(s);
    }
    return {};
}

}  // namespace phrases

}  // namespace board
