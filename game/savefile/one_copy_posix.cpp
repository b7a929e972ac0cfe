// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef _WIN32

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "savefile/files.hpp"
#include "savefile/one_copy.hpp"

namespace savefile {

namespace {

// The runtime folder, when it is an absolute path to a folder of the
// player's; a missing one, /proc or another user's is no place for the lock.
std::string runtime_folder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return {};
    struct stat st {};
    if (::stat(runtime, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return {};
    return runtime;
}

enum class Tried { held, taken, no_place };

// The lock in folder. The file is opened, never followed through a link, and
// stays open, and so locked, until the process ends: the descriptor is
// deliberately never closed.
Tried try_lock(const std::string& folder) {
    if (folder.empty()) return Tried::no_place;
    const std::string path = folder + "/numora.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return Tried::no_place;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Tried::no_place;
    }
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) return Tried::held;
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? Tried::taken : Tried::no_place;
}

}  // namespace

OneCopy take_one_copy_lock() {
    bool held = false;
    const std::string data = files::data_folder();
    for (const std::string& folder : {runtime_folder(), data}) {
        if (folder == data && (data.empty() || !files::make_folders(data))) continue;
        switch (try_lock(folder)) {
            case Tried::held:
                held = true;
                break;
            case Tried::taken:
                return OneCopy::another;
            case Tried::no_place:
                break;
        }
    }
    return held ? OneCopy::alone : OneCopy::unknown;
}

}  // namespace savefile

#endif  // _WIN32
