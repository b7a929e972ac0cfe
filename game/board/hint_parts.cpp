// SPDX-License-Identifier: GPL-3.0-or-later
// How a hint is said: its answer and reason in at most hint_words_most words
// at a time, the rest on H pressed again; and Shift+H's few words.
#include <cctype>

#include "board/hint_phrases.hpp"
#include "board/hint_words.hpp"
#include "lang/tr.hpp"

namespace board {

namespace {

using numora::DigitSet;
using numora::RunPart;
using numora::Step;
using numora::Technique;
using namespace phrases;

// Naming what is left reads shorter once more is ruled out than stays.
bool say_left(const Step& s) {
    return count(s.removed) > count(s.left) && count(s.removed) > 2;
}

// The answer and its reason: "Must be 1: ...", "Only 1 or 3: ...", "Not 4:
// ..."; with the square first when `at` is given: "3 4 must be 1: ...".
std::string answer(const Step& step, const std::string& why, const std::string& at) {
    if (!at.empty()) {
        if (step.placed)
            // TRANSLATORS: a hint about {square}, by column and row, "3 4"; {digit}
            // is what it must be; {why} the reason.
            return fill(tr("{square} must be {digit}: {why}."),
                        {{"square", at}, {"digit", step.placed}, {"why", why}});
        if (say_left(step))
            // TRANSLATORS: a hint about {square}, by column and row, "3 4"; {digits}
            // are all it can still be, "1 or 2"; {why} the reason.
            return fill(tr("{square} can only be {digits}: {why}."),
                        {{"square", at}, {"digits", either(step.left)}, {"why", why}});
        // TRANSLATORS: a hint about {square}, by column and row, "3 4"; {digits}
        // are what it cannot be, "1 or 2"; {why} the reason.
        return fill(tr("{square} cannot be {digits}: {why}."),
                    {{"square", at}, {"digits", either(step.removed)}, {"why", why}});
    }
    if (step.placed)
        // TRANSLATORS: a hint: {digit} is what this square must be; {why} the
        // reason, "down 4 in 2 is 1 and 3, and 3 is already in the across run".
        return fill(tr("Must be {digit}: {why}."), {{"digit", step.placed}, {"why", why}});
    if (say_left(step))
        // TRANSLATORS: a hint: {digits} are all this square can still be, "1
        // or 2"; {why} the reason, as for "Must be {digit}: {why}."
        return fill(tr("Only {digits}: {why}."), {{"digits", either(step.left)}, {"why", why}});
    // TRANSLATORS: a hint: {digits} are what this square cannot be, "1 or 2";
    // {why} the reason, as for "Must be {digit}: {why}."
    return fill(tr("Not {digits}: {why}."), {{"digits", either(step.removed)}, {"why", why}});
}

std::string with_left(const std::string& hint, DigitSet left) {
    if (!left) return hint;
    // TRANSLATORS: {hint} is a hint that rules digits out, "Not 1 or 2:
    // ..."; {digits} the candidates this square is left with, "3 4 5".
    return fill(tr("{hint} Candidates {digits}."), {{"hint", hint}, {"digits", plain(left)}});
}

// Sentences packed into parts of at most the most words each, every part
// but the last ending with `again`. A sentence longer than a part on its own
// is cut between words: a list of numbers can be.
std::vector<std::string> packed(const std::vector<std::string>& sentences, const std::string& again) {
    std::vector<std::string> words;
    std::vector<std::size_t> ends;  // where each sentence ends, in words
    for (const std::string& s : sentences) {
        std::size_t i = 0;
        while (i < s.size()) {
            const std::size_t space = s.find(' ', i);
            const std::size_t end = space == std::string::npos ? s.size() : space;
            if (end > i) words.push_back(s.substr(i, end - i));
            i = end + 1;
        }
        ends.push_back(words.size());
    }
    const std::size_t room = static_cast<std::size_t>(hint_words_most),
                      tail = static_cast<std::size_t>(word_count(again));
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from < words.size()) {
        // Whole sentences while they fit, with room for `again` unless the rest fits.
        std::size_t to = from;
        if (words.size() - from <= room) {
            to = words.size();
        } else {
            for (std::size_t e : ends)
                if (e > from && e - from + tail <= room) to = e;
            // A sentence longer than a part is cut after a comma where it can
            // be, so that a list breaks between its items.
            if (to == from)
                for (std::size_t w = from + room - tail; w > from && to == from; --w)
                    if (words[w - 1].back() == ',') to = w;
            if (to == from) to = from + room - tail;
        }
        std::string part;
        for (std::size_t w = from; w < to; ++w) part += (part.empty() ? "" : " ") + words[w];
        if (to < words.size()) part += " " + again;
        parts.push_back(std::move(part));
        from = to;
    }
    return parts;
}

// The answer alone, its reason to follow: "Must be 1.", "3 4 cannot be 2.".
std::string answer_alone(const Step& step, const std::string& at) {
    if (!at.empty()) {
        if (step.placed)
            // TRANSLATORS: a hint whose reason follows on H: {square}, by column
            // and row, must be {digit}.
            return fill(tr("{square} must be {digit}."), {{"square", at}, {"digit", step.placed}});
        if (say_left(step))
            // TRANSLATORS: as "{square} must be {digit}.": {digits} are all it
            // can still be, "1 or 2".
            return fill(tr("{square} can only be {digits}."),
                        {{"square", at}, {"digits", either(step.left)}});
        // TRANSLATORS: as "{square} must be {digit}.": {digits} are what it
        // cannot be, "1 or 2".
        return fill(tr("{square} cannot be {digits}."), {{"square", at}, {"digits", either(step.removed)}});
    }
    if (step.placed)
        // TRANSLATORS: a hint whose reason follows on H: {digit} is what this
        // square must be.
        return fill(tr("Must be {digit}."), {{"digit", step.placed}});
    if (say_left(step))
        // TRANSLATORS: as "Must be {digit}.": {digits} are all this square can
        // still be, "1 or 2".
        return fill(tr("Only {digits}."), {{"digits", either(step.left)}});
    // TRANSLATORS: as "Must be {digit}.": {digits} are what this square
    // cannot be, "1 or 2".
    return fill(tr("Not {digits}."), {{"digits", either(step.removed)}});
}

std::vector<std::string> parts_of(const Step& step, DigitSet left, const std::string& at) {
    const Reason why = reason(step);
    const auto fits = [](const std::string& said) { return word_count(said) <= hint_words_most; };
    // The candidates left are said after the hint, unless they are its answer
    // over again ("Only 1 or 3 ... Candidates 1 3.") and leaving them out
    // makes it fit.
    const bool repeats = left && say_left(step) && left == step.left;
    std::vector<DigitSet> lefts{left};
    if (repeats) lefts.push_back(0);
    for (DigitSet l : lefts)
        for (const std::string& form : why.forms) {
            std::string said = with_left(answer(step, form, at), l);
            if (fits(said)) return {said};
        }
    // A step that only rules out can leave its digits to the candidates said
    // after the reason: "Down 7 in 2 leaves at most 6 here. Candidates 1 2 3."
    if (left && at.empty())
        for (const std::string& form : why.forms) {
            std::string said = with_left(sentence(form), left);
            if (fits(said)) return {said};
        }
    // TRANSLATORS: ends a part of a hint that goes on: H, pressed again, says
    // the rest. H is the key: keep it.
    const std::string more = tr("H again for more.");
    const auto then = [&](std::string first, std::vector<std::string> rest) {
        std::vector<std::string> parts{std::move(first)};
        const std::vector<std::string> packed_rest = packed(rest, more);
        parts.insert(parts.end(), packed_rest.begin(), packed_rest.end());
        return parts;
    };
    for (DigitSet l : lefts)
        for (const Reason::Brief& brief : why.briefs) {
            std::string said = with_left(answer(step, brief.text, at) + " " + why.again, l);
            if (!fits(said)) continue;
            std::vector<std::string> rest = brief.then;
            rest.insert(rest.end(), why.more.begin(), why.more.end());
            return then(std::move(said), std::move(rest));
        }
    // The answer first, its reason after.
    std::vector<std::string> rest = why.sentences;
    rest.insert(rest.end(), why.more.begin(), why.more.end());
    // TRANSLATORS: ends the first part of a hint that gave only its answer:
    // H, pressed again, says why. H is the key: keep it.
    return then(with_left(answer_alone(step, at) + " " + tr("H again for why."), repeats ? 0 : left),
                std::move(rest));
}

}  // namespace

