// SPDX-License-Identifier: GPL-3.0-or-later
// Lists joined by patterns a translator writes: each join may put the new
// item before the list so far, and the last join differs from the others.
#include "board/list_words.hpp"

#include <gtest/gtest.h>

TEST(ListWords, EachJoinFollowsItsPattern) {
    const struct {
        std::vector<std::string> items;
        const char* between;
        const char* last;
        const char* said;
    } cases[] = {
        {{}, "{rest}, {next}", "{rest} or {last}", ""},
        {{"1"}, "{rest}, {next}", "{rest} or {last}", "1"},
        {{"1", "2"}, "{rest}, {next}", "{rest} or {last}", "1 or 2"},
        {{"1", "2", "3", "4"}, "{rest}, {next}", "{rest} or {last}", "1, 2, 3 or 4"},
        // The item first: the list so far goes where the pattern puts it.
        {{"1", "2", "3"}, "{next} + {rest}", "{last} y {rest}", "3 y 2 + 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(board::join(c.items, c.between, c.last), c.said);
}
