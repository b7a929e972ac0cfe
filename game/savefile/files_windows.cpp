// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer on Windows, with the contracts of savefile.hpp and files.hpp.
// Every call is the wide-character one: the game's paths are UTF-8, and the
// narrow calls would read them in the system's code page. The bytes given are
// the bytes on disk, with no CRLF translation anywhere.
#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "platform/utf16_windows.hpp"
#include "savefile/files.hpp"
#include "savefile/savefile.hpp"

namespace savefile {

namespace {

// Nothing for text that is not UTF-8, or that holds a NUL the system would
// stop the name at: either would name another file than the one meant.
std::optional<std::wstring> widen(const std::string& s) {
    if (s.find('\0') != std::string::npos) return std::nullopt;
    return platform::utf16(s, /*strict=*/true);
}

// Empty for a name that is not valid UTF-16.
std::string narrow(const std::wstring& w) {
    if (w.empty() || w.size() > INT_MAX) return {};
    const int size = static_cast<int>(w.size());
    const int n =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, w.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, w.data(), size, s.data(), n, nullptr, nullptr);
    return s;
}

// Closes on every path out, including the failure paths.
struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle() { close(); }
    bool ok() const { return h != INVALID_HANDLE_VALUE; }
    bool close() {
        const bool closed = !ok() || ::CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
        return closed;
    }
};

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool write_all(HANDLE h, std::string_view text) {
    while (!text.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), DWORD{1} << 30));
        DWORD written = 0;
        if (!::WriteFile(h, text.data(), chunk, &written, nullptr) || written == 0) return false;
        text.remove_prefix(written);
    }
    return true;
}

// A file on a disk, not a directory, a device (NUL, CON, COM1) or a pipe.
bool is_disk_file(HANDLE h, DWORD* attributes = nullptr) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info)) return false;
    if (attributes) *attributes = info.dwFileAttributes;
    return !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A symbolic link, a junction or any other reparse point: opened with
// FILE_FLAG_OPEN_REPARSE_POINT, the handle is the link's own.
bool is_link(DWORD attributes) { return attributes & FILE_ATTRIBUTE_REPARSE_POINT; }
DWORD reparse_flag(Links links) { return links == Links::refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0; }

// Where the file behind an open handle really is: through a symbolic link,
// the file it names. Wine shows a link on the Unix side as a plain file, but
// this call still sees through it. A \\?\ path, which every call below takes
// as it is; empty when the system cannot tell.
std::wstring final_path(HANDLE h) {
    std::wstring out(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetFinalPathNameByHandleW(h, out.data(), static_cast<DWORD>(out.size()),
                                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0) return {};
        if (n < out.size()) {
            out.resize(n);
            return out;
        }
        out.resize(n);
    }
}

// The folder refuses a new file, though the file itself may still be
// written: a game in a shared folder the player may only change. A full disk
// is not this case: truncating there would lose the old game.
bool no_room_beside(DWORD err) {
    return err == ERROR_ACCESS_DENIED || err == ERROR_WRITE_PROTECT;
}

// Without a temporary file the old content cannot be kept whole: the file is
// cut to nothing and written over, then flushed. Opened without truncating so
// that nothing is cut before it is known to be a file on a disk.
bool write_in_place(const std::wstring& target, std::string_view text, Links links) {
    Handle f{::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | reparse_flag(links), nullptr)};
    DWORD attributes = 0;
    return f.ok() && is_disk_file(f.h, &attributes) && !(links == Links::refuse && is_link(attributes)) &&
           ::SetEndOfFile(f.h) && write_all(f.h, text) && ::FlushFileBuffers(f.h) && f.close();
}

}  // namespace