int word_count(std::string_view text) {
    // A word has a letter or a digit: French's lone colon is not one.
    int n = 0;
    bool counted = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t') {
            counted = false;
            continue;
        }
        const auto u = static_cast<unsigned char>(c);
        if (!counted && (std::isalnum(u) || u >= 0x80)) {
            ++n;
            counted = true;
        }
    }
    return n;
}

std::vector<std::string> hint_parts(const Step& step, DigitSet left) {
    return parts_of(step, left, {});
}

std::string explain(const Step& step) {
    return parts_of(step, 0, {}).front();
}

std::string explain_at(const Step& step) {
    return parts_of(step, 0, phrases::square(step.at)).front();
}

std::string nudge(const Step& step) {
    // What to look at, the fullest first: the first that fits is said, as a
    // run's name is long in some languages.
    std::vector<std::string> focus;
    switch (step.technique) {
        case Technique::run_combinations: {
            // The runs the reason names: those that rule out a digit the one
            // before did not.
            std::vector<std::string> runs;
            DigitSet covered = 0;
            for (const RunPart& p : step.runs) {
                const DigitSet out = step.removed & ~(union_of(p.combos) & ~p.used) & ~covered;
                covered |= out;
                if (out) runs.push_back(run_name(p.run));
            }
            focus.push_back(listed(runs));
            if (runs.size() > 1)
                // TRANSLATORS: Shift+H, where naming this square's across and
                // down runs would be too long: what to look at is both.
                focus.push_back(tr("both runs of this square"));
            break;
        }
        case Technique::area_sum:
            focus.push_back(area_name(step));
            break;
        case Technique::chain:
        case Technique::long_chain:
            if (!step.values.empty())
                // TRANSLATORS: what Shift+H points at for a chain: what a digit
                // supposed in this square leads to in {run}, "down 12 in 3".
                focus.push_back(
                    fill(tr("what a digit here does to {run}"), {{"run", run_name(step.runs.back().run)}}));
            [[fallthrough]];
        default:
            focus.push_back(run_name(step.runs.back().run));
    }
    std::string said;
    for (const std::string& f : focus) {
        // TRANSLATORS: Shift+H: {square} is where to look, by column and row, "9
        // 2"; {focus} what to look at there, "across 27 in 4" or "the area of
        // columns 9 to 10".
        said = fill(tr("Look at {square}: {focus}."), {{"square", phrases::square(step.at)}, {"focus", f}});
        if (word_count(said) <= nudge_words_most) break;
    }
    return said;
}

}  // namespace board
