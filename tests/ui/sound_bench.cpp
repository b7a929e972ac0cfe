// SPDX-License-Identifier: GPL-3.0-or-later
// How long the sound calls keep the GUI thread: play() and stop() with a
// PulseAudio server (a private one, with a null sink) and with none; beside
// them, what starting a sound through libcanberra on the calling thread would
// cost. Prints, asserts nothing.
#include <canberra.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "private_pulse.hpp"
#include "sound/sound.hpp"
#include "test_paths.hpp"

namespace {

using Clock = std::chrono::steady_clock;

void report(const char* what, std::vector<double> us) {
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double u : us) sum += u;
    std::printf("%-52s n=%-4zu mean %9.2f us  median %9.2f us  p99 %9.2f us  max %9.2f us\n", what, us.size(),
                sum / us.size(), us[us.size() / 2], us[us.size() * 99 / 100], us.back());
    std::fflush(stdout);
}

std::vector<double> time_each(int n, const std::function<void(int)>& call) {
    std::vector<double> us;
    for (int i = 0; i < n; ++i) {
        const auto start = Clock::now();
        call(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // About the pace of a player holding an arrow key down.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return us;
}

}  // namespace

int main() {
    constexpr int kN = 100;
    const std::vector<sound::Earcon>& all = sound::all();
    gt::PrivatePulse pulse;
    if (!pulse.start()) {
        std::fprintf(stderr, "sound_bench: the private PulseAudio server did not start (%s)\n", pulse.log().c_str());
        return 1;
    }
    setenv("PULSE_SERVER", pulse.server().c_str(), 1);
    sound::init();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // connected, as after the window came up
    report("play(), PulseAudio server", time_each(kN, [&](int i) { sound::play(all[i % all.size()]); }));
    report("stop(), a sound playing", time_each(kN, [&](int i) {
               sound::play(all[i % all.size()]);
               sound::stop();
           }));

    // The same on the calling thread, as a plain libcanberra caller does.
    ca_context* c = nullptr;
    ca_context_create(&c);
    ca_context_set_driver(c, "pulse");
    if (ca_context_open(c) == CA_SUCCESS) {
        const std::string dir = std::string(test_paths::sounds_dir) + "/";
        const char* names[] = {"clue", "blank", "edge", "warning", "run_done", "solved", "hint"};
        report("ca_context_play on the calling thread (for comparison)", time_each(kN, [&](int i) {
                   ca_context_cancel(c, 1);
                   ca_context_play(c, 1, CA_PROP_MEDIA_FILENAME, (dir + names[i % 7] + ".wav").c_str(), nullptr);
               }));
    }
    ca_context_destroy(c);
    pulse.stop();
    report("play(), the server gone", time_each(kN, [&](int i) { sound::play(all[i % all.size()]); }));
    std::printf("after the server went: %s\n", sound::audible() ? "sounds still taken as heard" : "sounds off");
    return 0;
}
