// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's own voice starts on Linux: at the rate and pitch the
// player gave Orca, so that the game and the screen reader speak alike.
// Plain C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace settings {

// Rate and pitch on speech-dispatcher's scale, -100..100.
struct StartVoice {
    int rate = 0;
    int pitch = 0;
    bool operator==(const StartVoice&) const = default;
};

// Orca's settings file: $XDG_DATA_HOME/orca/user-settings.conf (or under
// ~/.local/share); empty when no home folder is known.
std::string orca_settings_path();

// The default voice of Orca's active profile in its settings text (JSON),
// turned from Orca's scale (rate 0..100, 50 normal; average-pitch 0..10, 5
// normal) to speech-dispatcher's as Orca itself turns it when it speaks.
// Nothing when the text holds no such voice; a voice with one of the two
// keys gives Orca's normal value for the other.
std::optional<StartVoice> orca_voice(std::string_view text);

// orca_voice() of the file at orca_settings_path(), read once per run.
std::optional<StartVoice> orca_start_voice();

}  // namespace settings
