// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the Options list: what each says and how Left and Right change
// it. Plain C++, apart from the screen in options_screen.cpp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/orca_voice.hpp"
#include "sound/sound.hpp"
#include "settings/settings.hpp"
#include "ui/speech_platform.hpp"

namespace options {

enum class Row { verbosity, speech, rate, pitch, volume, voice, sounds, sound_volume, colours, language };

// Every row, in the order the list shows them.
const std::vector<Row>& rows();

// What the rows need to know beyond the settings.
struct Context {
    std::vector<std::string> voices;            // the speech server's, by name
    bool screen_reader = false;                 // the voice is the screen reader's
    std::optional<settings::StartVoice> start;  // where the voice starts (Orca's)
    // The scheme while the player has picked none: the desktop's.
    settings::Colours desktop_colours = settings::Colours::light;
    // The language setting this run started with ("" the desktop's): a
    // change is used from the next start.
    std::string language_at_start;
    // The player picks where the words go (Linux); elsewhere screen_reader
    // tells where they go.
    bool choose_speech = false;
    bool braille_display = false;  // BrlAPI answers with a display
};

// "Verbosity: Normal.", "Speech: Screen reader.", "Speech rate: 10.",
// "Voice: Default.", "Sounds: On.", "Colours: Dark.", "Language: System.".
std::string row_text(Row row, const settings::Settings& s, const Context& c);

// Left (step -1) or Right (+1): the next value, kept within the row's range;
// false when nothing changed (at an end, or a row that cannot be changed).
bool change(Row row, int step, settings::Settings& s, const Context& c);

// What a sound means, as the Sounds list names it: "Clue cell.".
std::string sound_meaning(sound::Earcon e);

// Where the words go: as picked, else to the screen reader when the player
// reads braille.
settings::Speech speech_of(const settings::Settings& s, const Context& c);

// The voice the speech gets: the player's settings, else where it starts.
speech_platform::VoiceParams voice_params(const settings::Settings& s, const Context& c);

// The run takes the settings: sounds, where the words go, the game's own
// voice and the colours.
void apply(const settings::Settings& s, const Context& c);

// The context of this run: the screen reader, the braille display, Orca's
// voice and, with_voices, the speech server's voices (asking for them
// reaches the server).
Context system_context(bool with_voices);

}  // namespace options
