#include "savefile/autosave.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace savefile {

namespace {

std::string data_home() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    }
    return home.empty() ? std::string() : home + "/.local/share";
}

}  // namespace

std::string autosave_path() {
    const std::string base = data_home();
    return base.empty() ? std::string() : base + "/numora/current.numora";
}

bool write_autosave(std::string_view text) {
    const std::filesystem::path path = autosave_path();
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return false;
    return write_atomically(path.string(), text);
}

Game read_autosave() {
    const std::string path = autosave_path();
    const std::optional<std::string> text = path.empty() ? std::nullopt : read_text(path);
    if (!text) {
        Game none;
        none.fault = Fault::silent;
        return none;
    }
    return read_game(*text);
}

void remove_autosave() {
    if (const std::string path = autosave_path(); !path.empty()) ::unlink(path.c_str());
}

}  // namespace savefile
