// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/entry_number.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

// Feeds parse_number a table of texts and compares each result with the number expected, or with
// nullopt where the text is not a whole number.
struct Case {
    std::string text;
    std::optional<numora::Number> value;
};

TEST(ParseNumber, ReadsWhatThePlayerTypes) {
    // The two ends of the range differ: one above the maximum gives nullopt, but anything below
    // the minimum gives the minimum, so a hugely negative entry still counts as a number below 1.
    // That minimum comes from numeric_limits because 9223372036854775808, without its sign, does
    // not fit a signed 64-bit literal.
    const Case cases[] = {
        {"7", 7},
        {" 7 ", 7},
        {"\t7\n", 7},
        {"+7", 7},
        {"007", 7},
        {"12", 12},
        {"0", 0},
        {"-0", 0},
        {"-3", -3},
        {"  -003 ", -3},
        {"9223372036854775807", 9223372036854775807},
        {"-9223372036854775808", std::numeric_limits<numora::Number>::min()},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"3.5", std::nullopt},
        {"7a", std::nullopt},
        {"7 7", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"--3", std::nullopt},
        {"+ 7", std::nullopt},
        {"1_000", std::nullopt},
        {"0x1A", std::nullopt},
        {"1e3", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"123456789012345678901234567890", std::nullopt},
        {"-9223372036854775809", std::numeric_limits<numora::Number>::min()},
        {"-123456789012345678901234567890", std::numeric_limits<numora::Number>::min()},
        {"-abc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        // Comparing optionals keeps "0", which is the number 0, apart from "", which is no number.
        EXPECT_EQ(parse_number(c.text), c.value);
    }
}

}  // namespace
