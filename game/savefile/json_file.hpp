// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own JSON files (the settings, the statistics, the lessons,
// Orca's settings), read within the saved-game reader's limits: a text nested
// deeper than numora::max_json_depth is a broken file, never a crash. Plain
// C++, like the rest of savefile.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace savefile {

// The value the whole text holds; a discarded value (is_discarded()) when it
// is not JSON or is nested too deep.
nlohmann::json parse_json(std::string_view text);

// What can be read of a JSON object, each member on its own: a text cut
// short, a member that is not JSON, or one nested too deep costs that member
// alone, never its neighbours. A member's value that is itself broken gives
// what can be read of it in the same way, a few levels down. Bytes that are
// not UTF-8 (an editor set to Latin-1) are read as Latin-1. A key given twice
// keeps its last value, as a whole read does.
struct Members {
    nlohmann::json object = nlohmann::json::object();
    // The text was one well-formed object within the limits: nothing was
    // left out, and the file needs no keeping aside.
    bool whole = false;
};
Members read_members(std::string_view text);

}  // namespace savefile
