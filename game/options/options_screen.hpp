// SPDX-License-Identifier: GPL-3.0-or-later
// The Options screen and its Sounds list, shown in the window they are
// given; where the player goes from them is the window's to say.
#pragma once

#include <functional>

#include "ui/screen_host.hpp"

namespace options {

// Where the Options list leads: Enter on "Sounds", and Escape.
struct Ways {
    std::function<void()> sounds;
    std::function<void()> leave;
};

// The Options list, the cursor on start_row.
void show(ScreenHost& host, int start_row, Ways ways);

// Leaving Options keeps the settings on disk; a folder that refuses them is
// told of once a run (`told`), and the settings hold until the game ends.
// False when they could not be saved.
bool save_on_leaving(bool& told);

// The Sounds list: Enter plays a sound, Escape calls back with the row of
// "Sounds" in the Options list.
void show_sounds(ScreenHost& host, std::function<void(int options_row)> back);

}  // namespace options
