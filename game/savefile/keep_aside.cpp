// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a damaged file aside, the same on every system: the standard
// library's renames are the system's own (rename, MoveFileExW).
#include <filesystem>
#include <optional>
#include <system_error>

#include "savefile/files.hpp"
#include "savefile/savefile.hpp"

namespace savefile::files {

namespace {

namespace fs = std::filesystem;

// The game's paths are the system's bytes on Linux and UTF-8 on Windows.
fs::path native(const std::string& p) {
#ifdef _WIN32
    return fs::path(std::u8string(p.begin(), p.end()));
#else
    return fs::path(p);
#endif
}

enum class Slot { free, kept, taken };

// What stands at one of the names a file is kept under: nothing, a file kept
// before (and when it was kept), or anything else, which is not the game's.
Slot slot_at(const fs::path& p, fs::file_time_type& kept_at) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (st.type() == fs::file_type::not_found) return Slot::free;
    if (ec || st.type() != fs::file_type::regular) return Slot::taken;
    kept_at = fs::last_write_time(p, ec);
    return ec ? Slot::taken : Slot::kept;
}

}  // namespace

bool keep_aside(const std::string& path, const std::string* text) {
    std::error_code ec;
    const fs::path from = native(path);
    const bool plain = fs::symlink_status(from, ec).type() == fs::file_type::regular && !ec;
    if (!plain && !text) return false;
    // The first free name, else the one kept longest ago.
    std::optional<std::string> into;
    fs::file_time_type oldest{};
    for (int i = 0; i < kKeptAside; ++i) {
        const std::string name = path + ".bad" + (i == 0 ? std::string() : "." + std::to_string(i));
        fs::file_time_type kept_at{};
        const Slot slot = slot_at(native(name), kept_at);
        if (slot == Slot::free) {
            into = name;
            break;
        }
        if (slot == Slot::kept && (!into || kept_at < oldest)) {
            into = name;
            oldest = kept_at;
        }
    }
    if (!into) return false;
    if (!plain) return write_atomically(*into, *text, Links::refuse);
    // A rename replaces the name itself, never what a link there names.
    fs::rename(from, native(*into), ec);
    if (ec) return false;
    // Its time becomes the time it was kept, so the oldest kept goes first.
    fs::last_write_time(native(*into), fs::file_time_type::clock::now(), ec);
    return true;
}

}  // namespace savefile::files
