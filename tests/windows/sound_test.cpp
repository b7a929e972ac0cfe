// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows sound player under wine: every sound, at every volume, starts
// and stops without waiting on it and without a crash, whether or not wine
// has a sound device; and the sounds are found beside the program.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>

#include "sound/sound.hpp"
#include "sound/sound_platform.hpp"

namespace {

TEST(WindowsSound, TheSoundsLieBesideTheProgram) {
    const std::filesystem::path dir = sound_platform::program_dir() / "sounds";
    for (const char* name : {"clue", "blank", "edge", "warning", "run_done", "solved", "hint"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / (std::string(name) + ".wav"))) << name;
}

TEST(WindowsSound, PlayAndStopReturnWithoutWaitingForTheSound) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    for (const int volume : {100, 37, 1}) {
        sound::set_volume(volume);
        for (const sound::Earcon e : sound::all()) sound::play(e);
        sound::stop();
    }
    // Twenty-one sounds of up to 0.3 s each: played one after the other, they
    // would take seconds.
    const double seconds = std::chrono::duration<double>(clock::now() - start).count();
    EXPECT_LT(seconds, 3.0);
    // What audible() says follows the device, and sounds off are never heard.
    EXPECT_EQ(sound::audible(), waveOutGetNumDevs() > 0);
    sound::set_enabled(false);
    EXPECT_FALSE(sound::audible());
    sound::play(sound::Earcon::solved);
    sound::set_enabled(true);
    sound::stop();
}

}  // namespace
