// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/tutor.hpp"

#include <algorithm>

namespace lessons {

namespace {

// Hands back a reference to one of its own arguments, so both strings must outlive the result; an
// empty silent means words serves either way.
const std::string& heard(const std::string& words, const std::string& silent, bool sounds) {
    return sounds || silent.empty() ? words : silent;
}

}  // namespace

// Reads the front step whatever next_ is, so the lesson needs at least one step.
const std::string& Tutor::opening(bool sounds) const {
    const Step& first = lesson_.steps.front();
    return heard(first.say, first.say_silent, sounds);
}

Tutor::Verdict Tutor::judge(const std::string& key) const {
    // Escape and Ctrl+E leave a game's board; here they leave the lesson.
    if (key == "Escape" || key == "Ctrl+E") return Verdict::leave;
    // The list of keys is always there, and says the square again after.
    if (key.empty() || key == "F1" || finished()) return Verdict::free;
    const Step& s = step();
    if (s.any_key() || std::find(s.keys.begin(), s.keys.end(), key) != s.keys.end()) return Verdict::pass;
    return Verdict::nudge;
}

bool Tutor::met(const Step& s, const Seen& seen) {
    if (s.at && seen.cursor != *s.at) return false;
    if (s.holds) {
        // seen.board is dereferenced only for a step with holds. A cell that is not a Number
        // fails, even when digit is 0.
        const numora::Cell& cell = (*seen.board)[s.holds->at[0]][s.holds->at[1]];
        const auto* n = std::get_if<numora::Number>(&cell);
        if (!n || *n != s.holds->digit) return false;
    }
    return !s.solved || seen.solved;
}

std::vector<std::string> Tutor::after(const Seen& seen) {
    // Once finished, step() still gives the last step, so without this check next_ could run past
    // the end.
    if (finished() || !met(step(), seen)) return {};
    std::vector<std::string> lines;
    if (!step().then.empty()) lines.push_back(heard(step().then, step().then_silent, seen.sounds));
    // Moved on before the next words are picked: with 3 steps, next_ going from 2 to 3 makes
    // finished() true, and done is said.
    ++next_;
    lines.push_back(finished()
                        ? heard(lesson_.done, lesson_.done_silent, seen.sounds)
                        : heard(lesson_.steps[next_].say, lesson_.steps[next_].say_silent, seen.sounds));
    return lines;
}

}  // namespace lessons
