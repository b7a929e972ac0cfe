// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/words.hpp"

namespace stats {

namespace {

std::string count(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string duration_words(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    if (seconds < 60) return count(seconds, "second", "seconds");
    const std::int64_t minutes = seconds / 60;
    if (minutes < 60) return count(minutes, "minute", "minutes");
    const std::int64_t hours = minutes / 60, rest = minutes % 60;
    if (rest == 0) return count(hours, "hour", "hours");
    return count(hours, "hour", "hours") + " and " + count(rest, "minute", "minutes");
}

std::string time_text(std::int64_t seconds) { return duration_words(seconds) + "."; }

std::string solved_text(const Solve& s, const std::string& board_name, std::int64_t best_before) {
    const std::string t = duration_words(s.seconds);
    std::string first;
    if (s.hints > 0 && s.checks > 0)
        first = "Solved in " + t + " with " + count(s.hints, "hint", "hints") + " and " +
                count(s.checks, "check", "checks") + ".";
    else if (s.hints > 0)
        first = "Solved in " + t + " with " + count(s.hints, "hint", "hints") + ".";
    else if (s.checks > 0)
        first = "Solved in " + t + " with " + count(s.checks, "check", "checks") + ".";
    else
        first = "Solved in " + t + ".";
    // Only a solve without hints can set a best time.
    if (s.hints == 0 && (best_before < 0 || s.seconds < best_before))
        return first + " A new best for " + board_name + ".";
    if (best_before < 0) return first;
    return first + " Best for " + board_name + ": " + duration_words(best_before) + ".";
}

}  // namespace stats
