// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/option_rows.hpp"

#include <algorithm>

#include "lang/lang.hpp"
#include "lang/tr.hpp"
#include "sound/sound.hpp"
#include "ui/braille_display.hpp"
#include "ui/look.hpp"
#include "ui/speak.hpp"

namespace options {

namespace {

using settings::Verbosity;

constexpr int kVoiceStep = 10, kSoundStep = 10;
// speech-dispatcher's own default volume; rate and pitch default to 0.
constexpr int kServerVolume = 100;

int rate_of(const settings::Settings& s, const Context& c) {
    return s.voice.rate.value_or(c.start ? c.start->rate : 0);
}
int pitch_of(const settings::Settings& s, const Context& c) {
    return s.voice.pitch.value_or(c.start ? c.start->pitch : 0);
}
int volume_of(const settings::Settings& s) {
    return s.voice.volume.value_or(kServerVolume);
}

bool voice_row(Row r) {
    return r == Row::rate || r == Row::pitch || r == Row::volume || r == Row::voice;
}

// A number moved one step within [lo, hi]; false when it stays.
bool step_number(std::optional<int>& value, int now, int step, int lo, int hi) {
    const int next = std::clamp(now + step, lo, hi);
    if (next == now) return false;
    value = next;
    return true;
}

// "System", then each shipped language by its own name.
std::string language_name(const std::string& code) {
    for (const lang::Language& l : lang::shipped())
        if (l.code == code) return l.name;
    // TRANSLATORS: the Language option's value when the desktop's language is used.
    return trc("language", "System");
}

}  // namespace

const std::vector<Row>& rows() {
    static const std::vector<Row> all = {Row::verbosity, Row::speech,  Row::rate,   Row::pitch,
                                         Row::volume,    Row::voice,   Row::sounds, Row::sound_volume,
                                         Row::colours,   Row::language};
    return all;
}

std::string row_text(Row row, const settings::Settings& s, const Context& c) {
    if (voice_row(row) && c.screen_reader) {
        switch (row) {
            case Row::rate:
                // TRANSLATORS: an Options row while a screen reader speaks: the setting is the screen reader's.
                return tr("Speech rate: Set in your screen reader.");
            case Row::pitch:
                return tr("Pitch: Set in your screen reader.");
            case Row::volume:
                return tr("Volume: Set in your screen reader.");
            default:
                return tr("Voice: Set in your screen reader.");
        }
    }
    switch (row) {
        case Row::verbosity:
            // TRANSLATORS: an Options row: {value} is how much a move says, "Normal".
            return fill(tr("Verbosity: {value}."), {{"value", settings::verbosity_name(s.verbosity)}});
        case Row::speech:
            // TRANSLATORS: an Options row: {value} is where the game's words go, "Game voice" or "Screen
            // reader".
            return fill(tr("Speech: {value}."), {{"value", settings::speech_name(speech_of(s, c))}});
        case Row::rate:
            // TRANSLATORS: an Options row: {value} is a number, "-100" to "100".
            return fill(tr("Speech rate: {value}."), {{"value", rate_of(s, c)}});
        case Row::pitch:
            // TRANSLATORS: an Options row, the voice's pitch: {value} is a number, "-100" to "100".
            return fill(tr("Pitch: {value}."), {{"value", pitch_of(s, c)}});
        case Row::volume:
            // TRANSLATORS: an Options row, the voice's volume: {value} is a number, "-100" to "100".
            return fill(tr("Volume: {value}."), {{"value", volume_of(s)}});
        case Row::voice:
            // TRANSLATORS: an Options row: {name} is the speech server's name for a voice, or "Default".
            return fill(tr("Voice: {name}."),
                        // TRANSLATORS: the voice the speech server gives when none is picked.
                        {{"name", s.voice.name.empty() ? trc("voice", "Default") : s.voice.name}});
        case Row::sounds:
            // TRANSLATORS: the Options row that turns the game's sounds on or off.
            return s.sounds ? tr("Sounds: On.") : tr("Sounds: Off.");
        case Row::sound_volume:
            // TRANSLATORS: an Options row: {value} is a number, "0" to "100".
            return fill(tr("Sound volume: {value}."), {{"value", s.sound_volume}});
        case Row::colours:
            // TRANSLATORS: an Options row: {value} is the colours' name, "Dark".
            return fill(tr("Colours: {value}."),
                        {{"value", settings::colours_name(s.colours.value_or(c.desktop_colours))}});
        case Row::language: {
            // TRANSLATORS: an Options row; {language} is "System" or a language's own name, "Deutsch".
            const std::string text = fill(tr("Language: {language}."), {{"language", language_name(s.language)}});
            if (s.language == c.language_at_start) return text;
            // TRANSLATORS: follows "Language: Deutsch." once the player has picked another language.
            return fill(tr("{row} Used from the next start."), {{"row", text}});
        }
    }
    return "";
}

std::string sound_meaning(sound::Earcon e) {
    switch (e) {
        case sound::Earcon::clue:
            // TRANSLATORS: the Sounds list in Options: what each sound means, one row a sound.
            return tr("Clue cell.");
        case sound::Earcon::blank:
            return tr("Blank cell.");
        case sound::Earcon::edge:
            return tr("Edge of the board.");
        case sound::Earcon::warning:
            return tr("Rule warning.");
        case sound::Earcon::run_done:
            // TRANSLATORS: a row of the Sounds list: the sound of a run (a line of squares) filled in.
            return tr("Run complete.");
        case sound::Earcon::solved:
            return tr("Board solved.");
        case sound::Earcon::hint:
            // TRANSLATORS: a row of the Sounds list: the sound of a hint given.
            return trc("sound", "Hint.");
    }
    return "";
}

settings::Speech speech_of(const settings::Settings& s, const Context& c) {
    using settings::Speech;
    if (!c.choose_speech) return c.screen_reader ? Speech::screen_reader : Speech::game_voice;
    return s.speech.value_or(c.braille_display ? Speech::screen_reader : Speech::game_voice);
}

bool change(Row row, int step, settings::Settings& s, const Context& c) {
    if (voice_row(row) && c.screen_reader) return false;
    step = step < 0 ? -1 : 1;
    switch (row) {
        case Row::speech:
            if (!c.choose_speech) return false;
            // Two values: either key gives the other.
            s.speech = speech_of(s, c) == settings::Speech::screen_reader ? settings::Speech::game_voice
                                                                          : settings::Speech::screen_reader;
            return true;
        case Row::verbosity: {
            // In the order of how much is said: Brief, Normal, Detailed.
            static constexpr Verbosity order[] = {Verbosity::brief, Verbosity::normal, Verbosity::detailed};
            const auto at = std::find(std::begin(order), std::end(order), s.verbosity) - std::begin(order);
            const auto next = std::clamp<long>(at + step, 0, 2);
            if (next == at) return false;
            s.verbosity = order[next];
            return true;
        }
        case Row::rate:
            return step_number(s.voice.rate, rate_of(s, c), step * kVoiceStep, settings::kVoiceMin,
                               settings::kVoiceMax);
        case Row::pitch:
            return step_number(s.voice.pitch, pitch_of(s, c), step * kVoiceStep, settings::kVoiceMin,
                               settings::kVoiceMax);
        case Row::volume:
            return step_number(s.voice.volume, volume_of(s), step * kVoiceStep, settings::kVoiceMin,
                               settings::kVoiceMax);
        case Row::voice: {
            // "Default" comes before the server's voices. A kept name the
            // server no longer offers counts as Default.
            const auto it = std::find(c.voices.begin(), c.voices.end(), s.voice.name);
            const long at = s.voice.name.empty() || it == c.voices.end() ? 0 : (it - c.voices.begin()) + 1;
            const long next = std::clamp<long>(at + step, 0, static_cast<long>(c.voices.size()));
            if (next == at) return false;
            s.voice.name = next == 0 ? std::string() : c.voices[static_cast<std::size_t>(next - 1)];
            return true;
        }
        case Row::sounds:
            // Two values: either key gives the other.
            s.sounds = !s.sounds;
            return true;
        case Row::sound_volume: {
            std::optional<int> v;
            if (!step_number(v, s.sound_volume, step * kSoundStep, 0, 100)) return false;
            s.sound_volume = *v;
            return true;
        }
        case Row::colours: {
            // Light, Dark, High contrast: from the lightest to the starkest.
            const int at = static_cast<int>(s.colours.value_or(c.desktop_colours));
            const int next = std::clamp(at + step, 0, 2);
            if (next == at) return false;
            s.colours = static_cast<settings::Colours>(next);
            return true;
        }
        case Row::language: {
            // System first, then the languages in the order they are shipped.
            const auto& all = lang::shipped();
            long at = 0;
            for (std::size_t i = 0; i < all.size(); ++i)
                if (all[i].code == s.language) at = static_cast<long>(i) + 1;
            const long next = std::clamp<long>(at + step, 0, static_cast<long>(all.size()));
            if (next == at) return false;
            s.language = next == 0 ? std::string() : all[static_cast<std::size_t>(next - 1)].code;
            return true;
        }
    }
    return false;
}

speech_platform::VoiceParams voice_params(const settings::Settings& s, const Context& c) {
    speech_platform::VoiceParams v;
    v.rate = s.voice.rate ? s.voice.rate : c.start ? std::optional<int>(c.start->rate) : std::nullopt;
    v.pitch = s.voice.pitch ? s.voice.pitch : c.start ? std::optional<int>(c.start->pitch) : std::nullopt;
    v.volume = s.voice.volume;
    v.name = s.voice.name;
    return v;
}

void apply(const settings::Settings& s, const Context& c) {
    sound::set_enabled(s.sounds);
    sound::set_volume(s.sound_volume);
    use_colours(s.colours.value_or(c.desktop_colours));
    set_speech_route(speech_of(s, c) == settings::Speech::screen_reader ? SpeechRoute::screen_reader
                                                                        : SpeechRoute::game_voice);
    if (!c.screen_reader) ::set_voice(voice_params(s, c));
}

Context system_context(bool with_voices) {
    Context c;
    c.screen_reader = ::voice_is_screen_readers();
    c.desktop_colours = colours_in_effect(settings::Settings{});
    c.language_at_start = lang::choice();
    if (!c.screen_reader && with_voices) c.voices = ::voice_names();
#ifndef _WIN32
    c.start = settings::orca_start_voice();
    c.choose_speech = true;
    c.braille_display = braille_display::in_use();
#endif
    return c;
}

}  // namespace options
