// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: PlaySound from memory, asynchronous. The samples are scaled for
// the volume beforehand, since PlaySound has no volume of its own and the
// wave-out volume is the whole program's (the speech's too).
#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

#include "sound/sound_platform.hpp"

namespace sound_platform {

namespace {

std::mutex mutex;
std::map<std::filesystem::path, std::vector<char>> files;  // as read, once each
// The sound PlaySound is reading from: it must outlive the asynchronous play,
// so it is replaced only after the play is stopped, and the play is stopped
// before it goes at exit.
struct Playing {
    std::vector<char> wav;
    ~Playing() { PlaySoundW(nullptr, nullptr, 0); }
} playing;

std::uint32_t le32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;  // Windows runs little-endian, as WAV files are
}

// The 16-bit PCM samples of a WAV file scaled to volume percent; the file
// untouched when it is anything else.
void scale(std::vector<char>& wav, int volume) {
    if (volume >= 100 || wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 ||
        std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        return;
    bool pcm16 = false;
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::uint32_t size = le32(wav.data() + at + 4);
        const std::size_t body = at + 8;
        if (size > wav.size() - body) return;
        if (std::memcmp(wav.data() + at, "fmt ", 4) == 0 && size >= 16) {
            std::uint16_t format, bits;
            std::memcpy(&format, wav.data() + body, 2);
            std::memcpy(&bits, wav.data() + body + 14, 2);
            pcm16 = format == 1 && bits == 16;
        } else if (std::memcmp(wav.data() + at, "data", 4) == 0) {
            if (!pcm16) return;
            for (std::size_t i = body; i + 2 <= body + size; i += 2) {
                std::int16_t s;
                std::memcpy(&s, wav.data() + i, 2);
                s = static_cast<std::int16_t>(s * volume / 100);
                std::memcpy(wav.data() + i, &s, 2);
            }
            return;
        }
        at = body + size + (size & 1);
    }
}

}  // namespace

void open() {}

void play(const std::filesystem::path& file, int volume) {
    std::lock_guard lock(mutex);
    auto found = files.find(file);
    if (found == files.end()) {
        std::ifstream in(file, std::ios::binary);
        found = files.emplace(file, std::vector<char>(std::istreambuf_iterator<char>(in), {})).first;
    }
    if (found->second.empty()) return;  // missing: nothing to hear
    PlaySoundW(nullptr, nullptr, 0);
    playing.wav = found->second;
    scale(playing.wav, volume);
    PlaySoundW(reinterpret_cast<LPCWSTR>(playing.wav.data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

void stop() {
    std::lock_guard lock(mutex);
    PlaySoundW(nullptr, nullptr, 0);
}

// Asked once: a device plugged in later is heard from the next run on.
bool available() {
    static const bool any = waveOutGetNumDevs() > 0;
    return any;
}

std::filesystem::path program_dir() {
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return std::filesystem::path(path).parent_path();
}

}  // namespace sound_platform
