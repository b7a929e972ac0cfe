// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the catalog: the settings' language, else the desktop's
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Chosen once at start; a language
// picked in Options takes effect when the game next starts, since every open
// window's words were made in the old one.
#pragma once

#include <string>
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

// The language start() chose ("en" before it runs).
const std::string& current();

// What start() was asked for: the setting it read ("" the desktop's).
const std::string& choice();

// The folders searched for <code>/LC_MESSAGES/numora.mo, in order.
std::vector<std::string> catalog_folders();

}  // namespace lang
