// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: libcanberra through its PulseAudio driver, which PipeWire answers
// too. Every call into it is made on one thread of the player's own:
// connecting to the server and setting up a stream wait on the server, and
// a key must never wait for them.
#include <canberra.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "sound/sound_platform.hpp"

namespace sound_platform {

namespace {

// One sound at a time: each new one cancels what still plays under this id.
constexpr std::uint32_t kId = 1;

// The volume as libcanberra takes it, in decibels: 100 is the file as made,
// 50 half its amplitude.
std::string decibels(int volume) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", 20.0 * std::log10(volume / 100.0));
    return text;
}

class Player {
public:
    ~Player() {
        {
            std::lock_guard lock(mutex_);
            if (!worker_.joinable()) return;
            quit_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }

    void open() {
        std::lock_guard lock(mutex_);
        start();
    }

    void play(const std::filesystem::path& file, int volume) {
        {
            std::lock_guard lock(mutex_);
            start();
            job_ = Job{file.string(), volume};
            cancel_ = true;
        }
        wake_.notify_all();
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            if (!worker_.joinable()) return;  // nothing was ever played
            job_.reset();
            cancel_ = true;
        }
        wake_.notify_all();
    }

    bool available() const { return !failed_; }

private:
    struct Job {
        std::string file;
        int volume;
    };

    void start() {
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }

    // A context connected to the sound server, or null when none answers.
    static ca_context* connect() {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS) return nullptr;
        // The PulseAudio protocol, spoken by PulseAudio and PipeWire alike,
        // tells at once whether a server is there; a bare ALSA device would
        // only fail once a sound is played, after the player heard nothing.
        ca_context_set_driver(c, "pulse");
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Numora", CA_PROP_APPLICATION_ID,
                                "org.orvane.Numora", nullptr);
        if (ca_context_open(c) != CA_SUCCESS) {
            ca_context_destroy(c);
            return nullptr;
        }
        return c;
    }

    static int start_sound(ca_context* c, const Job& job) {
        ca_proplist* p = nullptr;
        if (ca_proplist_create(&p) != CA_SUCCESS) return CA_ERROR_OOM;
        ca_proplist_sets(p, CA_PROP_MEDIA_FILENAME, job.file.c_str());
        ca_proplist_sets(p, CA_PROP_CANBERRA_VOLUME, decibels(job.volume).c_str());
        ca_proplist_sets(p, CA_PROP_MEDIA_ROLE, "event");
        // Streamed from the file each time: a server-side cache would keep a
        // sound the game changed under the same name.
        ca_proplist_sets(p, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
        const int r = ca_context_play_full(c, kId, p, nullptr, nullptr);
        ca_proplist_destroy(p);
        return r;
    }

    void run() {
        ca_context* c = connect();
        if (!c) failed_ = true;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return quit_ || cancel_ || job_; });
            if (quit_) break;
            const std::optional<Job> job = std::move(job_);
            job_.reset();
            cancel_ = false;
            lock.unlock();
            if (c) ca_context_cancel(c, kId);
            if (c && job) {
                const int r = start_sound(c, *job);
                // The server went away (restarted, or the user's session
                // changed): one new connection, else sounds are off.
                if (r == CA_ERROR_DISCONNECTED || r == CA_ERROR_STATE || r == CA_ERROR_IO) {
                    ca_context_destroy(c);
                    c = connect();
                    if (c)
                        start_sound(c, *job);
                    else
                        failed_ = true;
                }
            }
            lock.lock();
        }
        lock.unlock();
        if (c) ca_context_destroy(c);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> job_;
    bool cancel_ = false;
    bool quit_ = false;
    std::atomic<bool> failed_{false};
    std::thread worker_;
};

Player& player() {
    static Player p;
    return p;
}

}  // namespace

void open() { player().open(); }
void play(const std::filesystem::path& file, int volume) { player().play(file, volume); }
void stop() { player().stop(); }
bool available() { return player().available(); }

std::filesystem::path program_dir() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    return std::filesystem::path(std::string(path, static_cast<std::size_t>(n))).parent_path();
}

}  // namespace sound_platform
