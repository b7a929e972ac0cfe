// The shared collection of published puzzles, read once per test program.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "numora/document.hpp"

inline std::vector<numora::Document> read_puzzles(const std::string& file) {
    std::vector<numora::Document> docs;
    std::ifstream in(std::string(PUZZLES_DIR) + "/" + file);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) docs.push_back(numora::parse_document(line));
    return docs;
}

inline const std::vector<numora::Document>& published() {
    static const std::vector<numora::Document> docs = read_puzzles("published.jsonl");
    return docs;
}

// As a player meets it: every number cell empty.
inline numora::Board emptied(numora::Board b) {
    for (auto& col : b)
        for (auto& c : col)
            if (numora::is_number(c)) c = numora::Number{0};
    return b;
}
