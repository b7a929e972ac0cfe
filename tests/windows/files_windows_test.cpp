// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file and the kept game on Windows: wide names, refusals of
// what is no file to write or read, bytes kept as given, and the kept game in
// the roaming application data folder.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"

namespace {

using savefile::Fault;

const std::string small_line =
    R"({"board": [[null, [8, 0], [12, 0]], [[0, 4], 1, 0], [[0, 16], 0, 9]], "difficulty": 9, "size": [3, 3]})";

// "Spiel-größe-ü.numora", spelled out so that the source's encoding does not matter.
const std::string game_name =
    "Spiel-gr\xc3\xb6\xc3\x9f"
    "e-\xc3\xbc.numora";
const std::wstring game_name_w = L"Spiel-gr\u00f6\u00dfe-\u00fc.numora";

std::string utf8(const std::wstring& w) {
    const int n =
        ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

// The file's bytes through the plain Win32 calls, and whether it is there.
std::optional<std::string> bytes_of(const std::wstring& path) {
    const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string out;
    char buf[65536];
    DWORD n = 0;
    while (::ReadFile(h, buf, sizeof buf, &n, nullptr) && n > 0) out.append(buf, n);
    ::CloseHandle(h);
    return out;
}

void put(const std::wstring& path, const std::string& text) {
    const HANDLE h =
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    ASSERT_TRUE(::WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &n, nullptr));
    ::CloseHandle(h);
}

// A fresh folder under the user's temporary folder, its name not ASCII
// either, removed with everything in it.
struct TempDir {
    std::wstring path;
    TempDir() {
        wchar_t base[MAX_PATH + 1];
        const DWORD n = ::GetTempPathW(MAX_PATH + 1, base);
        for (unsigned i = 0; path.empty(); ++i) {
            const std::wstring p = std::wstring(base, n) + L"numora-\u00e4-" +
                                   std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(i);
            if (::CreateDirectoryW(p.c_str(), nullptr)) path = p;
        }
    }
    ~TempDir() {
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(path, ec))
            ::SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(path, ec);
    }
    std::wstring operator/(const std::wstring& name) const { return path + L"\\" + name; }
    std::string utf8_at(const std::wstring& name) const { return utf8(*this / name); }
    std::set<std::wstring> names() const {
        std::set<std::wstring> out;
        for (const auto& e : std::filesystem::directory_iterator(path))
            out.insert(e.path().filename().wstring());
        return out;
    }
};

TEST(WindowsFiles, WritesReplacesAndReadsAFileWithAWideName) {
    TempDir dir;
    const std::string path = dir.utf8_at(game_name_w);
    EXPECT_TRUE(savefile::write_atomically(path, std::string(5000, 'x')));
    EXPECT_TRUE(savefile::write_atomically(path, small_line));
    EXPECT_EQ(bytes_of(dir / game_name_w), small_line) << "the longer old text must be gone";
    EXPECT_EQ(savefile::read_text(path), small_line);
    EXPECT_EQ(dir.names(), std::set<std::wstring>{game_name_w}) << "no temporary file is left";
    EXPECT_EQ(path.substr(path.size() - game_name.size()), game_name);
}

