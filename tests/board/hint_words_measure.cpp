// SPDX-License-Identifier: GPL-3.0-or-later
// How long the hints are: every puzzle of the files played to its end by H
// alone, each part of each hint made in every shipped language through its
// real catalog, and its words counted; Shift+H's likewise. Prints the
// longest of each per language and fails when one is over the most.
// Usage: hint_words_measure [--over] FILE...   (jsonl puzzle files, with
//        solutions; --over prints every part over the most, and every part
//        of a hint said in more than one, with its technique)
#include <wx/init.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/hint_words.hpp"
#include "lang/lang.hpp"
#include "numora/document.hpp"
#include "numora/hint_play.hpp"

namespace {

struct Longest {
    int words = 0, over = 0;
    std::string text;
    void add(const std::string& said, int most) {
        const int n = board::word_count(said);
        if (n > most) ++over;
        if (n > words) words = n, text = said;
    }
};

}  // namespace

int main(int argc, char** argv) {
    wxInitializer init;  // the toolkit's base, which finds and reads the catalogs
    if (!init.IsOk() || argc < 2) return 2;
    const bool list_over = std::string(argv[1]) == "--over";
    std::vector<std::pair<numora::Step, numora::DigitSet>> said;
    int puzzles = 0, unfinished = 0;
    for (int i = list_over ? 2 : 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            ++puzzles;
            unfinished += !numora::play_by_hints(numora::parse_document(line).board, nullptr, &said).finished;
        }
    }
    std::printf("%d puzzles played by H to the end (%d not), %zu hints\n", puzzles, unfinished, said.size());
    std::vector<std::string> codes{"en"};
    for (const lang::Language& l : lang::shipped())
        if (l.code != "en") codes.push_back(l.code);
    int status = unfinished ? 1 : 0;
    for (const std::string& code : codes) {
        const std::string got = lang::start(code);
        if (code != "en" && got != code) {
            std::fprintf(stderr, "%s: no catalog loads\n", code.c_str());
            status = 1;
            continue;
        }
        Longest part, nudge;
        std::size_t parts = 0, paged = 0;
        std::map<std::string, int> paged_by;
        for (const auto& [step, left] : said) {
            const std::vector<std::string> p = board::hint_parts(step, left);
            parts += p.size();
            paged += p.size() > 1;
            if (p.size() > 1) ++paged_by[numora::name_of(step.technique)];
            for (const std::string& s : p) {
                part.add(s, board::hint_words_most);
                if (list_over && (board::word_count(s) > board::hint_words_most || p.size() > 1))
                    std::printf("%s %s: %s\n", code.c_str(), numora::name_of(step.technique), s.c_str());
            }
            nudge.add(board::nudge(step), board::nudge_words_most);
        }
        std::printf("%-6s %zu parts (%zu hints said in more than one); longest %d words, %d over %d: %s\n",
                    code.c_str(), parts, paged, part.words, part.over, board::hint_words_most,
                    part.text.c_str());
        std::string by;
        for (const auto& [technique, n] : paged_by)
            by += (by.empty() ? "" : ", ") + technique + " " + std::to_string(n);
        std::printf("%-6s said in more than one, by technique: %s\n", code.c_str(), by.c_str());
        std::printf("%-6s Shift+H: longest %d words, %d over %d: %s\n", code.c_str(), nudge.words, nudge.over,
                    board::nudge_words_most, nudge.text.c_str());
        if (part.over || nudge.over) status = 1;
    }
    return status;
}
