// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.hpp"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "lang/tr.hpp"
#include "numora/document.hpp"
#include "savefile/files.hpp"
#include "savefile/json_file.hpp"
#include "savefile/savefile.hpp"

namespace settings {

namespace {

using json = nlohmann::json;

constexpr const char* kVerbosityKeys[] = {"normal", "brief", "detailed"};
constexpr const char* kColoursKeys[] = {"light", "dark", "high_contrast"};

// A voice's name, a language's code and a lesson's name are short; a longer
// text is no setting, and would only grow the file.
constexpr std::size_t kLongestName = 256;
constexpr std::size_t kMostLessons = 1000;

// Keys of another version (or another feature) are kept when the file is
// written, within these: nested no deeper than this inside their key, and
// the file as written no larger than this. Past them the file keeps only the
// keys this version knows, so a write never makes a file the reader refuses.
constexpr int kKeptDepth = 16;
constexpr std::size_t kLargestFile = std::size_t{1} << 20;
static_assert(kLargestFile < savefile::max_file_bytes && kKeptDepth < numora::max_json_depth);

// A whole number in the file, brought into [lo, hi]; nothing for any other value.
std::optional<int> number_in(const json& v, int lo, int hi) {
    if (!v.is_number_integer()) return std::nullopt;
    // Read as signed, 2^64-1 would come back as -1: it is above hi.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return hi;
    return static_cast<int>(std::clamp<long long>(v.get<long long>(), lo, hi));
}

// The index of the word v is among words, or nothing.
template <std::size_t N>
std::optional<int> word_in(const json& v, const char* const (&words)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (v.is_string() && v == words[i]) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<std::string> name_in(const json& v) {
    if (!v.is_string() || v.get_ref<const std::string&>().size() > kLongestName) return std::nullopt;
    return v.get<std::string>();
}

void put(json& file, const char* key, const std::optional<int>& v) {
    if (v)
        file[key] = *v;
    else
        file.erase(key);
}

void put(json& file, const char* key, const std::string& v) {
    if (v.empty())
        file.erase(key);
    else
        file[key] = v;
}

// One setting: its key in the file, how the value found there is read (a
// value it cannot read leaves the default) and how it is written. Each is
// read on its own, so one it cannot read costs no other.
struct Field {
    const char* key;
    void (*read)(const json& value, Settings& s);
    void (*write)(const Settings& s, const char* key, json& file);
};

const Field kFields[] = {
    {"verbosity",
     [](const json& v, Settings& s) {
         if (const auto i = word_in(v, kVerbosityKeys)) s.verbosity = static_cast<Verbosity>(*i);
     },
     [](const Settings& s, const char* key, json& file) {
         file[key] = kVerbosityKeys[static_cast<int>(s.verbosity)];
     }},
    {"speech_rate", [](const json& v, Settings& s) { s.voice.rate = number_in(v, kVoiceMin, kVoiceMax); },
     [](const Settings& s, const char* key, json& file) { put(file, key, s.voice.rate); }},
    {"speech_pitch", [](const json& v, Settings& s) { s.voice.pitch = number_in(v, kVoiceMin, kVoiceMax); },
     [](const Settings& s, const char* key, json& file) { put(file, key, s.voice.pitch); }},
    {"speech_volume", [](const json& v, Settings& s) { s.voice.volume = number_in(v, kVoiceMin, kVoiceMax); },
     [](const Settings& s, const char* key, json& file) { put(file, key, s.voice.volume); }},
    {"voice", [](const json& v, Settings& s) { s.voice.name = name_in(v).value_or(""); },
     [](const Settings& s, const char* key, json& file) { put(file, key, s.voice.name); }},
    {"sounds",
     [](const json& v, Settings& s) {
         if (v.is_boolean()) s.sounds = v.get<bool>();
     },
     [](const Settings& s, const char* key, json& file) { file[key] = s.sounds; }},
    {"sound_volume",
     [](const json& v, Settings& s) { s.sound_volume = number_in(v, 0, 100).value_or(s.sound_volume); },
     [](const Settings& s, const char* key, json& file) { file[key] = s.sound_volume; }},
    {"colours",
     [](const json& v, Settings& s) {
         if (const auto i = word_in(v, kColoursKeys)) s.colours = static_cast<Colours>(*i);
     },
     [](const Settings& s, const char* key, json& file) {
         if (s.colours)
             file[key] = kColoursKeys[static_cast<int>(*s.colours)];
         else
             file.erase(key);
     }},
    {"zoom", [](const json& v, Settings& s) { s.zoom = number_in(v, 0, kZoomMax).value_or(s.zoom); },
     [](const Settings& s, const char* key, json& file) { file[key] = s.zoom; }},
    {"language", [](const json& v, Settings& s) { s.language = name_in(v).value_or(""); },
     [](const Settings& s, const char* key, json& file) { put(file, key, s.language); }},
    {"lessons_done",
     [](const json& v, Settings& s) {
         if (!v.is_array()) return;
         for (const json& e : v) {
             const std::optional<std::string> name = name_in(e);
             if (name && s.lessons_done.size() < kMostLessons &&
                 std::find(s.lessons_done.begin(), s.lessons_done.end(), *name) == s.lessons_done.end())
                 s.lessons_done.push_back(*name);
         }
     },
     // A lesson once finished stays finished: nothing here takes one away, so
     // an empty list leaves whatever the file holds.
     [](const Settings& s, const char* key, json& file) {
         if (!s.lessons_done.empty()) file[key] = s.lessons_done;
     }},
};

Settings settings_in(const json& file) {
    Settings s;
    for (const Field& f : kFields)
        if (const auto it = file.find(f.key); it != file.end()) f.read(*it, s);
    return s;
}

std::string text_of(const json& file) {
    // A name read from a file need not have been UTF-8; replaced, not thrown.
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// The file's members for s: previous's members, each no deeper than the
// limit, with every setting written over them.
json file_for(const Settings& s, const json& previous) {
    json file = json::object();
    for (const auto& [key, value] : previous.items())
        if (!numora::nested_too_deep(value.dump(-1, ' ', false, json::error_handler_t::replace), kKeptDepth))
            file[key] = value;
    for (const Field& f : kFields) f.write(s, f.key, file);
    return file;
}

// The text to write, and the members it holds. Should what was kept make
// the file too large, the settings alone are written: they are bounded far
// below the limit.
std::pair<std::string, json> written(const Settings& s, const json& previous) {
    json file = file_for(s, previous);
    std::string text = text_of(file);
    if (text.size() > kLargestFile) {
        file = file_for(s, json::object());
        text = text_of(file);
    }
    return {std::move(text), std::move(file)};
}

std::string folder() {
    return savefile::files::config_folder();
}

struct Kept {
    Settings settings;
    json file = json::object();  // the members as last read or written
    bool loaded = false;
    // A file that could not be read whole, still to be kept aside before
    // anything is written in its place, and its text when it was read (for a
    // file reached through a link, which stays where it is).
    bool damaged = false;
    std::optional<std::string> damaged_text;
};

Kept& kept() {
    static Kept k;
    return k;
}

// False while a damaged file is still in the way of a write.
bool damaged_kept_aside(Kept& k) {
    if (!k.damaged) return true;
    if (!savefile::files::keep_aside(path(), k.damaged_text ? &*k.damaged_text : nullptr)) return false;
    k.damaged = false;
    k.damaged_text.reset();
    return true;
}

bool write(Kept& k) {
    const std::string f = folder();
    if (f.empty() || !damaged_kept_aside(k) || !savefile::files::make_folders(f)) return false;
    auto [text, file] = written(k.settings, k.file);
    if (!savefile::write_atomically(path(), text, savefile::Links::own)) return false;
    k.file = std::move(file);
    return true;
}

void load(Kept& k) {
    const std::string p = path();
    bool too_large = false;
    const std::optional<std::string> text =
        p.empty() ? std::nullopt : savefile::read_text(p, savefile::Links::own, &too_large);
    savefile::Members read = savefile::read_members(text.value_or(""));
    k.settings = settings_in(read.object);
    k.file = std::move(read.object);
    k.loaded = true;
    // A file that could not be read whole is kept aside, and what could be
    // read of it written back at once: neither is lost, and the next start
    // finds the settings file it expects. An empty file is no damage.
    const bool blank = text && std::all_of(text->begin(), text->end(), [](char c) {
                           return c == ' ' || c == '\t' || c == '\n' || c == '\r';
                       });
    k.damaged = too_large || (text && !read.whole && !blank);
    k.damaged_text = k.damaged ? text : std::nullopt;
    if (k.damaged) write(k);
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

Settings from_text(std::string_view text) {
    return settings_in(savefile::read_members(text).object);
}

std::string to_text(const Settings& s, std::string_view previous) {
    return written(s, savefile::read_members(previous).object).first;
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
    return write(k);
}

}  // namespace settings