TEST(WindowsFiles, BytesAreKeptAsGivenWithoutLineEndTranslation) {
    TempDir dir;
    const std::string text("a\nb", 3);
    ASSERT_TRUE(savefile::write_atomically(dir.utf8_at(L"lf.numora"), text));
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(::GetFileAttributesExW((dir / L"lf.numora").c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 3u);
    EXPECT_EQ(bytes_of(dir / L"lf.numora"), text);

    const std::string odd("{\"a\": 1}\0\r\n\n\x1a\xff", 14);  // Ctrl+Z ends a text-mode read
    put(dir / L"odd", odd);
    EXPECT_EQ(savefile::read_text(dir.utf8_at(L"odd")), odd);
}

TEST(WindowsFiles, AHiddenFileStaysHidden) {
    TempDir dir;
    put(dir / L"game.numora", "old");
    ASSERT_TRUE(::SetFileAttributesW((dir / L"game.numora").c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(savefile::write_atomically(dir.utf8_at(L"game.numora"), small_line));
    EXPECT_EQ(bytes_of(dir / L"game.numora"), small_line);
    EXPECT_TRUE(::GetFileAttributesW((dir / L"game.numora").c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST(WindowsFiles, AReadOnlyGameIsRefusedAndLeftWhole) {
    TempDir dir;
    put(dir / L"game.numora", "old game");
    ASSERT_TRUE(::SetFileAttributesW((dir / L"game.numora").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(savefile::write_atomically(dir.utf8_at(L"game.numora"), small_line));
    EXPECT_EQ(bytes_of(dir / L"game.numora"), "old game");
    EXPECT_EQ(dir.names(), std::set<std::wstring>{L"game.numora"});
}

TEST(WindowsFiles, FailsWhereNoFileCanBeReplaced) {
    TempDir dir;
    ASSERT_TRUE(::CreateDirectoryW((dir / L"folder.numora").c_str(), nullptr));
    put(dir / L"folder.numora\\inside", "kept");
    put(dir / L"plain", "kept");
    const std::string targets[] = {
        dir.utf8_at(L"folder.numora"),         // a directory stands there
        dir.utf8_at(L"missing\\game.numora"),  // no such directory
        dir.utf8_at(L"plain\\game.numora"),    // the "directory" is a file
        dir.utf8_at(L""),                      // no file name at all
        utf8(dir.path) + "\\bad-\xff.numora",  // not UTF-8
        "NUL",                                 // a device
    };
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(savefile::write_atomically(target, small_line));
    }
    EXPECT_EQ(dir.names(), (std::set<std::wstring>{L"folder.numora", L"plain"}));
    EXPECT_EQ(bytes_of(dir / L"folder.numora\\inside"), "kept");
    EXPECT_EQ(bytes_of(dir / L"plain"), "kept");
}

TEST(WindowsFiles, ReadTextRefusesWhatIsNotASavedGameFile) {
    TempDir dir;
    ASSERT_TRUE(::CreateDirectoryW((dir / L"folder").c_str(), nullptr));
    put(dir / L"big", std::string(savefile::max_file_bytes, ' '));
    put(dir / L"huge", std::string(savefile::max_file_bytes + 1, ' '));
    EXPECT_EQ(savefile::read_text(dir.utf8_at(L"big")).value_or("").size(), savefile::max_file_bytes);
    // A pipe with a server waiting: opening it connects at once, and a read
    // would wait for the server for ever.
    const std::wstring pipe = L"\\\\.\\pipe\\numora-test-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE server = ::CreateNamedPipeW(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1,
                                             4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    for (const std::string& path : {dir.utf8_at(L"huge"), dir.utf8_at(L"folder"), dir.utf8_at(L"missing"),
                                    utf8(pipe), std::string("NUL"), std::string("CON"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(savefile::read_text(path));
    }
    ::CloseHandle(server);
}

// A folder the player may not add files to, holding a game they may write.
// Windows enforces the folder's access list even for an administrator; Wine
// keeps it but does not enforce it, so there the case cannot be made.
TEST(WindowsFiles, WritesInPlaceWhereOnlyTheFileMayBeWritten) {
    TempDir dir;
    const std::wstring folder = dir / L"shared";
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    put(folder + L"\\game.numora", std::string(5000, 'x'));
    // Everyone is denied adding a file or a folder to it; the rest stays.
    BYTE everyone[SECURITY_MAX_SID_SIZE];
    DWORD sid_size = sizeof everyone;
    ASSERT_TRUE(::CreateWellKnownSid(WinWorldSid, nullptr, everyone, &sid_size));
    PACL merged = nullptr, old = nullptr;
    PSECURITY_DESCRIPTOR old_sd = nullptr;
    ASSERT_EQ(::GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                      nullptr, &old, nullptr, &old_sd),
              ERROR_SUCCESS);
    EXPLICIT_ACCESS_W ea{};
    ea.grfAccessPermissions = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY;
    ea.grfAccessMode = DENY_ACCESS;
    ea.grfInheritance = NO_INHERITANCE;
    ea.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    ea.Trustee.ptstrName = reinterpret_cast<wchar_t*>(everyone);
    ASSERT_EQ(::SetEntriesInAclW(1, &ea, old, &merged), ERROR_SUCCESS);
    const DWORD set = ::SetNamedSecurityInfoW(const_cast<wchar_t*>(folder.c_str()), SE_FILE_OBJECT,
                                              DACL_SECURITY_INFORMATION, nullptr, nullptr, merged, nullptr);
    ::LocalFree(merged);
    ::LocalFree(old_sd);
    ASSERT_EQ(set, ERROR_SUCCESS);
    const HANDLE probe = ::CreateFileW((folder + L"\\probe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        ::DeleteFileW((folder + L"\\probe").c_str());
        GTEST_SKIP() << "this system does not enforce a folder's access list (Wine)";
    }

    EXPECT_TRUE(savefile::write_atomically(utf8(folder + L"\\game.numora"), small_line));
    EXPECT_EQ(bytes_of(folder + L"\\game.numora"), small_line) << "the longer old text must be cut off";
    EXPECT_FALSE(savefile::write_atomically(utf8(folder + L"\\new.numora"), small_line))
        << "no file to write in place";
    EXPECT_FALSE(bytes_of(folder + L"\\new.numora"));
}

// Links need a privilege or developer mode; Wine 8 answers that it made one
// and makes nothing. Where none can be made there is nothing to follow.
TEST(WindowsFiles, ASymbolicLinkKeepsPointingAtTheSavedGame) {
    TempDir dir;
    put(dir / L"real.numora", "old");
    if (!::CreateSymbolicLinkW((dir / L"link.numora").c_str(), (dir / L"real.numora").c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
        ::GetFileAttributesW((dir / L"link.numora").c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no symbolic link can be made here";
    EXPECT_TRUE(savefile::write_atomically(dir.utf8_at(L"link.numora"), small_line));
    EXPECT_TRUE(::GetFileAttributesW((dir / L"link.numora").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_EQ(bytes_of(dir / L"real.numora"), small_line);
    EXPECT_EQ(dir.names(), (std::set<std::wstring>{L"link.numora", L"real.numora"}));
}

// The game's own file is never written through a link: the link and the
// file it names stay as they are. Where no link can be made, a folder at the
// name is still refused.
TEST(WindowsFiles, TheKeptGameRefusesALinkOrAFolderAtItsName) {
    TempDir dir;
    put(dir / L"real.numora", "old");
    ::CreateDirectoryW((dir / L"folder.numora").c_str(), nullptr);
    EXPECT_FALSE(savefile::write_atomically(dir.utf8_at(L"folder.numora"), small_line, savefile::Links::refuse));
    if (!::CreateSymbolicLinkW((dir / L"link.numora").c_str(), (dir / L"real.numora").c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
        ::GetFileAttributesW((dir / L"link.numora").c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no symbolic link can be made here";
    EXPECT_FALSE(savefile::write_atomically(dir.utf8_at(L"link.numora"), small_line, savefile::Links::refuse));
    EXPECT_FALSE(savefile::read_text(dir.utf8_at(L"link.numora"), savefile::Links::refuse));
    EXPECT_TRUE(::GetFileAttributesW((dir / L"link.numora").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_EQ(bytes_of(dir / L"real.numora"), "old");
    EXPECT_EQ(dir.names(), (std::set<std::wstring>{L"folder.numora", L"link.numora", L"real.numora"}));
}

// APPDATA for the length of one test, put back afterwards.
struct AppData {
    std::optional<std::wstring> kept;
    AppData() {
        wchar_t buf[32768];
        const DWORD n = ::GetEnvironmentVariableW(L"APPDATA", buf, 32768);
        if (n > 0 && n < 32768) kept = std::wstring(buf, n);
    }
    ~AppData() { ::SetEnvironmentVariableW(L"APPDATA", kept ? kept->c_str() : nullptr); }
    void set(const std::wstring& value) const { ::SetEnvironmentVariableW(L"APPDATA", value.c_str()); }
    void unset() const { ::SetEnvironmentVariableW(L"APPDATA", nullptr); }
};

TEST(WindowsAutosave, LivesInTheRoamingApplicationDataFolder) {
    const AppData appdata;
    TempDir dir;
    const std::wstring roaming = dir / L"Roaming \u00c4pps";  // a user name need not be ASCII
    appdata.set(roaming);
    EXPECT_EQ(savefile::autosave_path(), utf8(roaming) + "\\Numora\\current.numora");

    // Written into a folder made for it, read back as a game, removed.
    EXPECT_EQ(savefile::read_autosave().fault, Fault::silent);
    EXPECT_TRUE(savefile::write_autosave(small_line));
    EXPECT_EQ(bytes_of(roaming + L"\\Numora\\current.numora"), small_line);
    EXPECT_EQ(savefile::read_autosave().fault, Fault::none);
    savefile::remove_autosave();
    EXPECT_FALSE(bytes_of(roaming + L"\\Numora\\current.numora"));
    EXPECT_EQ(savefile::read_autosave().fault, Fault::silent);

    // Under a file no folder can be made.
    put(dir / L"plain", "kept");
    appdata.set(dir / L"plain");
    EXPECT_FALSE(savefile::write_autosave(small_line));
    EXPECT_EQ(bytes_of(dir / L"plain"), "kept");

    // Without the variable the system still names the folder.
    appdata.unset();
    const std::string fallback = savefile::autosave_path();
    SCOPED_TRACE(fallback);
    const std::string tail = "\\Numora\\current.numora";
    ASSERT_GT(fallback.size(), tail.size() + 3);
    EXPECT_EQ(fallback.substr(fallback.size() - tail.size()), tail);
    EXPECT_EQ(fallback[1], ':');
}

}  // namespace
