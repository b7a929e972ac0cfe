// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/square_words.hpp"

#include "board/list_words.hpp"
#include "board/solve_words.hpp"
#include "lang/tr.hpp"
#include "numora/runs.hpp"

namespace board {

namespace {

using settings::Verbosity;

std::string normal_words(const std::string& pos, const numora::Board& b, const numora::Numora& kak,
                         numora::Pos p, numora::DigitSet marks) {
    const numora::Cell& cell = b[p[0]][p[1]];
    if (const auto* n = std::get_if<numora::Number>(&cell)) {
        if (kak.is_entry(p[0], p[1])) {
            const std::string said =
                // TRANSLATORS: a square the player fills, by column and row, "3 4";
                // {number} what it holds, 0 when empty.
                fill(tr("{square}, entry square: {number}"), {{"square", pos}, {"number", *n}});
            return *n == 0 ? with_candidates(said, marks) : said;
        }
        // TRANSLATORS: a square given with the puzzle, by column and row, "3
        // 4"; {number} the number it holds.
        return fill(tr("{square}: {number}"), {{"square", pos}, {"number", *n}});
    }
    if (const auto* c = std::get_if<numora::Clue>(&cell)) {
        if (c->h != 0 && c->v == 0)
            // TRANSLATORS: a clue square, by column and row, "3 4", with the sum
            // of the run going across from it.
            return fill(tr("{square}: Horizontal sum, {sum}"), {{"square", pos}, {"sum", c->h}});
        if (c->v != 0 && c->h == 0)
            // TRANSLATORS: a clue square, by column and row, "3 4", with the sum
            // of the run going down from it.
            return fill(tr("{square}: Vertical sum, {sum}"), {{"square", pos}, {"sum", c->v}});
        // TRANSLATORS: a clue square, by column and row, "3 4", with the sums
        // of the runs going across and down from it.
        return fill(tr("{square}: Horizontal sum: {across}, Vertical sum, {down}"),
                    {{"square", pos}, {"across", c->h}, {"down", c->v}});
    }
    // A blank cell has nothing to tell but where it is; silence would
    // leave the player wondering whether the key was heard.
    // TRANSLATORS: a square that is neither a clue nor to be filled, by
    // column and row, "3 4".
    return fill(tr("{square}: blank"), {{"square", pos}});
}

// What Detailed adds for an entry square, the runs it belongs to: "3 4,
// entry square: 0, across 16 in 2, down 24 in 3".
std::string with_runs(const std::string& said, const numora::Board& b, numora::Pos p) {
    std::vector<std::string> items{said};
    if (const std::optional<numora::RunRef> r = numora::run_at(b, p, numora::Dir::across))
        items.push_back(run_words(true, r->sum, static_cast<long>(r->cells.size())));
    if (const std::optional<numora::RunRef> r = numora::run_at(b, p, numora::Dir::down))
        items.push_back(run_words(false, r->sum, static_cast<long>(r->cells.size())));
    const std::string sep = trc("list separator", "{rest}, {next}");
    return join(items, sep, sep);
}

// What is in the square, without where it is: "empty", "5", "across 16".
std::string brief_words(const numora::Board& b, const numora::Numora& kak, numora::Pos p,
                        numora::DigitSet marks, bool sounds_on) {
    const numora::Cell& cell = b[p[0]][p[1]];
    if (const auto* n = std::get_if<numora::Number>(&cell)) {
        if (*n == 0 && kak.is_entry(p[0], p[1]))
            // TRANSLATORS: what an empty square holds, said alone.
            return with_candidates(trc("a square's content", "empty"), marks);
        return std::to_string(*n);
    }
    if (const auto* c = std::get_if<numora::Clue>(&cell)) {
        if (c->h != 0 && c->v == 0)
            // TRANSLATORS: a clue square, said short: the sum of the run going
            // across from it.
            return fill(tr("across {sum}"), {{"sum", c->h}});
        if (c->v != 0 && c->h == 0)
            // TRANSLATORS: a clue square, said short: the sum of the run going
            // down from it.
            return fill(tr("down {sum}"), {{"sum", c->v}});
        // TRANSLATORS: a clue square, said short: the sums of the runs going
        // across and down from it.
        return fill(tr("across {across}, down {down}"), {{"across", c->h}, {"down", c->v}});
    }
    // TRANSLATORS: a square that is neither a clue nor to be filled, said alone.
    return sounds_on ? std::string() : trc("a square's content", "blank");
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
            if (jumped) {
                const std::string content = brief_words(b, kak, p, marks, /*sounds_on=*/false);
                // TRANSLATORS: where the cursor jumped to, by column and row,
                // "3 4", and what the square holds: "empty", "5", "across 16".
                heard.words = fill(tr("{square}: {content}"), {{"square", pos}, {"content", content}});
            } else {
                heard.words = brief_words(b, kak, p, marks, sounds_on);
            }
            break;
        case Verbosity::detailed:
            heard.words = normal_words(pos, b, kak, p, marks);
            if (std::holds_alternative<numora::Number>(cell) && kak.is_entry(p[0], p[1]))
                heard.words = with_runs(heard.words, b, p);
            break;
        case Verbosity::normal:
            heard.words = normal_words(pos, b, kak, p, marks);
            break;
    }
    return heard;
}

}  // namespace board
