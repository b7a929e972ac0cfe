// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/autosave.hpp"

#include <optional>

#include "savefile/files.hpp"

namespace savefile {

namespace {

// Callers rule out an empty folder first: with one, the POSIX result would be "/current.numora", a
// file in the root folder.
std::string autosave_in(const std::string& folder) {
    return folder + files::separator + "current.numora";
}

}  // namespace

std::string autosave_path() {
    const std::string folder = files::data_folder();
    return folder.empty() ? std::string() : autosave_in(folder);
}

bool write_autosave(std::string_view text) {
    const std::string folder = files::data_folder();
    // The folder must exist before the write, because the temporary file is created in it, beside
    // the target.
    return !folder.empty() && files::make_folders(folder) &&
           write_atomically(autosave_in(folder), text, Links::refuse);
}

Game read_autosave() {
    const std::string path = autosave_path();
    const std::optional<std::string> text = path.empty() ? std::nullopt : read_text(path, Links::refuse);
    // An empty path also gives no text, so having no data folder ends as silently as having no
    // file.
    if (!text) {
        Game none;
        none.fault = Fault::silent;
        return none;
    }
    return read_game(*text);
}

void remove_autosave() {
    // With no data folder write_autosave fails before writing, so there is nothing to remove.
    if (const std::string path = autosave_path(); !path.empty()) files::remove_file(path);
}

}  // namespace savefile
