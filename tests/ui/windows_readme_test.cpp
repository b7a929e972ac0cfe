// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows download's README lists the keys as F1 reads them: a key
// added to the game and not to the README fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "test_paths.hpp"
#include "ui/keys_help.hpp"

TEST(WindowsReadme, ListsEveryKeyAsF1ReadsIt) {
    std::ifstream in(test_paths::windows_readme, std::ios::binary);
    ASSERT_TRUE(in) << test_paths::windows_readme;
    std::set<std::string> lines;
    bool crlf = true;
    for (std::string line; std::getline(in, line);) {
        // Notepad before Windows 10 shows a file without CR as one line.
        if (line.empty() || line.back() != '\r') crlf = false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.insert(line);
    }
    EXPECT_TRUE(crlf) << "every line ends in CR LF";
    for (const std::string& row : menu_key_rows()) {
        if (row == "On the board:") continue;
        EXPECT_TRUE(lines.count(row)) << "missing: " << row;
    }
}
