// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/orca_voice.hpp"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "savefile/json_file.hpp"
#include "savefile/savefile.hpp"

namespace settings {

namespace {

using json = nlohmann::json;

// Orca's normal values, given when a voice leaves one out.
constexpr double kOrcaRate = 50, kOrcaPitch = 5;

// Follows the keys one level at a time, starting at j. A missing key, or a value that is no object
// on the way or at the end, gives null. The result points into j and must not outlive it.
const json* object_at(const json& j, std::initializer_list<const char*> keys) {
    const json* at = &j;
    for (const char* k : keys) {
        if (!at->is_object()) return nullptr;
        const auto it = at->find(k);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at->is_object() ? at : nullptr;
}

double number_or(const json& voice, const char* key, double fallback) {
    const auto it = voice.find(key);
    // A value of another type, such as "50" in quotes, counts as left out.
    return it != voice.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace

std::string orca_settings_path() {
    std::string base;
    // Set but empty counts as unset, so HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::string(h) + "/.local/share";
    return base.empty() ? std::string() : base + "/orca/user-settings.conf";
}

std::optional<StartVoice> orca_voice(std::string_view text) {
    const json j = savefile::parse_json(text);
    if (!j.is_object()) return std::nullopt;
    // The active profile's voice, else the one in the general settings.
    std::string profile = "default";
    if (const json* general = object_at(j, {"general"})) {
        const auto active = general->find("activeProfile");
        // Only a pair whose second element is a string names the profile; anything else leaves
        // "default".
        if (active != general->end() && active->is_array() && active->size() == 2 && (*active)[1].is_string())
            profile = (*active)[1].get<std::string>();
    }
    const json* voice = object_at(j, {"profiles", profile.c_str(), "voices", "default"});
    if (!voice) voice = object_at(j, {"general", "voices", "default"});
    if (!voice || (!voice->contains("rate") && !voice->contains("average-pitch"))) return std::nullopt;
    // Orca's own sums for speech-dispatcher, truncated as Python's int() does.
    const double rate = std::clamp(number_or(*voice, "rate", kOrcaRate), 0.0, 99.0);
    const double pitch = std::clamp(number_or(*voice, "average-pitch", kOrcaPitch), 0.0, 9.0);
    // Rate 50 and pitch 5 give 2 and 10. The clamps above bound the results: rate to -98..100,
    // pitch to -90..90. The cast cuts towards zero, so rate 50.7 gives 3.4 and then 3.
    return StartVoice{static_cast<int>(2 * rate - 98), static_cast<int>(20 * pitch - 90)};
}

std::optional<StartVoice> orca_start_voice() {
    // The static keeps a failed read too: settings that appear or change later are not seen in
    // this run.
    static const std::optional<StartVoice> v = [] {
        const std::string p = orca_settings_path();
        const std::optional<std::string> text = p.empty() ? std::nullopt : savefile::read_text(p);
        return text ? orca_voice(*text) : std::nullopt;
    }();
    return v;
}

}  // namespace settings
