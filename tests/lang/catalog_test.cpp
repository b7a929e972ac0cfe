// SPDX-License-Identifier: GPL-3.0-or-later
// A compiled catalog is checked before the toolkit parses it: a whole one
// passes, and each way of cutting or damaging it is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "lang/lang.hpp"
#include "test_paths.hpp"

namespace {

// Takes the built Spanish catalog as a sample that must pass lang::catalog_is_whole, then damages
// copies of it one way at a time, each of which must be refused. The words of its header give the
// places to damage, so the size check on the loaded text has to come first: a file that can't be
// opened yields an empty string, and word does no bounds check.
std::string spanish() {
    std::ifstream in(std::string(test_paths::locale_dir) + "/es/LC_MESSAGES/numora.mo", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Puts the bytes together lowest first, whatever the machine's own order. Without the cast to
// unsigned char, a byte of 0x80 or more could be sign-extended and fill the higher bits with ones.
std::uint32_t word(const std::string& mo, std::size_t at) {
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i)
        w |= static_cast<std::uint32_t>(static_cast<unsigned char>(mo[at + i])) << (8 * i);
    return w;
}

void set_word(std::string& mo, std::size_t at, std::uint32_t w) {
    for (std::size_t i = 0; i < 4; ++i) mo[at + i] = static_cast<char>((w >> (8 * i)) & 0xff);
}

TEST(Catalog, AWholeCatalogPassesAndEveryDamageIsRefused) {
    const std::string whole = spanish();
    ASSERT_GT(whole.size(), 1000u) << "no Spanish catalog built in " << test_paths::locale_dir;
    EXPECT_TRUE(lang::catalog_is_whole(whole));
    const std::uint32_t count = word(whole, 8), originals = word(whole, 12), translations = word(whole, 16);
    // An entry is two words, length then offset, so with 3 strings the last entry starts 16 bytes
    // into the table.
    const std::uint32_t last = translations + (count - 1) * 8;  // the last translation's entry
    struct Case {
        const char* name;
        std::string mo;
    };
    const auto changed = [&](std::size_t at, std::uint32_t w) {
        std::string mo = whole;
        set_word(mo, at, w);
        return mo;
    };
    const auto plural = [&](const std::string& formula) {
        // The header (the translation of the empty text, the first) written
        // over in place, padded with spaces to its length.
        std::string mo = whole;
        const std::uint32_t length = word(whole, translations), at = word(whole, translations + 4);
        std::string header = "Plural-Forms: nplurals=2; plural=" + formula + ";\n";
        // The length must stay the same, or the table entry would no longer fit the text. A longer
        // header would be cut here.
        header.resize(length, ' ');
        mo.replace(at, length, header);
        return mo;
    };
    // Some values sit right at a limit: 27 bytes is one short of the seven header words. Others
    // would wrap in 32-bit sums: an offset plus 0xfffffff0 comes out 16 below the offset, and
    // 0x40000000 hash entries of 4 bytes come to 0.
    const Case cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut inside the header", whole.substr(0, 27)},
        {"cut inside the tables", whole.substr(0, originals + 12)},
        {"cut before the last string's end", whole.substr(0, whole.size() - 1)},
        {"not a catalog", changed(0, 0x12345678)},
        {"a revision no reader knows", changed(4, 0x00020000)},
        {"more strings than the tables hold", changed(8, count * 1000)},
        {"the table of originals outside the file", changed(12, static_cast<std::uint32_t>(whole.size()))},
        {"a string past the end", changed(last + 4, static_cast<std::uint32_t>(whole.size()) - 2)},
        {"a string's length past the end", changed(last, 0xfffffff0u)},
        {"a hash table outside the file", changed(20, 0x40000000u)},
        {"a string without its NUL", changed(last, word(whole, last) + 1)},
        {"a plural formula nested past any language's",
         plural(std::string(20, '(') + "n" + std::string(20, ')'))},
        {"nothing", ""},
    };
    // Shows that the nested formula is refused for its nesting and not for the rewriting.
    EXPECT_TRUE(lang::catalog_is_whole(plural("(n != 1)"))) << "the header written over as the cases are";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(lang::catalog_is_whole(c.mo));
    }
    // The same catalog written on a machine of the other byte order.
    std::string swapped = whole;
    const auto flip = [&](std::size_t at) { std::reverse(swapped.begin() + at, swapped.begin() + at + 4); };
    for (std::size_t at = 0; at < 28; at += 4) flip(at);
    // The table offsets were read before the header was flipped. Only the words are turned round;
    // the strings are bytes and stay.
    for (std::uint32_t table : {originals, translations})
        for (std::size_t at = table; at < table + count * 8; at += 4) flip(at);
    EXPECT_TRUE(lang::catalog_is_whole(swapped));
}

}  // namespace
