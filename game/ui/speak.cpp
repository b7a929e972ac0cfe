// STUB: the speech worker replaces this file.
#include "ui/speak.hpp"
namespace { SpeechSink g_sink; }
void set_speech_sink(SpeechSink sink) { g_sink = std::move(sink); }
void speak(const std::string& text, bool interupt) {
    if (g_sink) g_sink(text, interupt);
}
