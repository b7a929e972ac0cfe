#include "ui/speak.hpp"

#include "ui/speech_platform.hpp"

namespace {

SpeechSink g_sink;
std::function<void()> g_hush_sink;

}  // namespace

void set_speech_sink(SpeechSink sink) { g_sink = std::move(sink); }

void set_hush_sink(std::function<void()> sink) { g_hush_sink = std::move(sink); }

void hush() {
    if (g_sink) {
        if (g_hush_sink) g_hush_sink();
        return;
    }
    speech_platform::hush();
}

void speak(const std::string& text, bool interupt) {
    if (g_sink) {
        g_sink(text, interupt);
        return;
    }
    speech_platform::say(text, interupt);
}
