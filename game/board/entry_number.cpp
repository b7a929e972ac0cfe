// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/entry_number.hpp"

#include <charconv>
#include <limits>

std::optional<numora::Number> parse_number(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    std::string_view digits = text;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;

    // from_chars reads a minus sign but refuses a plus sign.
    const char* begin = text.front() == '-' ? text.data() : digits.data();
    numora::Number value = 0;
    if (std::from_chars(begin, text.data() + text.size(), value).ec == std::errc{}) return value;
    // Out of range. Any negative number is below 1 all the same, and the
    // player should be told why it was refused.
    if (text.front() == '-') return std::numeric_limits<numora::Number>::min();
    return std::nullopt;
}
