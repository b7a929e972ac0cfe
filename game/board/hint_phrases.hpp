// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces hints are made of, shared by the words of the easier steps
// (hint_words.cpp) and of the expert ones (hint_expert_words.cpp).
#pragma once

#include <string>
#include <vector>

#include "numora/deduce.hpp"

namespace board::phrases {

// A step's reason as the hint says it: whole in the first of its `forms`
// that fits in one go (the fullest first); else the first of its `briefs`
// that fits, ending with `again` (what H pressed again adds), the brief's
// `then` and `more` following, as many sentences at a time as fit; else the
// answer alone, and `sentences` after it.
struct Reason {
    std::vector<std::string> forms;
    struct Brief {
        std::string text;
        std::vector<std::string> then;
    };
    std::vector<Brief> briefs;
    std::string again;
    std::vector<std::string> more;
    std::vector<std::string> sentences;
};

// Every digit any of the sets allows.
inline numora::DigitSet union_of(const std::vector<numora::DigitSet>& sets) {
    numora::DigitSet u = 0;
    for (numora::DigitSet s : sets) u |= s;
    return u;
}

// A clause as a sentence of its own: its first letter raised, a full stop.
std::string sentence(const std::string& clause);

// "5", "8 or 9", "1, 2 or 3": the digits a square may or may not be.
std::string either(numora::DigitSet s);
// "5", "1 and 3", "1 2 and 6": digits that go together, as a combination.
std::string together(numora::DigitSet s);
// "1 3 9": digits one after the other, as candidates are said.
std::string plain(numora::DigitSet s);
// "across 10 in 2".
std::string run_name(const numora::RunId& r);
// "3 4".
std::string square(numora::Pos p);
// "3 4, 5 6 and 7 8".
std::string squares_text(const std::vector<numora::Pos>& squares);
// "A, B and C" for any items.
std::string listed(const std::vector<std::string>& items);
// "A, B, and C": the reasons of a hint.
std::string joined(const std::vector<std::string>& clauses);
int count(numora::DigitSet s);

// A step's reason (hint_words.cpp), the expert ones' from
// hint_expert_words.cpp.
Reason reason(const numora::Step& s);

// The expert steps' reasons (hint_expert_words.cpp).
Reason area_sum(const numora::Step& s);
Reason chain(const numora::Step& s);
// "the area of rows 4 to 5": what a nudge points at for an area sum.
std::string area_name(const numora::Step& s);

}  // namespace board::phrases
