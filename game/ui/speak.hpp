// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the game talks to the player: in the game's own voice
// (speech_platform.hpp), or handed to the screen reader, which speaks it and
// shows it in braille (screen_reader.hpp). Never blocks the caller and never
// fails towards it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/speech_platform.hpp"

void speak(const std::string& text, bool interupt = false);

// Where speak() sends the words: the game's own voice, or the screen reader
// (which falls back on the game's voice while it is missing). The game's
// voice until set.
enum class SpeechRoute { game_voice, screen_reader };
void set_speech_route(SpeechRoute route);

// Cuts off what the game is saying and drops what is still waiting: every key
// press does this first, so the player hears where the cursor is, never where
// it was.
void hush();

// Where speech goes instead of the screen reader, for the tests to listen in.
// An empty function restores the screen reader.
using SpeechSink = std::function<void(const std::string& text, bool interupt)>;
void set_speech_sink(SpeechSink sink);
// Hears hush() while a speech sink is set.
void set_hush_sink(std::function<void()> sink);

// The game's own voice (speech_platform.hpp), through the same seam.
using VoiceParams = speech_platform::VoiceParams;
void set_voice(const VoiceParams& voice);
void speech_language(const std::string& code);
std::vector<std::string> voice_names();
bool voice_is_screen_readers();

// Stands in for the speech server's voice settings in the tests: hears every
// set_voice, offers these names and says whether a screen reader speaks.
// Nothing restores the platform.
struct VoiceSeam {
    std::function<void(const VoiceParams&)> applied;
    std::vector<std::string> names;
    bool screen_reader = false;
};
void set_voice_seam(std::optional<VoiceSeam> seam);
