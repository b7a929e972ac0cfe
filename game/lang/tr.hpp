// SPDX-License-Identifier: GPL-3.0-or-later
// The player's words in the player's language. Every text the player hears or
// sees is written here in English and marked with one of the functions below;
// `xgettext` finds the marks (po/CMakeLists.txt) and the language's catalog
// gives the words back. A text with no translation stays English, so a game
// with no catalog loaded (the tests, LC_ALL=C) says exactly what it always did.
//
// Sentences are whole patterns with named places, {digit} or {run}, filled by
// fill(): a translator may move a place, never drop or rename it.
//
// Plain C++ in the interface, UTF-8 in and out; the window code makes its
// wxStrings with wxString::FromUTF8.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lang {

std::string tr(const char* english);
// A text only a data file knows (a lesson's words): looked up the same way,
// extracted by scripts/lesson_strings.py rather than xgettext.
std::string tr(const std::string& english);
// The same English word can need two translations ("across" the run, "Across"
// the heading): the context tells them apart.
std::string trc(const char* context, const char* english);
// "1 mistake" / "2 mistakes": the language's own plural rules pick the form.
std::string trn(const char* one, const char* many, long n);

struct Arg {
    std::string_view name;
    std::string value;
    Arg(std::string_view n, std::string v) : name(n), value(std::move(v)) {}
    Arg(std::string_view n, const char* v) : name(n), value(v) {}
    Arg(std::string_view n, long long v) : name(n), value(std::to_string(v)) {}
    Arg(std::string_view n, long v) : name(n), value(std::to_string(v)) {}
    Arg(std::string_view n, int v) : name(n), value(std::to_string(v)) {}
    Arg(std::string_view n, unsigned v) : name(n), value(std::to_string(v)) {}
};

// The pattern with each {name} replaced by its value; a place with no value
// is left as it stands, so a faulty translation shows rather than crashes.
std::string fill(std::string_view pattern, std::initializer_list<Arg> args);

}  // namespace lang

using lang::fill;
using lang::tr;
using lang::trc;
using lang::trn;

// Marks a text for the catalog where a table defines it; tr() looks it up
// where it is said. (The toolkit's headers define the same.)
#ifndef N_
#define N_(english) english
#endif
