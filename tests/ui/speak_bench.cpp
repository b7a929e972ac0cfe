// SPDX-License-Identifier: GPL-3.0-or-later
// How long speak() keeps the GUI thread, with a speech server running, with
// none, and with one that never answers; beside it, what talking to the
// server directly on the calling thread would cost. Prints, asserts nothing.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <libspeechd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "private_speechd.hpp"
#include "ui/speak.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Takes its own copy of the samples, since sorting would otherwise reorder the caller's. At least
// one sample is needed: the mean divides by the count and back() needs an element. Percentiles are
// plain indexes into the sorted list: with 500 samples the median is us[250] and p99 is us[495];
// with one sample every figure is that sample.
void report(const char* what, std::vector<double> us) {
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double u : us) sum += u;
    std::printf("%-46s n=%-5zu mean %8.2f us  median %8.2f us  p99 %8.2f us  max %8.2f us\n", what,
                us.size(), sum / us.size(), us[us.size() / 2], us[us.size() * 99 / 100], us.back());
    // Lets a finished row show through a pipe even if a later phase hangs.
    std::fflush(stdout);
}

std::vector<double> time_each(int n, const std::function<void(int)>& call, int pause_us = 0) {
    std::vector<double> us;
    for (int i = 0; i < n; ++i) {
        const auto start = Clock::now();
        call(i);
        // The clock is read before push_back stores the value, so neither growing the vector nor
        // the pause below is counted.
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (pause_us) std::this_thread::sleep_for(std::chrono::microseconds(pause_us));
    }
    return us;
}

void point_speech_at(const std::string& address) {
    // The last argument, 1, overwrites the address of the phase before; it matters only to
    // connections opened afterwards.
    setenv("SPEECHD_ADDRESS", address.c_str(), 1);
    setenv("SPEECHD_CMD", "/nonexistent/speech-dispatcher", 1);  // never autospawn
}

// Neighbouring calls get different texts: 0 gives column 1, 19 gives column 20, and 20 starts
// again at column 1.
std::string text(int i) { return "Column " + std::to_string(i % 20 + 1) + ", row 3. 7."; }

}  // namespace

int main() {
    gt::PrivateSpeechd daemon;
    if (!daemon.start()) return 1;
    point_speech_at(daemon.address());

    std::printf("speak() call return time\n");
    // Must stay the first speak() in the process, or the worker's start would be counted
    // elsewhere.
    report("first call (starts the worker), daemon running", time_each(1, [](int i) { speak(text(i)); }));
    // Spaced like a player's key presses, so each text is really sent.
    report("daemon running, one text per 2 ms",
           time_each(500, [](int i) { speak(text(i)); }, 2000));
    report("daemon running, burst", time_each(2000, [](int i) { speak(text(i)); }));

    daemon.stop();
    point_speech_at("unix_socket:" + daemon.dir() + "/nothing-here.sock");
    report("no daemon, autospawn impossible, per 2 ms",
           time_each(500, [](int i) { speak(text(i)); }, 2000));
    // Every seventh text interrupts (0, 7, 14 and so on), so the burst mixes queued and
    // interrupting calls.
    report("no daemon, burst", time_each(2000, [](int i) { speak(text(i), i % 7 == 0); }));

    const std::string silent = daemon.dir() + "/silent.sock";
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    silent.copy(addr.sun_path, sizeof addr.sun_path - 1);
    // Nothing ever calls accept: the kernel completes connections from the backlog, so a client
    // connects and then gets no reply. If either call fails, this row is left out.
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(fd, 8) == 0) {
        point_speech_at("unix_socket:" + silent);
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // past the reopen pause
        speak("Hello.");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the worker waits for ever now
        report("daemon that never answers, burst", time_each(2000, [](int i) { speak(text(i)); }));
    }

    std::printf("\nfor comparison, speech-dispatcher on the calling thread\n");
    gt::PrivateSpeechd direct;
    if (!direct.start()) return 1;
    point_speech_at(direct.address());
    report("spd_open2 + spd_say + spd_close, daemon up", time_each(200, [](int i) {
               char* error = nullptr;
               if (SPDConnection* c = spd_open2("bench", "main", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error)) {
                   spd_say(c, SPD_MESSAGE, text(i).c_str());
                   spd_close(c);
               }
               // Set when the open fails; after a success it is still null, which free accepts.
               std::free(error);
           }, 2000));
    point_speech_at("unix_socket:" + daemon.dir() + "/nothing-here.sock");
    report("spd_open2, no daemon, autospawn impossible", time_each(200, [](int) {
               char* error = nullptr;
               // Unlike the row above, this passes 1 for autospawn, so the failed attempt to start
               // a server is timed too.
               if (SPDConnection* c = spd_open2("bench", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error))
                   spd_close(c);
               std::free(error);
           }));
    return 0;  // with the worker stuck on the silent socket: exit must not wait
}
