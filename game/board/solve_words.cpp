// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/solve_words.hpp"

#include <bit>

#include "board/list_words.hpp"
#include "lang/tr.hpp"

namespace board {

namespace {

using numora::Dir;
using numora::DigitSet;

std::string run_name(const numora::RunRef& r) {
    return run_heading(r.dir == Dir::across, r.sum, static_cast<long>(r.cells.size()));
}

// "9", "8 and 9", "7, 8 and 9".
std::string and_list(DigitSet set) {
    std::vector<std::string> d;
    for (int i = 1; i <= 9; ++i)
        if (set & (1u << (i - 1))) d.push_back(std::to_string(i));
    // TRANSLATORS: joins a list, e.g. "1, 2" and "3" into "1, 2, 3"; {rest}
    // is the list so far, {next} the item after it.
    return join(d, trc("list separator", "{rest}, {next}"),
                // TRANSLATORS: the last join of a list: "7, 8" and "9" into
                // "7, 8 and 9".
                trc("list, last two", "{rest} and {last}"));
}

// One run's combinations given what is placed in it.
std::string run_combinations_text(const numora::Board& b, const numora::RunRef& r) {
    const std::vector<DigitSet> sets = numora::run_combinations(b, r);
    const std::string run = run_name(r);
    if (sets.empty())
        // TRANSLATORS: {run} is a run such as "Across 23 in 3" that no
        // combination of digits can make.
        return fill(tr("{run}: none fits."), {{"run", run}});
    // More than four is too many to hold in one's head: the count, and what
    // they all share, which is what a solver reasons with.
    if (sets.size() > 4) {
        DigitSet common = numora::DigitSet(0x1ff);
        for (DigitSet set : sets) common &= set;
        return many_combinations_text(run, static_cast<long>(sets.size()), common);
    }
    std::vector<std::string> each;
    for (DigitSet set : sets) each.push_back(digits_text(set));
    // TRANSLATORS: joins the combinations of a run, each its digits such as
    // "6 8 9": "6 8 9" and "7 8 9" into "6 8 9, or 7 8 9".
    const std::string either = trc("list of combinations", "{rest}, or {next}");
    // TRANSLATORS: {run} is a run such as "Across 23 in 3"; {combinations} the
    // ways to make it, "6 8 9, or 7 8 9".
    return fill(tr("{run}: {combinations}."), {{"run", run}, {"combinations", join(each, either, either)}});
}

}  // namespace

std::string run_heading(bool across, long sum, long length) {
    if (across)
        // TRANSLATORS: a run of squares going across, named by its sum and its
        // number of squares, at the start of a sentence: "Across 23 in 3".
        // Say it as your players would ("23 in 3 squares"); the form follows
        // {length}.
        return fill(trn("Across {sum} in {length}", "Across {sum} in {length}", length),
                    {{"sum", sum}, {"length", length}});
    // TRANSLATORS: a run of squares going down, named by its sum and its
    // number of squares, at the start of a sentence: "Down 16 in 2". Say it
    // as your players would ("16 in 2 squares"); the form follows {length}.
    return fill(trn("Down {sum} in {length}", "Down {sum} in {length}", length),
                {{"sum", sum}, {"length", length}});
}

std::string many_combinations_text(const std::string& run, long count, DigitSet common) {
    if (common)
        return fill(
            // TRANSLATORS: {run} is a run such as "Across 30 in 5"; {count} how
            // many combinations make it, always more than four; {digits} the
            // digits all of them have, "8 and 9".
            trn("{run}: {count} combination, all with {digits}.",
                "{run}: {count} combinations, all with {digits}.", count),
            {{"run", run}, {"count", count}, {"digits", and_list(common)}});
    // TRANSLATORS: {run} is a run such as "Across 30 in 5"; {count} how
    // many combinations make it, always more than four.
    return fill(trn("{run}: {count} combination.", "{run}: {count} combinations.", count),
                {{"run", run}, {"count", count}});
}

std::string run_state_text(long sum, long placed_sum, long empty) {
    if (empty == 0) {
        if (placed_sum == sum)
            // TRANSLATORS: a run is full and its digits make its sum.
            return tr("Adds up.");
        // TRANSLATORS: a run is full and its digits make {sum}, not its own sum.
        return fill(tr("Adds up to {sum}."), {{"sum", placed_sum}});
    }
    if (placed_sum <= sum)
        // TRANSLATORS: {sum} is what a run still needs, in {length} empty
        // squares: "14 left in 2". Say it as your players would ("14 left in
        // 2 squares"); the form follows {length}.
        return fill(trn("{sum} left in {length}.", "{sum} left in {length}.", empty),
                    {{"sum", sum - placed_sum}, {"length", empty}});
    // TRANSLATORS: {over} is how much a run's digits go past its sum; {count}
    // how many of its squares are empty.
    return fill(trn("{over} over, {count} square empty.", "{over} over, {count} squares empty.", empty),
                {{"over", placed_sum - sum}, {"count", empty}});
}

std::string repeat_text(numora::Number digit, long times) {
    switch (times) {
        case 2:
            // TRANSLATORS: {digit} stands twice in a run.
            return fill(tr("{digit} twice."), {{"digit", digit}});
        case 3:
            // TRANSLATORS: {digit} stands three times in a run.
            return fill(tr("{digit} three times."), {{"digit", digit}});
        default:
            // TRANSLATORS: {digit} stands {times} times in a run, four or more.
            return fill(trn("{digit} {times} time.", "{digit} {times} times.", times),
                        {{"digit", digit}, {"times", times}});
    }
}

std::string run_words(bool across, long sum, long length) {
    if (across)
        // TRANSLATORS: a run of squares going across, named by its sum and its
        // number of squares: "across 10 in 2". It stands in a list after a
        // square ("2 2, entry square: 0, across 16 in 2, down 24 in 3") and
        // within the hints' sentences ("no combination of across 10 in 2 has
        // 5"). Say it as your players would ("10 in 2 squares"); the form
        // follows {length}. Where your language needs an article, give it
        // either here or in every sentence that holds {run} ("el {run}",
        // "del {run}"), the same way throughout.
        return fill(trn("across {sum} in {length}", "across {sum} in {length}", length),
                    {{"sum", sum}, {"length", length}});
    // TRANSLATORS: a run of squares going down, named by its sum and its
    // number of squares: "down 10 in 2"; as above.
    return fill(trn("down {sum} in {length}", "down {sum} in {length}", length),
                {{"sum", sum}, {"length", length}});
}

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
    if (!r) return d == Dir::across ? tr("No across run here.") : tr("No down run here.");
    std::vector<std::string> squares;
    for (const numora::Pos& c : r->cells) {
        const numora::Number v = numora::number_at(b, c);
        // TRANSLATORS: what an empty square holds, said alone.
        squares.push_back(v == 0 ? trc("a square's content", "empty") : std::to_string(v));
    }
    const std::string sep = trc("list separator", "{rest}, {next}");
    std::string s =
        // TRANSLATORS: {run} is a run such as "Across 23 in 3"; {squares} what its
        // squares hold in turn, "9, empty, empty".
        fill(tr("{run}: {squares}."), {{"run", run_name(*r)}, {"squares", join(squares, sep, sep)}});
    const numora::RunState st = numora::run_state(b, *r);
    s += " " + run_state_text(r->sum, st.placed_sum, st.empty);
    for (std::size_t i = 0; i < st.repeated.size(); ++i) s += " " + repeat_text(st.repeated[i], st.times[i]);
    return s;
}

