// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files in and out, for tests that check what the game wrote or hand it
// a file to read.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gt {

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes the folders on the way.
inline void write_file(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace gt