bool write_atomically(const std::string& path, std::string_view text, Links links) {
    if (links == Links::own) links = Links::refuse;
    const std::optional<std::wstring> wide = widen(path);
    if (!wide) return false;
    // What stands there must be a file that may be written: the move below
    // would replace a read-only one, and a device is no place for a game.
    // Hidden and system files stay so, as a file keeps its mode on Linux.
    // Replacing a symbolic link would cut it off from the file it names; the
    // player meant that file. A dangling link does not open: the link itself
    // is replaced.
    std::wstring target = *wide;
    DWORD carried = 0;
    {
        // With Links::refuse the link itself is opened, and refused; the move
        // below replaces whatever stands at the name, never what it names.
        Handle old{::CreateFileW(target.c_str(), 0, share_all, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | reparse_flag(links), nullptr)};
        if (old.ok()) {
            DWORD attributes = 0;
            if (!is_disk_file(old.h, &attributes) || (attributes & FILE_ATTRIBUTE_READONLY)) return false;
            if (links == Links::refuse && is_link(attributes)) return false;
            carried = attributes &
                      (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
            if (links == Links::follow)
                if (std::wstring real = final_path(old.h); !real.empty()) target = std::move(real);
        } else if (links == Links::refuse && ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
            return false;  // something stands there that cannot even be opened
        }
    }
    // A drive-relative name such as C:game.numora ends at the colon.
    const auto cut = target.find_last_of(L"\\/:");
    const std::wstring prefix = cut == std::wstring::npos ? L"" : target.substr(0, cut + 1);
    std::wstring base = cut == std::wstring::npos ? target : target.substr(cut + 1);
    if (base.empty()) return false;
    // Names are at most 255 UTF-16 units; a cut never splits a pair.
    if (base.size() > 200) base.resize(IS_HIGH_SURROGATE(base[199]) ? 199 : 200);

    Handle tmp;
    std::wstring tmp_path;
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && !tmp.ok(); ++attempt) {
        tmp_path = prefix + L"." + base + L"." + std::to_wstring(::GetCurrentProcessId()) + L"." +
                   std::to_wstring(counter++) + L".tmp";
        tmp.h = ::CreateFileW(tmp_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              carried ? carried : FILE_ATTRIBUTE_NORMAL, nullptr);
        if (tmp.ok()) break;
        const DWORD err = ::GetLastError();
        if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS)
            return no_room_beside(err) && write_in_place(target, text, links);
    }
    if (!tmp.ok()) return false;

    // Write-through makes the new name reach the disk before the call returns,
    // as the folder's fsync does on Linux.
    const bool written =
        write_all(tmp.h, text) && ::FlushFileBuffers(tmp.h) && tmp.close() &&
        ::MoveFileExW(tmp_path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!written) {
        tmp.close();  // an open file cannot be deleted
        ::DeleteFileW(tmp_path.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> read_text(const std::string& path, Links links, bool* too_large) {
    if (too_large) *too_large = false;
    if (links == Links::own) links = Links::refuse;
    const std::optional<std::wstring> wide = widen(path);
    if (!wide || wide->empty()) return std::nullopt;
    // Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open; a device
    // or a pipe does, at once, and the type check refuses it before any read
    // could wait on it.
    Handle f{::CreateFileW(wide->c_str(), GENERIC_READ, share_all, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | reparse_flag(links), nullptr)};
    DWORD attributes = 0;
    if (!f.ok() || !is_disk_file(f.h, &attributes)) return std::nullopt;
    if (links == Links::refuse && is_link(attributes)) return std::nullopt;
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(f.h, &size)) return std::nullopt;
    if (static_cast<unsigned long long>(size.QuadPart) > max_file_bytes) {
        if (too_large) *too_large = true;
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(f.h, buf, sizeof buf, &n, nullptr)) return std::nullopt;
        if (n == 0) break;
        // The file may grow while it is read.
        if (text.size() + n > max_file_bytes) {
            if (too_large) *too_large = true;
            return std::nullopt;
        }
        text.append(buf, n);
    }
    return text;
}

namespace files {

namespace {

std::wstring environment(const wchar_t* name) {
    std::wstring value;
    DWORD n = ::GetEnvironmentVariableW(name, nullptr, 0);
    while (n > 0) {
        value.resize(n);
        const DWORD got = ::GetEnvironmentVariableW(name, value.data(), n);
        if (got < n) {
            value.resize(got);
            return value;
        }
        n = got;  // changed in between: try again at its new length
    }
    return {};
}

// The folder the running program is in, ending in a separator; empty when
// the system cannot tell.
std::wstring program_folder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        if (path.size() >= 32768) return {};  // longer than any path the system allows
        path.resize(path.size() * 2);         // cut short: the whole name did not fit
    }
    const auto cut = path.find_last_of(L"\\/");
    return cut == std::wstring::npos ? std::wstring{} : path.substr(0, cut + 1);
}

bool is_file(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::string data_folder() {
    // A portable copy, marked by portable.txt beside the program, keeps the
    // player's games and settings beside itself: they travel with it on a
    // stick and nothing is left on the machine it ran on. Should its folder's
    // name not convert, nothing is kept rather than kept elsewhere.
    if (const std::wstring here = program_folder(); !here.empty() && is_file(here + L"portable.txt"))
        return narrow(here + L"data");
    // GetEnvironmentVariableW, not _wgetenv: it also sees a value set with
    // SetEnvironmentVariableW, which the C library's copy does not.
    std::wstring base = environment(L"APPDATA");
    if (base.empty()) {
        PWSTR known = nullptr;
        if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &known)))
            base = known;
        ::CoTaskMemFree(known);
    }
    std::string folder = narrow(base);
    if (folder.empty()) return {};
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + "Numora";
}

std::string config_folder() { return data_folder(); }

bool make_folders(const std::string& folder) {
    const std::optional<std::wstring> wide = widen(folder);
    if (!wide || wide->empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(*wide), ec);
    return !ec;
}

void remove_file(const std::string& path) {
    const std::optional<std::wstring> wide = widen(path);
    if (!wide || wide->empty()) return;
    const DWORD attributes = ::GetFileAttributesW(wide->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) || is_link(attributes))
        return;
    ::DeleteFileW(wide->c_str());
}

}  // namespace files

}  // namespace savefile

#endif  // _WIN32
