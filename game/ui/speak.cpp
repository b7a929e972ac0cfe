// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speak.hpp"

#include "ui/screen_reader.hpp"
#include "ui/speech_platform.hpp"

namespace {

// Unlocked state shared by every function below, so setters and speakers must not run at the same
// time on different threads. A non-empty sink outranks the route.
SpeechSink g_sink;
std::function<void()> g_hush_sink;
std::optional<VoiceSeam> g_voice_seam;
SpeechRoute g_route = SpeechRoute::game_voice;

}  // namespace

void set_speech_sink(SpeechSink sink) { g_sink = std::move(sink); }

void set_hush_sink(std::function<void()> sink) { g_hush_sink = std::move(sink); }

void set_speech_route(SpeechRoute route) {
    g_route = route;
    // The focus is followed whichever the route, so that words find their
    // way the moment the player picks the screen reader.
    screen_reader::prepare(route == SpeechRoute::screen_reader);
}

void hush() {
    if (g_sink) {
        // With a speech sink but no hush sink, the hush is swallowed and the platform is still not
        // reached.
        if (g_hush_sink) g_hush_sink();
        return;
    }
    if (g_route == SpeechRoute::screen_reader)
        screen_reader::hush();
    else
        speech_platform::hush();
}

void speak(const std::string& text, bool interupt) {
    if (g_sink) {
        g_sink(text, interupt);
        return;
    }
    if (g_route == SpeechRoute::screen_reader)
        screen_reader::say(text, interupt);
    else
        speech_platform::say(text, interupt);
}

// Independent of the speech sink: with only that set, voice settings still reach the platform.
void set_voice_seam(std::optional<VoiceSeam> seam) { g_voice_seam = std::move(seam); }

void set_voice(const VoiceParams& voice) {
    if (g_voice_seam) {
        // Calling an empty std::function would throw, so a seam without a listener just drops the
        // settings.
        if (g_voice_seam->applied) g_voice_seam->applied(voice);
        return;
    }
    speech_platform::set_voice(voice);
}

void speech_language(const std::string& code) {
    // The seam has no field for a language, so the code goes nowhere.
    if (g_voice_seam) return;
    speech_platform::set_language(code);
}

std::vector<std::string> voice_names() {
    // On Linux the first call only queues the listing and returns an empty list, so callers must
    // ask again later.
    return g_voice_seam ? g_voice_seam->names : speech_platform::voice_names();
}

bool voice_is_screen_readers() {
    return g_voice_seam ? g_voice_seam->screen_reader : speech_platform::voice_is_screen_readers();
}
