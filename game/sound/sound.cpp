// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "build_paths.hpp"
#include "sound/sound_platform.hpp"

namespace sound {

namespace {

bool on = true;
int level = 100;
SoundSink sink;
std::function<void()> stop_sink;

const char* file_name(Earcon e) {
    switch (e) {
        case Earcon::clue: return "clue.wav";
        case Earcon::blank: return "blank.wav";
        case Earcon::edge: return "edge.wav";
        case Earcon::warning: return "warning.wav";
        case Earcon::run_done: return "run_done.wav";
        case Earcon::solved: return "solved.wav";
        case Earcon::hint: return "hint.wav";
    }
    return "";
}

#ifndef _WIN32
bool is_dir(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}
#endif

// Where the sound files are: beside the program on Windows; on Linux the
// installed share/numora/sounds of the program's prefix, else (a program run
// from its build folder) the source tree's data/sounds.
const std::filesystem::path& sounds_dir() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path bin = sound_platform::program_dir();
#ifdef _WIN32
        return bin / "sounds";
#else
        if (const std::filesystem::path installed = bin.parent_path() / "share" / "numora" / "sounds";
            is_dir(installed))
            return installed;
        if (is_dir(build_paths::source_sounds)) return std::filesystem::path(build_paths::source_sounds);
        return bin.parent_path() / "share" / "numora" / "sounds";
#endif
    }();
    return dir;
}

}  // namespace

const std::vector<Earcon>& all() {
    static const std::vector<Earcon> list = {Earcon::clue,     Earcon::blank,  Earcon::edge, Earcon::warning,
                                             Earcon::run_done, Earcon::solved, Earcon::hint};
    return list;
}

void init() {
    if (!sink) sound_platform::open();
}

void play(Earcon e) {
    if (!on || level == 0) return;
    if (sink) {
        sink(e);
        return;
    }
    // A player that cannot be heard is not asked: on Windows each failing
    // play would hold the key's handler while it looks for a device.
    if (sound_platform::available()) sound_platform::play(sounds_dir() / file_name(e), level);
}

void stop() {
    if (sink) {
        if (stop_sink) stop_sink();
        return;
    }
    sound_platform::stop();
}

bool audible() { return on && level > 0 && (sink || sound_platform::available()); }

void set_enabled(bool v) {
    on = v;
    if (!on) stop();
}
bool enabled() { return on; }
void set_volume(int percent) { level = std::clamp(percent, 0, 100); }
int volume() { return level; }
void set_sound_sink(SoundSink s) { sink = std::move(s); }
void set_stop_sink(std::function<void()> s) { stop_sink = std::move(s); }

}  // namespace sound
