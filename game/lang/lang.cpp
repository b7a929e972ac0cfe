// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/lang.hpp"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

#include <cstdlib>
#include <filesystem>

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

}  // namespace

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
#ifdef NUMORA_BUILD_LOCALE
    // A game run from its build folder speaks the catalogs built beside it.
    if (is_dir(NUMORA_BUILD_LOCALE)) out.push_back(NUMORA_BUILD_LOCALE);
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
    auto* t = new wxTranslations;
    wxTranslations::Set(t);  // owns it from here
    for (const std::string& dir : catalog_folders())
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString::FromUTF8(dir));
    if (!choice.empty()) t->SetLanguage(wxString::FromUTF8(choice));
    t->AddStdCatalog();
    const bool found = t->AddCatalog("numora", wxLANGUAGE_ENGLISH_US);
    const wxString best = t->GetBestTranslation("numora", wxLANGUAGE_ENGLISH_US);
    chosen() = found && !best.empty() ? best.utf8_string() : std::string("en");
    return chosen();
}

const std::string& current() {
    return chosen();
}

const std::string& choice() {
    return asked();
}

}  // namespace lang
