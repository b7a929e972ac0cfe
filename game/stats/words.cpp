// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/words.hpp"

#include "lang/tr.hpp"

namespace stats {

namespace {

// The count a plural form is picked by. A long is 32 bits on Windows; a
// count past it keeps its last digits, which are all any language's plural
// forms look at.
long plural_count(std::int64_t n) {
    constexpr std::int64_t kBig = 1000000000;
    return static_cast<long>(n < kBig ? n : kBig + n % 1000000);
}

std::string seconds_words(std::int64_t n) {
    // TRANSLATORS: {n} is a number of seconds, "40 seconds".
    return fill(trn("{n} second", "{n} seconds", plural_count(n)), {{"n", static_cast<long long>(n)}});
}

std::string minutes_words(std::int64_t n) {
    // TRANSLATORS: {n} is a number of minutes, "12 minutes".
    return fill(trn("{n} minute", "{n} minutes", plural_count(n)), {{"n", static_cast<long long>(n)}});
}

std::string hours_words(std::int64_t n) {
    // TRANSLATORS: {n} is a number of hours, "2 hours".
    return fill(trn("{n} hour", "{n} hours", plural_count(n)), {{"n", static_cast<long long>(n)}});
}

std::string hints_words(int n) {
    // TRANSLATORS: how many hints a solve took, "2 hints"; said in "Solved in 5 minutes with 2 hints.".
    return fill(trn("{n} hint", "{n} hints", n), {{"n", n}});
}

std::string checks_words(int n) {
    // TRANSLATORS: how many board checks a solve took, "3 checks"; said in "Solved in 5 minutes with 3 checks.".
    return fill(trn("{n} check", "{n} checks", n), {{"n", n}});
}

}  // namespace

std::string size_words(int side) {
    // TRANSLATORS: a square board's size, "10x10": {side} squares across and down.
    return fill(tr("{side}x{side}"), {{"side", side}});
}

std::string duration_words(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    if (seconds < 60) return seconds_words(seconds);
    const std::int64_t minutes = seconds / 60;
    if (minutes < 60) return minutes_words(minutes);
    const std::int64_t hours = minutes / 60, rest = minutes % 60;
    if (rest == 0) return hours_words(hours);
    // TRANSLATORS: a time of hours and minutes: {hours} is "1 hour", {minutes} "5 minutes".
    return fill(tr("{hours} and {minutes}"), {{"hours", hours_words(hours)}, {"minutes", minutes_words(rest)}});
}

std::string time_text(std::int64_t seconds) {
    // TRANSLATORS: what T says on the board, a sentence of its own: {time} is "12 minutes".
    return fill(tr("{time}."), {{"time", duration_words(seconds)}});
}

std::string solved_text(const Solve& s, const std::string& board_name, std::int64_t best_before) {
    const std::string t = duration_words(s.seconds);
    std::string first;
    if (s.hints > 0 && s.checks > 0) {
        // TRANSLATORS: said when a board is solved: {time} is "5 minutes", {hints} "2 hints", {checks} "1 check".
        first = fill(tr("Solved in {time} with {hints} and {checks}."),
                     {{"time", t}, {"hints", hints_words(s.hints)}, {"checks", checks_words(s.checks)}});
    } else if (s.hints > 0) {
        // TRANSLATORS: said when a board is solved: {time} is "5 minutes", {hints} "2 hints".
        first = fill(tr("Solved in {time} with {hints}."), {{"time", t}, {"hints", hints_words(s.hints)}});
    } else if (s.checks > 0) {
        // TRANSLATORS: said when a board is solved: {time} is "5 minutes", {checks} "1 check".
        first = fill(tr("Solved in {time} with {checks}."), {{"time", t}, {"checks", checks_words(s.checks)}});
    } else {
        // TRANSLATORS: said when a board is solved: {time} is "5 minutes".
        first = fill(tr("Solved in {time}."), {{"time", t}});
    }
    // Only a solve without hints can set a best time. The second sentence
    // follows the first, a space between.
    if (s.hints == 0 && (best_before < 0 || s.seconds < best_before)) {
        // TRANSLATORS: said after "Solved in 5 minutes.": {board} is the size and level, "10x10 Medium".
        return first + " " + fill(tr("A new best for {board}."), {{"board", board_name}});
    }
    if (best_before < 0) return first;
    // TRANSLATORS: said after "Solved in 5 minutes.": {board} is "10x10 Medium", {time} the best before it.
    const std::string best =
        fill(tr("Best for {board}: {time}."), {{"board", board_name}, {"time", duration_words(best_before)}});
    return first + " " + best;
}

}  // namespace stats
