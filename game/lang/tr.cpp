// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/tr.hpp"

#include <wx/string.h>
#include <wx/translation.h>

namespace lang {

namespace {

// Looks the game's English up in the loaded catalog and puts values into the result. The lookups
// turn UTF-8 into a wxString, ask wxGetTranslation(), which hands the English back when it has no
// translation, and return through utf8(). fill() runs after a lookup, on the translated pattern,
// so place names must come through translation unchanged.
std::string utf8(const wxString& s) {
    return s.utf8_string();
}

}  // namespace

std::string tr(const char* english) {
    return utf8(wxGetTranslation(wxString::FromUTF8(english)));
}

std::string tr(const std::string& english) {
    return tr(english.c_str());
}

std::string trc(const char* context, const char* english) {
    return utf8(wxGetTranslation(wxString::FromUTF8(english), wxString(), wxString::FromUTF8(context)));
}

// The form is picked by the size of n without its sign, so -1 reads as 1 does.
std::string trn(const char* one, const char* many, long n) {
    return utf8(wxGetTranslation(wxString::FromUTF8(one), wxString::FromUTF8(many),
                                 static_cast<unsigned>(n < 0 ? -n : n)));
}

std::string fill(std::string_view pattern, std::initializer_list<Arg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) break;
        const std::size_t close = pattern.find('}', open + 1);
        if (close == std::string_view::npos) break;
        out.append(pattern, i, open - i);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const Arg* found = nullptr;
        for (const Arg& a : args)
            if (a.name == name) found = &a;
        if (found)
            out += found->value;
        else
            out.append(pattern, open, close - open + 1);
        // Scanning goes on after the place, so braces inside a value are never filled in turn.
        i = close + 1;
    }
    out.append(pattern, i);
    return out;
}

}  // namespace lang
