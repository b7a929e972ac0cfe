// SPDX-License-Identifier: GPL-3.0-or-later
// The edge sound played for real: through libcanberra into a private
// PulseAudio server whose only sink is a null sink, recorded from that
// sink's monitor with parec. The server and the recorder are started and
// ended by the test itself; every wait is bounded. Like every window test,
// each case runs in its own process (the player connects once per run).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "entry_fixture.hpp"
#include "private_pulse.hpp"
#include "sound/sound.hpp"

namespace {

using entry_test::BoardScreen;
using gt::PrivatePulse;
using gt::spawn;
using gt::end;
using gt::output_of;
using Lines = std::vector<std::string>;
constexpr int kRate = 44100;

// parec on the null sink's monitor: mono 16-bit samples into a file.
class Recording {
public:
    explicit Recording(const PrivatePulse& pulse) : file_(pulse.dir() + "/recorded.raw") {
        pid_ = spawn({"parec", "--server=" + pulse.server(), "-d", "numora_test.monitor", "--format=s16le",
                      "--rate=" + std::to_string(kRate), "--channels=1", "--latency-msec=20"},
                     file_, pulse.log());
        // Listening once the server lists the recording stream.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (pid_ && std::chrono::steady_clock::now() < deadline) {
            if (!output_of("pactl --server=" + pulse.server() + " list short source-outputs 2>/dev/null").empty()) {
                listening_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~Recording() { end(pid_); }
    bool listening() const { return listening_; }

    std::vector<std::int16_t> samples() const {
        std::ifstream in(file_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::int16_t> s(bytes.size() / 2);
        if (!s.empty()) std::memcpy(s.data(), bytes.data(), s.size() * 2);
        return s;
    }

private:
    std::string file_;
    pid_t pid_ = 0;
    bool listening_ = false;
};

// The stretches of a recording louder than 1% of full scale, apart by more
// than a tenth of a second of quiet.
struct Burst {
    double seconds;
    int peak;
};
std::vector<Burst> bursts(const std::vector<std::int16_t>& s) {
    std::vector<Burst> out;
    constexpr int kLoud = 328;
    std::size_t first = 0, last = 0;
    int peak = 0;
    bool in = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int v = std::abs(static_cast<int>(s[i]));
        if (v < kLoud) {
            if (in && i - last > kRate / 10) {
                out.push_back({static_cast<double>(last - first) / kRate, peak});
                in = false;
            }
            continue;
        }
        if (!in) {
            in = true;
            first = i;
            peak = 0;
        }
        last = i;
        peak = std::max(peak, v);
    }
    if (in) out.push_back({static_cast<double>(last - first) / kRate, peak});
    return out;
}

struct RealSound : BoardScreen {
    void SetUp() override {
        sound::set_sound_sink({});  // the speakers, here the private server
    }
    // Only once the server is chosen: the board's first square already plays
    // its sound, and the player connects on its first sound.
    void open_board() {
        open(entry_test::four_by_four(), &entry_test::four_by_four_entries);
        go(0, 0);
    }
};

TEST_F(RealSound, TheEdgeSoundIsHeardOnAPulseAudioServerAtItsVolume) {
    PrivatePulse pulse;
    ASSERT_TRUE(pulse.start()) << "the private PulseAudio server did not start; its log: " << pulse.log();
    ::setenv("PULSE_SERVER", pulse.server().c_str(), 1);
    sound::init();
    open_board();
    gt::pump(400);  // the first square's own sound is over before the recording
    Recording rec(pulse);
    ASSERT_TRUE(rec.listening()) << "parec did not start recording";

    // One bump at full volume, one at half, each heard to its end.
    for (const int volume : {100, 50}) {
        sound::set_volume(volume);
        const std::size_t before = bursts(rec.samples()).size();
        press(WXK_LEFT);
        EXPECT_TRUE(gt::wait_until(
            [&] {
                const std::vector<std::int16_t> s = rec.samples();
                return bursts(s).size() > before && s.size() > 0 &&
                       std::abs(static_cast<int>(s.back())) < 328;  // and quiet again
            },
            5000))
            << "no sound recorded at volume " << volume;
        gt::pump(300);
    }
    EXPECT_EQ(cursor(), (numora::Pos{0, 0}));
    EXPECT_EQ(speech.lines, Lines{}) << "a sound that can be heard needs no words";

    const std::vector<Burst> heard = bursts(rec.samples());
    for (const Burst& b : heard) std::printf("recorded: %.3f s, peak %d\n", b.seconds, b.peak);
    ASSERT_EQ(heard.size(), 2u);
    for (const Burst& b : heard) {
        // The edge sound lasts 0.12 s; its fades lie partly under the 1% mark.
        EXPECT_GT(b.seconds, 0.06);
        EXPECT_LT(b.seconds, 0.3);
    }
    // Made at a fifth of full scale; half the volume, half the amplitude.
    EXPECT_GT(heard[0].peak, 32768 / 10);
    const double ratio = static_cast<double>(heard[1].peak) / heard[0].peak;
    EXPECT_GT(ratio, 0.4);
    EXPECT_LT(ratio, 0.6);
}

TEST_F(RealSound, WithNoSoundServerTheEdgeIsSaid) {
    const std::string nowhere = "unix:/nonexistent/numora-test/native";
    ::setenv("PULSE_SERVER", nowhere.c_str(), 1);
    sound::init();
    open_board();
    ASSERT_TRUE(gt::wait_until([] { return !sound::audible(); }, 5000)) << "sounds still taken as heard";
    press(WXK_LEFT);
    EXPECT_EQ(speech.lines, Lines{"Edge."});
    EXPECT_EQ(speech.hushes, std::vector<std::size_t>{});
    // And every other key is as before.
    press(WXK_RIGHT);
    EXPECT_EQ(speech.lines, (Lines{"Edge.", "2 1: Vertical sum, 3"}));
}

}  // namespace
