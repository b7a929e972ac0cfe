// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings, kept between runs in one small JSON file beside the
// other things the game keeps (savefile/files.hpp's config_folder). Plain
// C++: the Options screen, the board and the tests share it.
//
// Reading never fails: each setting is read on its own, so a missing,
// damaged or half-wrong file gives the default for each setting it cannot
// read and keeps every other. A file that could not be read whole is kept
// aside (settings.json.bad, savefile/files.hpp's keep_aside) and what could
// be read is written back at once. Writing keeps the keys it does not know,
// within limits (savefile's reader must take the file back), so a later
// feature (or a later version of the game) adds its own keys without this
// one dropping them. The file may be a link to a file of the player's own,
// and is never written through any other (savefile::Links::own).
//
// A setting is one row of settings.cpp's table: its key, how it is read and
// how it is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// How much a move onto a square says (board/announce.cpp).
enum class Verbosity { normal, brief, detailed };

// The game's own voice, when it speaks through its own speech connection
// rather than a screen reader's. Each of rate, pitch and volume runs from
// -100 to 100; unset, the voice starts where the system's does (Orca's rate
// and pitch when Orca keeps settings, else the speech server's defaults).
struct Voice {
    std::optional<int> rate, pitch, volume;
    std::string name;  // empty: the speech server's default voice
    bool operator==(const Voice&) const = default;
};

// The board's colour scheme (ui/look.hpp).
enum class Colours { light, dark, high_contrast };

// How far the board is zoomed: 0 fits the whole board on the screen, each
// level above draws the cells larger (ui/look.hpp's zoom_factor).
inline constexpr int kZoomMax = 3;

struct Settings {
    Verbosity verbosity = Verbosity::normal;
    Voice voice;
    bool sounds = true;
    int sound_volume = 100;  // 0..100
    // Unset until the player picks one: the desktop's theme decides.
    std::optional<Colours> colours;
    int zoom = 0;  // 0..kZoomMax
    // The catalog the game speaks in ("es", "pt_BR"); empty: the desktop's
    // language. Read once at start (lang/lang.hpp).
    std::string language;
    // The lessons finished, by their file's name ("01-board"), in the order
    // they were first finished.
    std::vector<std::string> lessons_done;
    bool operator==(const Settings&) const = default;
};

inline constexpr int kVoiceMin = -100, kVoiceMax = 100;

// "Normal", "Brief", "Detailed": the words the player hears for each.
std::string verbosity_name(Verbosity v);

// "Light", "Dark", "High contrast".
std::string colours_name(Colours c);

// The settings a text holds, each read on its own; what it does not hold
// well keeps its default.
Settings from_text(std::string_view text);

// The file's text for s: previous (the text read or last written) with the
// settings' keys replaced and every other key kept within the limits.
std::string to_text(const Settings& s, std::string_view previous = {});

// The settings file; empty when the system names no folder for it.
std::string path();

// This run's settings, read from path() on first use.
Settings& current();

// Reads path() again into current(), forgetting changes not saved.
void reload();

// Writes current() to path() with the saved games' atomic write, making the
// folder first; false when it could not be written, or a damaged file there
// could not be kept aside first (the settings stay as they are for this run).
bool save();

}  // namespace settings
