// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics screen, shown in the window it is given.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/screen_host.hpp"

namespace stats {

// The Statistics list: the record, then `more` (what else the player has
// done); Escape calls back.
void show(ScreenHost& host, const std::vector<std::string>& more, std::function<void()> back);

}  // namespace stats
