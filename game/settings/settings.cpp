// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "lang/tr.hpp"
#include "savefile/files.hpp"
#include "savefile/savefile.hpp"

namespace settings {

namespace {

using json = nlohmann::json;

// The keys, flat, so that a later feature adds its own beside them.
constexpr const char* kVerbosity = "verbosity";
constexpr const char* kRate = "speech_rate";
constexpr const char* kPitch = "speech_pitch";
constexpr const char* kVolume = "speech_volume";
constexpr const char* kVoice = "voice";
constexpr const char* kSounds = "sounds";
constexpr const char* kSoundVolume = "sound_volume";
constexpr const char* kColours = "colours";
constexpr const char* kSpeech = "speech";
constexpr const char* kZoom = "zoom";
constexpr const char* kLanguage = "language";
constexpr const char* kLessonsDone = "lessons_done";

constexpr const char* kVerbosityKeys[] = {"normal", "brief", "detailed"};
constexpr const char* kColoursKeys[] = {"light", "dark", "high_contrast"};
constexpr const char* kSpeechKeys[] = {"game_voice", "screen_reader"};

// A whole number in the file, brought into [lo, hi]; nothing for any other value.
std::optional<int> number_in(const json& j, const char* key, int lo, int hi) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<long long>();
    return static_cast<int>(std::clamp<long long>(v, lo, hi));
}

json parse_object(std::string_view text) {
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    return j.is_object() ? j : json::object();
}

std::string folder() {
    return savefile::files::config_folder();
}

struct Kept {
    Settings settings;
    std::string text;  // the file as last read or written
    bool loaded = false;
};

Kept& kept() {
    static Kept k;
    return k;
}

void load(Kept& k) {
    const std::string p = path();
    const std::optional<std::string> text = p.empty() ? std::nullopt : savefile::read_text(p);
    k.text = text.value_or("");
    k.settings = from_text(k.text);
    k.loaded = true;
}

}  // namespace

std::string verbosity_name(Verbosity v) {
    switch (v) {
        case Verbosity::brief:
            // TRANSLATORS: how much a move says, in Options and on V: Brief, Normal or Detailed.
            return trc("verbosity", "Brief");
        case Verbosity::detailed:
            return trc("verbosity", "Detailed");
        case Verbosity::normal:
            break;
    }
    return trc("verbosity", "Normal");
}

std::string colours_name(Colours c) {
    switch (c) {
        case Colours::dark:
            // TRANSLATORS: the colours of the game's screens, in Options: Light, Dark or High contrast.
            return trc("colours", "Dark");
        case Colours::high_contrast:
            return trc("colours", "High contrast");
        case Colours::light:
            break;
    }
    return trc("colours", "Light");
}

std::string speech_name(Speech s) {
    if (s == Speech::screen_reader)
        // TRANSLATORS: the Speech option's value: the game's words go to the screen reader (Orca), which
        // speaks them and shows them in braille.
        return trc("speech", "Screen reader");
    // TRANSLATORS: the Speech option's value: the game speaks with its own voice.
    return trc("speech", "Game voice");
}

Settings from_text(std::string_view text) {
    const json j = parse_object(text);
    Settings s;
    if (const auto it = j.find(kVerbosity); it != j.end() && it->is_string())
        for (int i = 0; i < 3; ++i)
            if (*it == kVerbosityKeys[i]) s.verbosity = static_cast<Verbosity>(i);
    s.voice.rate = number_in(j, kRate, kVoiceMin, kVoiceMax);
    s.voice.pitch = number_in(j, kPitch, kVoiceMin, kVoiceMax);
    s.voice.volume = number_in(j, kVolume, kVoiceMin, kVoiceMax);
    if (const auto it = j.find(kVoice); it != j.end() && it->is_string())
        s.voice.name = it->get<std::string>();
    if (const auto it = j.find(kSounds); it != j.end() && it->is_boolean()) s.sounds = it->get<bool>();
    s.sound_volume = number_in(j, kSoundVolume, 0, 100).value_or(s.sound_volume);
    if (const auto it = j.find(kColours); it != j.end() && it->is_string())
        for (int i = 0; i < 3; ++i)
            if (*it == kColoursKeys[i]) s.colours = static_cast<Colours>(i);
    if (const auto it = j.find(kSpeech); it != j.end() && it->is_string())
        for (int i = 0; i < 2; ++i)
            if (*it == kSpeechKeys[i]) s.speech = static_cast<Speech>(i);
    s.zoom = number_in(j, kZoom, 0, kZoomMax).value_or(s.zoom);
    if (const auto it = j.find(kLanguage); it != j.end() && it->is_string()) s.language = it->get<std::string>();
    if (const auto it = j.find(kLessonsDone); it != j.end() && it->is_array())
        for (const json& e : *it)
            if (e.is_string() && std::find(s.lessons_done.begin(), s.lessons_done.end(), e) == s.lessons_done.end())
                s.lessons_done.push_back(e.get<std::string>());
    return s;
}

std::string to_text(const Settings& s, std::string_view previous) {
    json j = parse_object(previous);
    j[kVerbosity] = kVerbosityKeys[static_cast<int>(s.verbosity)];
    const auto put = [&j](const char* key, const std::optional<int>& v) {
        if (v)
            j[key] = *v;
        else
            j.erase(key);
    };
    put(kRate, s.voice.rate);
    put(kPitch, s.voice.pitch);
    put(kVolume, s.voice.volume);
    if (s.voice.name.empty())
        j.erase(kVoice);
    else
        j[kVoice] = s.voice.name;
    j[kSounds] = s.sounds;
    j[kSoundVolume] = s.sound_volume;
    if (s.colours)
        j[kColours] = kColoursKeys[static_cast<int>(*s.colours)];
    else
        j.erase(kColours);
    if (s.speech)
        j[kSpeech] = kSpeechKeys[static_cast<int>(*s.speech)];
    else
        j.erase(kSpeech);
    j[kZoom] = s.zoom;
    if (s.language.empty())
        j.erase(kLanguage);
    else
        j[kLanguage] = s.language;
    // A lesson once finished stays finished: nothing here takes one away, so
    // an empty list leaves whatever the file holds.
    if (!s.lessons_done.empty()) j[kLessonsDone] = s.lessons_done;
    // A voice name read from a file need not be UTF-8; replaced, not thrown.
    return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string path() {
    const std::string f = folder();
    return f.empty() ? std::string() : f + savefile::files::separator + "settings.json";
}

Settings& current() {
    Kept& k = kept();
    if (!k.loaded) load(k);
    return k.settings;
}

void reload() {
    load(kept());
}

bool save() {
    Kept& k = kept();
    if (!k.loaded) load(k);
    const std::string f = folder();
    if (f.empty() || !savefile::files::make_folders(f)) return false;
    std::string text = to_text(k.settings, k.text);
    if (!savefile::write_atomically(path(), text)) return false;
    k.text = std::move(text);
    return true;
}

}  // namespace settings
