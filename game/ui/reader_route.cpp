// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reader_route.hpp"

#include <utility>

namespace reader_route {

namespace {

// Queues words and delivers them as one text, to the screen reader or, failing that, to the game's
// voice. say() fills the queue and schedules deliver(), which empties it or schedules itself again
// until a wait limit passes.
bool ends_sentence(const std::string& text) {
    if (text.empty()) return true;
    const char last = text.back();
    return last == '.' || last == '!' || last == '?' || last == ':';
}

}  // namespace

std::string join(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) {
        if (t.empty()) continue;
        // "Row 2" and "Empty" become "Row 2. Empty"; after "Row 2!" only a space is added.
        if (!all.empty()) all += ends_sentence(all) ? " " : ". ";
        all += t;
    }
    return all;
}

Route::Route(Calls calls, std::string missing) : calls_(std::move(calls)), missing_(std::move(missing)) {}

void Route::say(const std::string& text, bool interupt) {
    if (interupt) waiting_.clear();
    if (text.empty()) return;
    // Later words don't restart the clock, so a steady stream cannot put off the fallback.
    if (waiting_.empty()) since_ = calls_.now();
    waiting_.push_back(text);
    schedule(0);
}

void Route::hush() {
    waiting_.clear();
    calls_.voice_hush();
}

void Route::schedule(int ms) {
    // One callback at a time: words added meanwhile go out with it.
    if (scheduled_) return;
    scheduled_ = true;
    calls_.later(ms, [this] {
        // Cleared first, so that deliver() can schedule a retry.
        scheduled_ = false;
        deliver();
    });
}

std::string Route::joined() const {
    return join(waiting_);
}

void Route::deliver() {
    if (waiting_.empty()) return;
    const auto waited = calls_.now() - since_;
    const Reader reader = calls_.reader();
    if (reader == Reader::present) {
        // Lets the notice be spoken again if the reader later disappears.
        told_missing_ = false;
        if (calls_.hand_over(joined())) {
            waiting_.clear();
            return;
        }
        if (waited < std::chrono::milliseconds(kFocusWaitMs)) return schedule(kRetryMs);
    } else if (reader == Reader::unknown && waited < std::chrono::milliseconds(kReaderWaitMs)) {
        return schedule(kRetryMs);
    }
    // Never silence: the game's own voice, and once why.
    if (reader != Reader::present && !told_missing_) {
        told_missing_ = true;
        calls_.voice(missing_);
    }
    calls_.voice(joined());
    waiting_.clear();
}

}  // namespace reader_route
