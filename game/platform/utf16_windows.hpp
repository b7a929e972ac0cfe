// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the game's text everywhere, to the UTF-16 Windows calls take.
#pragma once
#ifdef _WIN32

#include <windows.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// strict: nothing for text that is not UTF-8 (a file name must name exactly
// the file meant). Otherwise a bad byte becomes U+FFFD and the rest stays.
inline std::optional<std::wstring> utf16(std::string_view utf8, bool strict) {
    if (utf8.empty()) return std::wstring();
    if (utf8.size() > INT_MAX) return std::nullopt;
    const DWORD flags = strict ? MB_ERR_INVALID_CHARS : 0;
    const int size = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, nullptr, 0);
    if (n <= 0) return std::nullopt;
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, out.data(), n);
    return out;
}

}  // namespace platform

#endif
