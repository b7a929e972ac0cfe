// What speak() and hush() hand over to, one file per platform: Linux speaks
// through speech-dispatcher (speech_linux.cpp), Windows through the running
// screen reader or the system voice (speech_windows.cpp). Both return at
// once and never throw.
#pragma once

#include <string>

namespace speech_platform {

void say(const std::string& text, bool interupt);
void hush();

}  // namespace speech_platform
