// SPDX-License-Identifier: GPL-3.0-or-later
// Making a folder read-only for a test. Root writes through permission bits,
// so the folder is bind-mounted read-only instead, in a mount namespace of
// the calling thread alone (the GUI thread, which does the writing): nothing
// outside the test process ever sees it.
#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace gt {

// False with the step that failed in `why`.
inline bool mount_read_only(const std::string& path, std::string& why) {
    const auto fail = [&](const char* step) {
        why = std::string(step) + ": " + std::strerror(errno);
        return false;
    };
    if (::unshare(CLONE_NEWNS) != 0) return fail("unshare");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return fail("make private");
    if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) return fail("bind");
    if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return fail("remount read-only");
    return true;
}

}  // namespace gt
