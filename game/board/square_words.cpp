// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/square_words.hpp"

#include "board/solve_words.hpp"
#include "numora/runs.hpp"

namespace board {

namespace {

using settings::Verbosity;

std::string normal_words(const std::string& pos, const numora::Board& b, const numora::Numora& kak,
                         numora::Pos p, numora::DigitSet marks) {
    const numora::Cell& cell = b[p[0]][p[1]];
    if (const auto* n = std::get_if<numora::Number>(&cell)) {
        if (kak.is_entry(p[0], p[1]))
            return pos + ", entry square: " + std::to_string(*n) +
                   (*n == 0 ? candidates_suffix(marks) : std::string());
        return pos + ": " + std::to_string(*n);
    }
    if (const auto* c = std::get_if<numora::Clue>(&cell)) {
        if (c->h != 0 && c->v == 0) return pos + ": Horizontal sum, " + std::to_string(c->h);
        if (c->v != 0 && c->h == 0) return pos + ": Vertical sum, " + std::to_string(c->v);
        return pos + ": Horizontal sum: " + std::to_string(c->h) + ", Vertical sum, " + std::to_string(c->v);
    }
    // A blank cell has nothing to tell but where it is; silence would
    // leave the player wondering whether the key was heard.
    return pos + ": blank";
}

// ", across 16 in 2, down 24 in 3": the runs an entry square belongs to.
std::string runs_words(const numora::Board& b, numora::Pos p) {
    std::string out;
    for (const auto& [dir, name] :
         {std::pair{numora::Dir::across, "across"}, std::pair{numora::Dir::down, "down"}})
        if (const std::optional<numora::RunRef> r = numora::run_at(b, p, dir))
            out += std::string(", ") + name + " " + std::to_string(r->sum) + " in " +
                   std::to_string(r->cells.size());
    return out;
}

// What is in the square, without where it is: "empty", "5", "across 16".
std::string brief_words(const numora::Board& b, const numora::Numora& kak, numora::Pos p,
                        numora::DigitSet marks, bool sounds_on) {
    const numora::Cell& cell = b[p[0]][p[1]];
    if (const auto* n = std::get_if<numora::Number>(&cell)) {
        if (*n == 0 && kak.is_entry(p[0], p[1])) return "empty" + candidates_suffix(marks);
        return std::to_string(*n);
    }
    if (const auto* c = std::get_if<numora::Clue>(&cell)) {
        if (c->h != 0 && c->v == 0) return "across " + std::to_string(c->h);
        if (c->v != 0 && c->h == 0) return "down " + std::to_string(c->v);
        return "across " + std::to_string(c->h) + ", down " + std::to_string(c->v);
    }
    return sounds_on ? std::string() : std::string("blank");
}

}  // namespace

Heard square_words(const numora::Board& b, const numora::Numora& kak, numora::Pos p, numora::DigitSet marks,
                   Verbosity v, bool jumped, bool sounds_on) {
    Heard heard;
    const numora::Cell& cell = b[p[0]][p[1]];
    if (std::holds_alternative<numora::Clue>(cell))
        heard.sound = sound::Earcon::clue;
    else if (numora::is_blank(cell))
        heard.sound = sound::Earcon::blank;
    const std::string pos = numora::position_text(p[0], p[1]);
    switch (v) {
        case Verbosity::brief:
            if (jumped)
                heard.words = pos + ": " + brief_words(b, kak, p, marks, /*sounds_on=*/false);
            else
                heard.words = brief_words(b, kak, p, marks, sounds_on);
            break;
        case Verbosity::detailed:
            heard.words = normal_words(pos, b, kak, p, marks);
            if (std::holds_alternative<numora::Number>(cell) && kak.is_entry(p[0], p[1]))
                heard.words += runs_words(b, p);
            break;
        case Verbosity::normal:
            heard.words = normal_words(pos, b, kak, p, marks);
            break;
    }
    return heard;
}

}  // namespace board
