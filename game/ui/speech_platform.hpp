// SPDX-License-Identifier: GPL-3.0-or-later
// What speak() and hush() hand over to, one file per platform: Linux speaks
// through speech-dispatcher (speech_linux.cpp), Windows through the running
// screen reader or the system voice (speech_windows.cpp). Both return at
// once and never throw.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace speech_platform {

void say(const std::string& text, bool interupt);
void hush();

// The game's own voice, on speech-dispatcher's scale (-100..100 each); what
// is unset stays as the speech server has it. Applied before the next text.
struct VoiceParams {
    std::optional<int> rate, pitch, volume;
    std::string name;  // empty: the server's default voice
    bool operator==(const VoiceParams&) const = default;
};
void set_voice(const VoiceParams& voice);

// The language the game's words are in, as "es" or "pt_BR": the server picks
// a voice that speaks it (a voice chosen by name still wins). Where a screen
// reader speaks, its own voice settings decide.
void set_language(const std::string& code);

// The voices the speech server offers, by name; empty until it has answered
// once (or where the voice is the screen reader's).
std::vector<std::string> voice_names();

// True where the game speaks through a running screen reader, whose voice
// the player sets there: the game's own voice settings do nothing then.
bool voice_is_screen_readers();

}  // namespace speech_platform
