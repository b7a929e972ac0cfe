// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

#include "savefile/one_copy.hpp"

namespace savefile {

OneCopy take_one_copy_lock() {
    // The name is the session's, "numora-" and the player's: another
    // player's copy on the same machine is no concern of this one.
    std::wstring name = L"numora-";
    wchar_t user[257] = {};
    DWORD size = 257;
    if (::GetUserNameW(user, &size)) name += user;
    // The handle is deliberately never closed: Windows closes it, and lets
    // the name go, however the process ends.
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
    if (!mutex) return OneCopy::unknown;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return OneCopy::another;
    }
    return OneCopy::alone;
}

}  // namespace savefile

#endif  // _WIN32
