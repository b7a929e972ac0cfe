// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer on Linux and the other POSIX systems; files_windows.cpp
// keeps the same contracts there.
#ifndef _WIN32

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "savefile/files.hpp"
#include "savefile/savefile.hpp"

namespace savefile {

namespace {

// Closes on every path out, including the failure paths.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Replacing a symbolic link would cut it off from the file it names; the
// player meant that file.
std::string real_target(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return path;  // a dangling link: replace the link itself
    std::string out = resolved;
    std::free(resolved);
    return out;
}

// A link the settings file may be reached through: to a regular file of the
// player's own (stat follows it to the end).
bool links_to_own_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

bool is_link(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Links::own as one of the other two for this path, or nothing when the link
// there leads anywhere but to a file of the player's.
std::optional<Links> settle(const std::string& path, Links links) {
    if (links != Links::own) return links;
    if (!is_link(path)) return Links::refuse;
    if (!links_to_own_file(path)) return std::nullopt;
    return Links::follow;
}

// The folder refuses a new file, though the file itself may still be
// written: a game in a shared folder the player may only change. A full disk
// is not this case: truncating there would lose the old game.
bool no_room_beside(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// Without a temporary file the old content cannot be kept whole: the file is
// truncated and written over, then flushed.
// Opened with O_NONBLOCK so that a FIFO put there since the check cannot
// hold the game; the type is checked again on the open file before the cut.
bool write_in_place(const std::string& target, std::string_view text, Links links) {
    const int nofollow = links == Links::refuse ? O_NOFOLLOW : 0;
    Fd f{::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | nofollow)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(f.fd, 0) != 0) return false;
    return write_all(f.fd, text) && ::fsync(f.fd) == 0 && ::close(f.release()) == 0;
}

}  // namespace

bool write_atomically(const std::string& path, std::string_view text, Links asked) {
    const std::optional<Links> settled = settle(path, asked);
    if (!settled) return false;
    const Links links = *settled;
    if (links == Links::refuse) {
        // What stands at the path is itself replaced by the rename below, so a
        // link is never followed; anything but a plain file is left alone.
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    }
    const std::string target = links == Links::follow ? real_target(path) : path;
    const auto slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return false;
    // The rename below would replace a file that may not be written: refuse
    // it as opening it for writing would.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;
    // The temporary name must stay within NAME_MAX even for a long file name.
    if (base.size() > 200) base.resize(200);

    // Created with 0666 so that the umask gives a new file the usual mode.
    Fd tmp;
    std::string tmp_path;
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && tmp.fd < 0; ++attempt) {
        tmp_path = dir + "/." + base + "." + std::to_string(::getpid()) + "." +
                   std::to_string(counter++) + ".tmp";
        tmp.fd = ::open(tmp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (tmp.fd < 0 && errno != EEXIST) return no_room_beside(errno) && write_in_place(target, text, links);
    }
    if (tmp.fd < 0) return false;

    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Best effort: only root can give a file away to its old owner.
        [[maybe_unused]] const int r = ::fchown(tmp.fd, old.st_uid, old.st_gid);
        ::fchmod(tmp.fd, old.st_mode & 07777);
    }

    const bool written = write_all(tmp.fd, text) && ::fsync(tmp.fd) == 0 && ::close(tmp.release()) == 0 &&
                         ::rename(tmp_path.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(tmp_path.c_str());
        return false;
    }
    // The rename itself lives in the directory; without this a power cut could
    // still bring back the old file. Failing here loses nothing already saved.
    Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0) ::fsync(d.fd);
    return true;
}

std::optional<std::string> read_text(const std::string& path, Links asked, bool* too_large) {
    if (too_large) *too_large = false;
    const std::optional<Links> links = settle(path, asked);
    if (!links) return std::nullopt;
    // O_NONBLOCK so that opening a FIFO returns at once; the type check below
    // then refuses it. Reads of a regular file ignore the flag.
    Fd f{
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (*links == Links::refuse ? O_NOFOLLOW : 0))};
    if (f.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // The link may have been changed since it was looked at: the file opened
    // is the one judged.
    if (asked == Links::own && *links == Links::follow && st.st_uid != ::geteuid()) return std::nullopt;
    if (static_cast<std::uintmax_t>(st.st_size) > max_file_bytes) {
        if (too_large) *too_large = true;
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        if (text.size() + static_cast<std::size_t>(n) > max_file_bytes) {
            // Grown while it was read.
            if (too_large) *too_large = true;
            return std::nullopt;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

namespace files {

namespace {

// The XDG folder named by variable, or the home folder's default for it.
std::string xdg_folder(const char* variable, const char* under_home) {
    std::string base;
    if (const char* xdg = std::getenv(variable); xdg && *xdg) {
        base = xdg;
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        base = std::string(h) + under_home;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        base = std::string(pw->pw_dir) + under_home;
    }
    return base.empty() ? std::string() : base + "/numora";
}

}  // namespace

std::string data_folder() { return xdg_folder("XDG_DATA_HOME", "/.local/share"); }

std::string config_folder() { return xdg_folder("XDG_CONFIG_HOME", "/.config"); }

bool make_folders(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return !ec;
}

void remove_file(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
}

}  // namespace files

}  // namespace savefile

#endif  // _WIN32
