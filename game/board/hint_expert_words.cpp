// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the expert steps, area sums and chains: the gist first, and
// what a player needs to check it, the runs' sums or each link of a chain,
// for H pressed again when it does not fit in one go.
#include <string>
#include <vector>

#include "board/hint_phrases.hpp"
#include "lang/tr.hpp"

namespace board::phrases {

namespace {

using numora::DigitSet;
using numora::Step;

// "rows 3 to 5", "column 2": the block an area sum is about.
std::string lines_text(const Step& s) {
    const int first = s.area_first + 1, last = s.area_last + 1;
    if (first == last) {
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

// "16, 24 and 5": the sums of runs, as a player adds them.
std::string sums_of(const std::vector<numora::RunId>& runs, int& total) {
    std::vector<std::string> v;
    total = 0;
    for (const numora::RunId& r : runs) {
        v.push_back(std::to_string(r.sum));
        total += r.sum;
    }
    return listed(v);
}

// "Across runs of rows 4 to 5: 16, 24 and 5, 45 in all.": the runs named by
// `label`, their sums and what they add up to.
std::string runs_sentence(const std::string& label, const std::vector<numora::RunId>& runs, int& total) {
    const std::string sums = sums_of(runs, total);
    if (runs.empty())
        // TRANSLATORS: {label} names runs, "Down runs wholly in rows 4 to 5",
        // and there is none.
        return fill(tr("{label}: none."), {{"label", label}});
    if (runs.size() == 1)
        // TRANSLATORS: {label} names runs, "Down runs wholly in rows 4 to 5",
        // and there is one, of sum {sum}.
        return fill(tr("{label}: only {sum}."), {{"label", label}, {"sum", total}});
    // TRANSLATORS: {label} names runs, "Across runs of rows 4 to 5"; {sums}
    // are their sums, "16, 24 and 5"; {total} what they add up to.
    return fill(tr("{label}: {sums}, {total} in all."), {{"label", label}, {"sums", sums}, {"total", total}});
}

// The runs of the block and those the other way: a sentence each, then the
// difference they leave.
std::vector<std::string> area_detail(const Step& s, const std::string& lines) {
    const long count_lines = s.area_last - s.area_first + 1;
    const auto label = [&](const std::string& pattern) { return fill(pattern, {{"lines", lines}}); };
    int own = 0, cross = 0;
    const std::string own_said =
        runs_sentence(s.area_rows
                          // TRANSLATORS: names the across runs on a block of rows:
                          // {lines} is "row 4" or "rows 4 to 5"; the form follows how many.
                          ? label(trn("Across runs of {lines}", "Across runs of {lines}", count_lines))
                          // TRANSLATORS: names the down runs in a block of columns:
                          // {lines} is "column 4" or "columns 4 to 5"; the form follows how many.
                          : label(trn("Down runs of {lines}", "Down runs of {lines}", count_lines)),
                      s.area_own, own);
    std::string cross_label;
    if (s.area_outside)
        cross_label =
            s.area_rows
                // TRANSLATORS: names the down runs that cross a block of
                // rows: {lines} is "row 4" or "rows 4 to 5"; the form follows how many.
                ? label(trn("Down runs through {lines}", "Down runs through {lines}", count_lines))
                // TRANSLATORS: names the across runs that cross a block
                // of columns: {lines} is "column 4" or "columns 4 to 5"; the form follows how many.
                : label(trn("Across runs through {lines}", "Across runs through {lines}", count_lines));
    else
        cross_label =
            s.area_rows
                // TRANSLATORS: names the down runs that lie wholly in a
                // block of rows: {lines} is "row 4" or "rows 4 to 5"; the form follows how many.
                ? label(trn("Down runs wholly in {lines}", "Down runs wholly in {lines}", count_lines))
                // TRANSLATORS: names the across runs that lie wholly in
                // a block of columns: {lines} is "column 4" or "columns 4 to 5"; the form follows how many.
                : label(trn("Across runs wholly in {lines}", "Across runs wholly in {lines}", count_lines));
    const std::string cross_said = runs_sentence(cross_label, s.area_crossing, cross);
    std::vector<std::string> out;
    if (s.area_outside)
        out = {cross_said, own_said};
    else
        out = {own_said, cross_said};
    const int big = s.area_outside ? cross : own, small = s.area_outside ? own : cross;
    // TRANSLATORS: the last step of an area sum: {big} less {small} leaves
    // {rest}, "149 less 85 leaves 64".
    out.push_back(fill(tr("{big} less {small} leaves {rest}."),
                       {{"big", big}, {"small", small}, {"rest", big - small}}));
    return out;
}

}  // namespace

std::string area_name(const Step& s) {
    // TRANSLATORS: what an area sum is about, for Shift+H: {lines} is "rows 4
    // to 5" or "column 6"; the form follows how many rows or columns.
    return fill(trn("the area of {lines}", "the area of {lines}", s.area_last - s.area_first + 1L),
                {{"lines", lines_text(s)}});
}

Reason area_sum(const Step& s) {
    const std::string lines = lines_text(s);
    const long count_lines = s.area_last - s.area_first + 1;
    std::string squares;
    if (s.area_outside)
        // TRANSLATORS: the squares outside a block of rows or columns on the
        // runs that cross it; {lines} is "rows 4 to 5" or "column 6"; the
        // form follows how many rows or columns.
        squares = fill(
            trn("the squares sticking out of {lines}", "the squares sticking out of {lines}", count_lines),
            {{"lines", lines}});
    else if (s.area_rows)
        squares = fill(
            // TRANSLATORS: the squares of a block of rows on down runs that go
            // on out of it; {lines} is "row 4" or "rows 4 to 5".
            trn("the squares of {lines} on down runs leaving it",
                "the squares of {lines} on down runs leaving them", count_lines),
            {{"lines", lines}});
    else
        squares = fill(
            // TRANSLATORS: the squares of a block of columns on across runs that
            // go on out of it; {lines} is "column 4" or "columns 4 to 5".
            trn("the squares of {lines} on across runs leaving it",
                "the squares of {lines} on across runs leaving them", count_lines),
            {{"lines", lines}});
    const auto said = [&](const std::string& pattern) {
        return fill(pattern, {{"squares", squares},
                              {"total", s.rest_sum + s.area_placed},
                              {"placed", s.area_placed},
                              {"rest", s.rest_sum},
                              {"square", s.squares.empty() ? std::string() : square(s.squares.front())}});
    };
    std::string brief;
    if (s.squares.empty())
        brief = s.area_placed
                    // TRANSLATORS: {squares} are squares such as "the squares
                    // sticking out of rows 4 to 5"; they add up to {total}, of
                    // which {placed} is in digits already placed and {rest} is
                    // this square's.
                    ? said(tr("{squares} make {total}: {placed} placed and {rest} here"))
                    // TRANSLATORS: {squares} are squares such as "the squares
                    // sticking out of rows 4 to 5"; only this square is open
                    // among them, and they add up to {total}.
                    : said(tr("{squares} make {total}, all of it here"));
    else
        brief = s.area_placed
                    // TRANSLATORS: as "{squares} make {total}: {placed} placed and
                    // {rest} here", with {rest} for this square and {square},
                    // another by column and row, "7 9".
                    ? said(tr("{squares} make {total}: {placed} placed and {rest} here and at {square}"))
                    // TRANSLATORS: {squares} are squares such as "the squares
                    // sticking out of column 6"; this one and {square}, by column
                    // and row, "7 9", are the open ones, and they make {total}.
                    : said(tr("{squares} make {total}, here and at {square}"));
    Reason r;
    r.more = area_detail(s, lines);
    // Said whole when it fits: the sums in sentences after the gist, the last
    // one's full stop the hint's own.
    std::string whole = brief;
    for (const std::string& sentence : r.more) whole += ". " + sentence.substr(0, sentence.size() - 1);
    r.forms = {whole};
    // TRANSLATORS: the gist of an area sum's hint, its sums to follow on H:
    // {lines} is "rows 4 to 5" or "column 6"; the form follows how many rows
    // or columns.
    const std::string terse =
        fill(trn("by an area sum on {lines}", "by an area sum on {lines}", count_lines), {{"lines", lines}});
    r.briefs = {{brief, {}}, {terse, {sentence(brief)}}};
    // TRANSLATORS: ends the first part of an area sum's hint: H, pressed
    // again, lists the runs and their sums. H is the key: keep it.
    r.again = tr("H again for the sums.");
    r.sentences = {sentence(brief)};
    return r;
}

Reason chain(const Step& s) {
    const numora::RunPart& last = s.runs.back();
    std::vector<std::string> takes;
    for (DigitSet t : s.takes) takes.push_back(plain(t));
    const std::string takes_text = listed(takes), run = run_name(last.run);
    Reason r;
    if (s.values.empty()) {
        const auto said = [&](const std::string& pattern) {
            return fill(
                pattern,
                {{"run", run}, {"digit", s.placed}, {"digits", either(s.removed)}, {"takes", takes_text}});
        };
        std::string brief;
        if (s.placed) {
            // TRANSLATORS: {run} is a run such as "down 10 in 3"; {digit} the one
            // digit this square can hold for it; {takes} what each of the run's
            // other squares can take, "8 9, 5 7 9 and 3 5".
            r.forms = {said(tr("{run} can only be made with {digit} here: its other squares take {takes}"))};
            // TRANSLATORS: as "{run} can only be made with {digit} here: its other
            // squares take {takes}", what they take said after it.
            brief = said(tr("{run} can only be made with {digit} here"));
        } else {
            // TRANSLATORS: {run} is a run such as "across 27 in 4"; {digits} the
            // digits this square cannot hold for it, "4"; {takes} what each of the
            // run's other squares can take, "8 9, 5 7 9 and 3 5".
            r.forms = {said(tr("{run} cannot be made with {digits} here: its other squares take {takes}"))};
            // TRANSLATORS: as "{run} cannot be made with {digits} here: its other
            // squares take {takes}", what they take said after it.
            brief = said(tr("{run} cannot be made with {digits} here"));
        }
        r.briefs = {{brief, {}}};
        // TRANSLATORS: ends the first part of a hint: H, pressed again, says
        // what the run's other squares take. H is the key: keep it.
        r.again = tr("H again for its other squares.");
        // TRANSLATORS: {run} is a run such as "across 27 in 4"; {takes} what
        // each of its other squares can take, "8 9, 5 7 9 and 3 5".
        r.more = {
            fill(tr("The other squares of {run} take {takes}."), {{"run", run}, {"takes", takes_text}})};
        r.sentences = {sentence(brief)};
        return r;
    }
    std::vector<std::string> links;
    for (std::size_t i = 0; i < s.values.size(); ++i) {
        const std::string at = square(s.squares[i]), by = run_name(s.runs[i].run);
        if (count(s.values[i]) == 1)
            // TRANSLATORS: {run} is a run such as "across 10 in 2"; {digit} the
            // digit it would need at {square}, a square by column and row, "3 5".
            links.push_back(fill(tr("{run} would need {digit} at {square}"),
                                 {{"run", by}, {"digit", plain(s.values[i])}, {"square", at}}));
        else
            // TRANSLATORS: {run} is a run such as "across 10 in 3"; it would
            // leave {square}, by column and row, "3 5", only {digits}, "1 or 2".
            links.push_back(fill(tr("{run} would leave {square} only {digits}"),
                                 {{"run", by}, {"square", at}, {"digits", either(s.values[i])}}));
    }
    // Whether the square supposed is one of the failing run's.
    const numora::RunId& f = last.run;
    const bool on_it = f.across
                           ? s.at[1] == f.clue[1] && s.at[0] > f.clue[0] && s.at[0] <= f.clue[0] + f.length
                           : s.at[0] == f.clue[0] && s.at[1] > f.clue[1] && s.at[1] <= f.clue[1] + f.length;
    const std::string fails = on_it
                                  // TRANSLATORS: what each of the other squares of a run would take
                                  // under a supposition: {takes} is "8 9, 5 and 3 5".
                                  ? fill(tr("its other squares would take {takes}"), {{"takes", takes_text}})
                                  // TRANSLATORS: what each square of a run would take under a
                                  // supposition: {takes} is "8 9, 5 and 3 5".
                                  : fill(tr("its squares would take {takes}"), {{"takes", takes_text}});
    // TRANSLATORS: {digits} are what this square is supposed to be, "1 or 2";
    // {links} what follows, "across 10 in 2 would need 9 at 3 5, and down 4 in 2
    // would need 3 at 3 6"; {run} the run that then fails, "down 12 in 3";
    // {fails} what its squares would take, "its squares would take 1 2 and 4".
    r.forms = {
        fill(tr("if this square were {digits}, {links}. Then {run} could not be made: {fails}"),
             {{"digits", either(s.removed)}, {"links", joined(links)}, {"run", run}, {"fails", fails}})};
    const std::string brief = fill(
        // TRANSLATORS: {run} is the run that fails, "down 12 in 3", with
        // {digits}, "5", supposed in this square; {count} how many links the
        // chain that gets there has.
        trn("{run} could not be made with {digits} here, by a chain of {count} link",
            "{run} could not be made with {digits} here, by a chain of {count} links",
            static_cast<long>(links.size())),
        {{"digits", either(s.removed)}, {"run", run}, {"count", static_cast<long>(links.size())}});
    r.briefs = {{brief, {}}};
    r.sentences = {sentence(brief)};
    // TRANSLATORS: ends the first part of a chain's hint: H, pressed again,
    // goes through the chain. H is the key: keep it.
    r.again = tr("H again for the chain.");
    for (std::size_t i = 0; i < links.size(); ++i)
        r.more.push_back(
            i == 0
                // TRANSLATORS: the first link of a chain: if {square}, by
                // column and row, were {digits}, {link}, "across 10 in
                // 2 would need 9 at 3 5".
                ? fill(tr("If {square} were {digits}, {link}."),
                       {{"square", square(s.at)}, {"digits", either(s.removed)}, {"link", links[i]}})
                // TRANSLATORS: a next link of a chain: {link} is "down 4
                // in 2 would need 3 at 3 6".
                : fill(tr("Then {link}."), {{"link", links[i]}}));
    // TRANSLATORS: the end of a chain: {run} is the run that fails, "down 12
    // in 3"; {fails} what its squares would take, "its squares would take 1 2
    // and 4".
    r.more.push_back(fill(tr("Then {run} could not be made: {fails}."), {{"run", run}, {"fails", fails}}));
    return r;
}

}  // namespace board::phrases