std::string combinations_text(const numora::Board& b, numora::Pos p) {
    std::string s;
    for (Dir d : {Dir::across, Dir::down})
        if (const std::optional<numora::RunRef> r = numora::run_at(b, p, d)) {
            if (!s.empty()) s += ' ';
            s += run_combinations_text(b, *r);
        }
    return s.empty() ? tr("No runs here.") : s;
}

std::string check_text(const numora::Check& c) {
    if (c.wrong.empty())
        // TRANSLATORS: K finds no wrong digit; {count} squares are still empty.
        return fill(trn("No mistakes. {count} square empty.", "No mistakes. {count} squares empty.", c.empty),
                    {{"count", c.empty}});
    constexpr std::size_t named = 5;
    std::vector<std::string> squares;
    for (std::size_t i = 0; i < c.wrong.size() && i < named; ++i)
        squares.push_back(numora::position_text(c.wrong[i][0], c.wrong[i][1]));
    const std::string sep = trc("list separator", "{rest}, {next}");
    std::string list = join(squares, sep, sep);
    if (c.wrong.size() > named) {
        const long more = static_cast<long>(c.wrong.size() - named);
        // TRANSLATORS: {squares} are the first five wrong squares by column and
        // row, "4 5, 7 3, 1 2, 6 6, 2 8"; {more} how many more are wrong.
        list = fill(trn("{squares}, and {more} more", "{squares}, and {more} more", more),
                    {{"squares", list}, {"more", more}});
    }
    const long wrong = static_cast<long>(c.wrong.size());
    // TRANSLATORS: {count} is how many squares are wrong; {squares} which, by
    // column and row, "4 5, 7 3".
    return fill(trn("{count} mistake: {squares}.", "{count} mistakes: {squares}.", wrong),
                {{"count", wrong}, {"squares", list}});
}

