// SPDX-License-Identifier: GPL-3.0-or-later
// Earcons: a few short sounds that tell the player what happened before the
// words do. Plain C++ for callers; the platform plays them (sound_linux.cpp
// through libcanberra, sound_windows.cpp through PlaySound). Never blocks the
// caller and never fails towards it: with no sound server or device the game
// simply stays silent where a sound would be, and speech is unchanged.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sound {

// At most seven, each under 0.3 s.
enum class Earcon {
    clue,      // the cursor moved onto a clue cell
    blank,     // ... onto a blank cell
    edge,      // an arrow bumped into the edge of the board
    warning,   // a digit broke a rule of its runs
    run_done,  // a run just filled that adds up
    solved,    // the board is solved
    hint,      // H gave a step
};

// Every earcon, in the order the Sounds list shows them.
const std::vector<Earcon>& all();

// Starts the sound and returns at once; cuts off the one still playing.
// Nothing when sounds are off or cannot be played.
void play(Earcon e);

// Cuts off the sound playing, as every key cuts off speech.
void stop();

// Gets the player ready in the background, so that the first sound is not
// late and audible() soon knows whether a sound server answers. The game
// calls it once as it starts; play() does the same when it comes first.
void init();

// Whether play() would be heard: sounds on, a volume above 0, and a sound
// server or device (or a sink) to play to. Where a sound is the only answer
// to a key, the game says something instead when this is false.
bool audible();

void set_enabled(bool on);  // On by default
bool enabled();
void set_volume(int percent);  // 0..100; 100 by default
int volume();

// Where sounds go instead of the speakers, for the tests to listen in. An
// empty function restores the speakers.
using SoundSink = std::function<void(Earcon)>;
void set_sound_sink(SoundSink sink);
// Hears stop() while a sound sink is set.
void set_stop_sink(std::function<void()> sink);

}  // namespace sound
