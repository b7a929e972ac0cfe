#include "sound/sound.hpp"

#include <algorithm>

// Placeholder until the platform players land: keeps the settings and hands
// sounds to the test sink only.
namespace sound {

namespace {
bool on = true;
int level = 100;
SoundSink sink;
}  // namespace

const std::vector<Earcon>& all() {
    static const std::vector<Earcon> list = {Earcon::clue,     Earcon::blank,  Earcon::edge, Earcon::warning,
                                             Earcon::run_done, Earcon::solved, Earcon::hint};
    return list;
}

std::string meaning(Earcon e) {
    switch (e) {
        case Earcon::clue:
            return "Clue cell.";
        case Earcon::blank:
            return "Blank cell.";
        case Earcon::edge:
            return "Edge of the board.";
        case Earcon::warning:
            return "Rule warning.";
        case Earcon::run_done:
            return "Run complete.";
        case Earcon::solved:
            return "Board solved.";
        case Earcon::hint:
            return "Hint.";
    }
    return "";
}

void play(Earcon e) {
    if (on && sink) sink(e);
}
void stop() {}
void set_enabled(bool v) { on = v; }
bool enabled() { return on; }
void set_volume(int percent) { level = std::clamp(percent, 0, 100); }
int volume() { return level; }
void set_sound_sink(SoundSink s) { sink = std::move(s); }

}  // namespace sound
