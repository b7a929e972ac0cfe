// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/lang.hpp"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "build_paths.hpp"
#include "savefile/savefile.hpp"

namespace lang {

namespace {

std::string& chosen() {
    static std::string c = "en";
    return c;
}

std::string& asked() {
    static std::string a;
    return a;
}

bool is_dir(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

// A catalog of the game's was found damaged, and passed over.
bool& damaged_seen() {
    static bool seen = false;
    return seen;
}

std::uint32_t word_at(std::string_view mo, std::size_t at, bool swapped) {
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto byte =
            static_cast<std::uint32_t>(static_cast<unsigned char>(mo[at + (swapped ? 3 - i : i)]));
        w |= byte << (8 * i);
    }
    return w;
}

// The toolkit works out plural forms with a recursive parser: a formula
// nested past any language's keeps it from the stack.
bool plural_forms_sane(std::string_view header) {
    const std::size_t at = header.find("Plural-Forms:");
    if (at == std::string_view::npos) return true;
    const std::string_view line = header.substr(at, header.find('\n', at) - at);
    if (line.size() > 512) return false;
    int depth = 0;
    for (char c : line) {
        if (c == '(' && ++depth > 16) return false;
        if (c == ')') --depth;
    }
    return true;
}

// The catalogs, looked for where the toolkit's own loader looks, in the same
// order, but each checked before the toolkit parses it: its parser trusts the
// file's offsets, and a truncated or damaged catalog would crash the game at
// every start. A damaged one is passed over for the next place.
class CheckedLoader : public wxFileTranslationsLoader {
public:
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override {
        for (const wxString& dir : search_dirs(lang)) {
            const wxFileName file(dir, domain, "mo");
            if (!file.FileExists()) continue;
            const std::optional<std::string> mo = savefile::read_text(file.GetFullPath().utf8_string());
            if (mo && catalog_is_whole(*mo)) {
                if (wxMsgCatalog* cat = wxMsgCatalog::CreateFromData(
                        wxScopedCharBuffer::CreateNonOwned(mo->data(), mo->size()), domain))
                    return cat;
            }
            if (domain == "numora") damaged_seen() = true;
        }
        return nullptr;
    }

private:
    // prefix/lang/LC_MESSAGES, prefix and prefix/lang for each prefix, as
    // the toolkit searches them.
    static std::vector<wxString> search_dirs(const wxString& lang) {
        std::vector<wxString> prefixes;
        for (const std::string& dir : catalog_folders()) prefixes.push_back(wxString::FromUTF8(dir));
        prefixes.push_back(
            wxStandardPaths::Get().GetLocalizedResourcesDir(lang, wxStandardPaths::ResourceCat_Messages));
#ifndef _WIN32
        if (const char* lc_path = std::getenv("LC_PATH"); lc_path && *lc_path) prefixes.push_back(lc_path);
        if (const wxString installed = wxGetInstallPrefix(); !installed.empty())
            prefixes.push_back(installed + "/share/locale");
#endif
        std::vector<wxString> dirs;
        for (const wxString& prefix : prefixes) {
            const wxString in_lang = wxFileName(prefix, lang).GetFullPath();
            for (const wxString& d : {in_lang + wxFILE_SEP_PATH + "LC_MESSAGES", prefix, in_lang})
                if (std::find(dirs.begin(), dirs.end(), d) == dirs.end()) dirs.push_back(d);
        }
        return dirs;
    }
};

}  // namespace

bool catalog_is_whole(std::string_view mo) {
    // The header: magic, revision, count, the two string tables, the hash table.
    constexpr std::size_t kHeader = 28;
    if (mo.size() < kHeader) return false;
    const bool swapped = word_at(mo, 0, false) == 0xde120495u;
    if (!swapped && word_at(mo, 0, false) != 0x950412deu) return false;
    if ((word_at(mo, 4, swapped) >> 16) > 1) return false;  // a major revision no reader knows
    const std::uint64_t size = mo.size(), count = word_at(mo, 8, swapped);
    const std::uint64_t originals = word_at(mo, 12, swapped), translations = word_at(mo, 16, swapped);
    const std::uint64_t hash_size = word_at(mo, 20, swapped), hash_at = word_at(mo, 24, swapped);
    if (originals + count * 8 > size || translations + count * 8 > size) return false;
    if (hash_size > 0 && hash_at + hash_size * 4 > size) return false;
    // Every string inside the file, and ended by its NUL.
    for (const std::uint64_t table : {originals, translations}) {
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t length = word_at(mo, table + i * 8, swapped);
            const std::uint64_t at = word_at(mo, table + i * 8 + 4, swapped);
            if (at + length >= size || mo[at + length] != '\0') return false;
        }
    }
    // The header entry: the translation of the empty text.
    if (count > 0 && word_at(mo, originals, swapped) == 0) {
        const std::uint64_t length = word_at(mo, translations, swapped),
                            at = word_at(mo, translations + 4, swapped);
        if (!plural_forms_sane(mo.substr(at, length))) return false;
    }
    return true;
}

const std::vector<Language>& shipped() {
    // Each name as its own speakers write it, so a player who cannot read the
    // current language still finds theirs.
    static const std::vector<Language> all = {
        {"en", "English"},
        {"es", "Español"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"pt_BR", "Português do Brasil"},
    };
    return all;
}

std::vector<std::string> catalog_folders() {
    std::vector<std::string> out;
    // The tests' own catalogs (a pseudo-language) come first.
    if (const char* dir = std::getenv("NUMORA_LOCALEDIR"); dir && is_dir(dir)) out.push_back(dir);
#ifndef _WIN32
    // A game run from its build folder speaks the catalogs built beside it.
    if (is_dir(build_paths::build_locale)) out.push_back(build_paths::build_locale);
#endif
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
#ifdef _WIN32
    // Beside the program: <lang>\numora.mo, the zip's and the installer's layout.
    out.push_back(exe.GetPath().utf8_string());
#else
    // bin/../share/locale: the prefix the game was installed to.
    wxFileName share(exe.GetPath(), "");
    share.RemoveLastDir();
    share.AppendDir("share");
    share.AppendDir("locale");
    const std::string installed = share.GetPath().utf8_string();
    if (is_dir(installed)) out.push_back(installed);
#endif
    return out;
}

std::string start(const std::string& choice) {
    asked() = choice;
    damaged_seen() = false;
    auto* t = new wxTranslations;
    wxTranslations::Set(t);  // owns it from here
    t->SetLoader(new CheckedLoader);
    for (const std::string& dir : catalog_folders())
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString::FromUTF8(dir));
    if (!choice.empty()) t->SetLanguage(wxString::FromUTF8(choice));
    t->AddStdCatalog();
    const bool found = t->AddCatalog("numora", wxLANGUAGE_ENGLISH_US);
    const wxString best = t->GetBestTranslation("numora", wxLANGUAGE_ENGLISH_US);
    chosen() = found && !best.empty() ? best.utf8_string() : std::string("en");
    return chosen();
}

bool catalog_damaged() {
    return damaged_seen() && chosen() == "en";
}

const std::string& current() {
    return chosen();
}

const std::string& choice() {
    return asked();
}

}  // namespace lang
