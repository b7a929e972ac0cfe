// The one way the game talks to the player: through the screen reader's
// speech server. Never blocks the caller and never fails towards it.
#pragma once

#include <functional>
#include <string>

void speak(const std::string& text, bool interupt = false);

// Where speech goes instead of the speech server, for the tests to listen in.
// An empty function restores the speech server.
using SpeechSink = std::function<void(const std::string& text, bool interupt)>;
void set_speech_sink(SpeechSink sink);
