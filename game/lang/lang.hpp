// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the catalog: the settings' language, else the desktop's
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Chosen once at start; a language
// picked in Options takes effect when the game next starts, since every open
// window's words were made in the old one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lang {

struct Language {
    std::string code;  // the catalog's folder name: "es", "pt_BR"
    std::string name;  // in its own language: "Español"
};

// The languages the game ships, in the order Options offers them.
const std::vector<Language>& shipped();

// Loads the catalog for `choice` ("" for the desktop's language) and the
// toolkit's own for its stock buttons. Returns the language in use, "en"
// when no catalog matched.
std::string start(const std::string& choice);

// The game's catalog for the language asked for was found damaged (cut
// short, or its tables pointing outside it) and passed over, and no other
// could be loaded: the game speaks English, and says so once.
bool catalog_damaged();

// Whether a compiled catalog (.mo) is whole enough for the toolkit to read:
// its header, its string tables and every string inside the file, each
// ended by its NUL, and a plural formula any language could have.
bool catalog_is_whole(std::string_view mo);

// The language start() chose ("en" before it runs).
const std::string& current();

// What start() was asked for: the setting it read ("" the desktop's).
const std::string& choice();

// The folders searched for <code>/LC_MESSAGES/numora.mo, in order.
std::vector<std::string> catalog_folders();

}  // namespace lang
