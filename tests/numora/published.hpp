// SPDX-License-Identifier: GPL-3.0-or-later
// The published puzzles kept with the tests, read once per test program.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "numora/document.hpp"
#include "test_paths.hpp"

// Throws when the file cannot be read or holds fewer documents than expected:
// a missing corpus must fail the test that walks it, never let it pass empty.
inline std::vector<numora::Document> read_puzzles(const std::string& file, std::size_t expected) {
    // Appended piece by piece: g++ 12 at -O2 warns, wrongly, of the chain of +.
    std::string path = test_paths::puzzles_dir;
    path += '/';
    path += file;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<numora::Document> docs;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) docs.push_back(numora::parse_document(line));
    if (docs.size() < expected)
        throw std::runtime_error(path + " holds too few puzzles: " + std::to_string(docs.size()));
    return docs;
}

inline constexpr std::size_t published_count = 499;

inline const std::vector<numora::Document>& published() {
    static const std::vector<numora::Document> docs = read_puzzles("published.jsonl", published_count);
    return docs;
}

inline std::vector<numora::Document> ambiguous() { return read_puzzles("ambiguous.jsonl", 1); }

// As a player meets it: every number cell empty.
inline numora::Board emptied(numora::Board b) {
    for (auto& col : b)
        for (auto& c : col)
            if (numora::is_number(c)) c = numora::Number{0};
    return b;
}
