// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/list_words.hpp"

#include "lang/tr.hpp"

namespace board {

std::string join(const std::vector<std::string>& items, const std::string& between, const std::string& last) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0) {
            // A lone item comes back as it stands, with neither pattern applied.
            out = items[i];
            continue;
        }
        // Two items use `last` alone; three use `between` for "1, 2", then `last` for "1, 2 or 3".
        const std::string& pattern = i + 1 == items.size() ? last : between;
        out = fill(pattern, {{"rest", out}, {"next", items[i]}, {"last", items[i]}});
    }
    return out;
}

}  // namespace board
