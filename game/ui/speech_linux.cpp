// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef _WIN32
// Speech goes through speech-dispatcher, the server Linux screen readers speak
// through. Talking to it can take long or forever: the first connection may
// start the daemon (over a second), and a daemon that cannot open a sound
// device has been seen never to answer. So the caller only queues the text;
// one worker thread does all the talking, on one connection, because a
// cancel reaches only the messages sent on the connection that cancels.
#include "ui/speech_platform.hpp"

#include <algorithm>
#include <libspeechd.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What waits longer than this no longer describes what the player is doing.
constexpr auto kStale = std::chrono::seconds(5);
// Only bounds memory while the daemon is stuck; the oldest text goes first.
constexpr std::size_t kMaxQueued = 32;
// After a failed connection; each attempt may try to start the daemon.
constexpr auto kReopenPause = std::chrono::seconds(2);
// A daemon silent this long is dropped and reached again on a new connection.
constexpr int kReplyTimeoutSeconds = 5;

struct Item {
    std::string text;
    bool interupt;
    Clock::time_point queued;
};

struct Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Item> items;
    speech_platform::VoiceParams voice;
    std::string language;           // speech-dispatcher's form: "pt-BR"
    unsigned voice_version = 0;     // raised by each set_voice and set_language
    std::vector<std::string> names;  // the server's voices, once listed
    bool wanted = false;             // someone asked for them (Options)
    bool listed = false;
};

// The voice settings go to the connection that speaks, before it speaks.
// A failure here is no reason to drop the text: the old voice says it.
void apply_voice(SPDConnection* c, const speech_platform::VoiceParams& v, const std::string& language,
                 bool named_before) {
    // First, so that a voice the player named still overrides the language's.
    if (!language.empty()) spd_set_language(c, language.c_str());
    if (v.rate) spd_set_voice_rate(c, *v.rate);
    if (v.pitch) spd_set_voice_pitch(c, *v.pitch);
    if (v.volume) spd_set_volume(c, *v.volume);
    if (!v.name.empty())
        spd_set_synthesis_voice(c, v.name.c_str());
    else if (named_before)
        spd_set_voice_type(c, SPD_MALE1);  // the module's own default voice again
}

std::vector<std::string> list_voices(SPDConnection* c) {
    std::vector<std::string> names;
    SPDVoice** voices = spd_list_synthesis_voices(c);
    if (!voices) return names;
    for (SPDVoice** v = voices; *v; ++v)
        if ((*v)->name) names.emplace_back((*v)->name);
    free_spd_voices(voices);
    return names;
}

SPDConnection* open_connection() {
    char* error = nullptr;
    SPDConnection* c =
        spd_open2("numora", "main", nullptr, SPD_MODE_SINGLE, nullptr, /*autospawn=*/1, &error);
    std::free(error);
    if (!c) return nullptr;
    const timeval limit{kReplyTimeoutSeconds, 0};
    setsockopt(c->socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(c->socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return c;
}

bool deliver(SPDConnection* c, const Item& item) {
    if (item.interupt && spd_cancel(c) != 0) return false;
    // SSIP cannot carry an empty message: sent, it leaves every later reply
    // one behind its request. There is nothing to say anyway.
    if (item.text.empty()) return true;
    return spd_say(c, SPD_MESSAGE, item.text.c_str()) >= 0;
}

[[noreturn]] void run_worker(Queue* q) {
    // A daemon that went away turns the next write into SIGPIPE, which would
    // end the game; blocked, the write fails with EPIPE instead.
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe, nullptr);

    SPDConnection* conn = nullptr;
    Clock::time_point next_open{};
    unsigned applied = 0;       // the voice_version this connection speaks with
    bool named = false;         // it was given a voice by name
    for (;;) {
        Item item;
        speech_platform::VoiceParams voice;
        std::string language;
        unsigned version = 0;
        bool wanted = false;
        {
            std::unique_lock lock(q->mutex);
            q->wake.wait(lock, [q] { return !q->items.empty(); });
            item = std::move(q->items.front());
            q->items.pop_front();
            voice = q->voice;
            language = q->language;
            version = q->voice_version;
            wanted = q->wanted;
        }
        if (Clock::now() - item.queued > kStale) continue;
        // A second try on a fresh connection: a daemon restarted since the
        // last text loses nothing.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!conn) {
                if (Clock::now() < next_open) break;
                conn = open_connection();
                if (!conn) {
                    next_open = Clock::now() + kReopenPause;
                    break;
                }
                applied = 0;
                named = false;
            }
            // Only once asked: a server that is slow to list its voices must
            // not hold back the first words of every game.
            if (wanted && !q->listed) {
                std::vector<std::string> names = list_voices(conn);
                std::lock_guard lock(q->mutex);
                q->names = std::move(names);
                q->listed = true;
            }
            if (applied != version) {
                apply_voice(conn, voice, language, named);
                named = !voice.name.empty();
                applied = version;
            }
            if (deliver(conn, item)) break;
            // Broken, or its replies may now be out of step with its requests.
            spd_close(conn);
            conn = nullptr;
        }
    }
}

// Never destroyed, and the worker is detached: at exit it may still be
// waiting on a daemon that does not answer, and nothing must wait for it.
Queue* queue() {
    static Queue* q = [] {
        auto* created = new Queue;
        std::thread(run_worker, created).detach();
        return created;
    }();
    return q;
}

}  // namespace

namespace speech_platform {

void say(const std::string& text, bool interupt) {
    try {
        Queue* q = queue();
        {
            std::lock_guard lock(q->mutex);
            // What is still waiting would be cancelled the moment it was said.
            if (interupt) q->items.clear();
            if (q->items.size() >= kMaxQueued) q->items.pop_front();
            q->items.push_back({text, interupt, Clock::now()});
        }
        q->wake.notify_one();
    } catch (...) {
        // No thread or no memory: the player hears nothing, the game goes on.
    }
}

// An interrupting empty text: the worker cancels and has nothing to say.
void hush() { say("", true); }

void set_language(const std::string& code) {
    try {
        std::string spd = code;
        std::replace(spd.begin(), spd.end(), '_', '-');
        Queue* q = queue();
        std::lock_guard lock(q->mutex);
        if (q->language == spd) return;
        q->language = std::move(spd);
        if (++q->voice_version == 0) q->voice_version = 1;
    } catch (...) {
    }
}

void set_voice(const VoiceParams& voice) {
    try {
        Queue* q = queue();
        std::lock_guard lock(q->mutex);
        if (q->voice == voice && q->voice_version != 0) return;
        q->voice = voice;
        // Never 0, which a new connection starts from.
        if (++q->voice_version == 0) q->voice_version = 1;
    } catch (...) {
    }
}

std::vector<std::string> voice_names() {
    try {
        Queue* q = queue();
        std::lock_guard lock(q->mutex);
        // An empty text wakes the worker, which lists them on its
        // connection (making one if need be): there for the next ask.
        if (!q->listed && !q->wanted) {
            q->wanted = true;
            q->items.push_back({"", false, Clock::now()});
            q->wake.notify_one();
        }
        return q->names;
    } catch (...) {
        return {};
    }
}

bool voice_is_screen_readers() { return false; }

}  // namespace speech_platform
#endif