std::string empty_squares_text(long count) {
    // TRANSLATORS: N: {count} is how many squares are still to fill.
    return fill(trn("There is {count} empty square.", "There are {count} empty squares.", count),
                {{"count", count}});
}

std::string marked_text(long count) {
    // TRANSLATORS: Ctrl+M pencilled candidates into {count} squares.
    return fill(trn("Candidates marked in {count} square.", "Candidates marked in {count} squares.", count),
                {{"count", count}});
}

std::string warning_text(const numora::Warning& w) {
    switch (w.kind) {
        case numora::Warning::repeat_across:
            // TRANSLATORS: the digit just placed stands elsewhere in its across run.
            return tr("Already in the across run.");
        case numora::Warning::repeat_down:
            // TRANSLATORS: the digit just placed stands elsewhere in its down run.
            return tr("Already in the down run.");
        case numora::Warning::sum_across:
            // TRANSLATORS: the across run is full and makes {sum}, not its own sum.
            return fill(tr("Across adds up to {sum}."), {{"sum", w.sum}});
        case numora::Warning::sum_down:
            // TRANSLATORS: the down run is full and makes {sum}, not its own sum.
            return fill(tr("Down adds up to {sum}."), {{"sum", w.sum}});
        case numora::Warning::no_combination_across:
            // TRANSLATORS: "Across 10 in 3": a run by its sum and number of
            // squares; {digits} are digits placed in it, "1 and 2".
            return fill(trn("Across {sum} in {length} has no combination with {digits}.",
                            "Across {sum} in {length} has no combination with {digits}.", w.length),
                        {{"sum", w.sum}, {"length", w.length}, {"digits", and_list(w.placed)}});
        case numora::Warning::no_combination_down:
            // TRANSLATORS: "Down 10 in 3": a run by its sum and number of
            // squares; {digits} are digits placed in it, "1 and 2".
            return fill(trn("Down {sum} in {length} has no combination with {digits}.",
                            "Down {sum} in {length} has no combination with {digits}.", w.length),
                        {{"sum", w.sum}, {"length", w.length}, {"digits", and_list(w.placed)}});
        case numora::Warning::not_digit:
            // TRANSLATORS: {number} is a number typed into a square, such as 12.
            return fill(tr("{number} is not a digit from 1 to 9."), {{"number", w.value}});
        case numora::Warning::none:
            break;
    }
    return "";
}

std::string with_candidates(const std::string& said, DigitSet set) {
    if (!set) return said;
    // TRANSLATORS: {said} is what an empty square says, "3 4, entry square: 0"
    // or "empty"; {digits} the candidates pencilled in it, "1 3".
    return fill(tr("{said}, candidates {digits}"), {{"said", said}, {"digits", digits_text(set)}});
}

}  // namespace board
