// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a sentence's places, and the English that comes back when no
// catalog is loaded.
#include <gtest/gtest.h>

#include "lang/tr.hpp"

namespace {

TEST(Fill, PlacesTakeTheirValuesWhereverTheTranslationPutsThem) {
    struct Case {
        const char* pattern;
        const char* want;
    };
    const Case cases[] = {
        {"Must be {digit}: {why}.", "Must be 9: across 17 in 2 is 8 and 9."},
        // A translator may move a place before another.
        {"{why}: debe ser {digit}.", "across 17 in 2 is 8 and 9: debe ser 9."},
        // Said twice, filled twice.
        {"{digit} or {digit}", "9 or 9"},
        // A place with no value shows as it stands, never crashes.
        {"Row {row}, {digit}.", "Row {row}, 9."},
        // Braces that name nothing, or never close.
        {"{} {digit", "{} {digit"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fill(c.pattern, {{"digit", 9}, {"why", "across 17 in 2 is 8 and 9"}}), c.want) << c.pattern;
}

TEST(Fill, ValuesAreNotFilledAgain) {
    // A value that happens to hold a place's name (a voice's name, say) stays as it is.
    EXPECT_EQ(fill("Voice: {name}. {digit}", {{"name", "{digit}"}, {"digit", 3}}), "Voice: {digit}. 3");
}

TEST(Tr, WithNoCatalogTheEnglishComesBack) {
    EXPECT_EQ(tr("New Game."), "New Game.");
    EXPECT_EQ(trc("direction", "across"), "across");
    EXPECT_EQ(trn("{n} mistake", "{n} mistakes", 1), "{n} mistake");
    EXPECT_EQ(trn("{n} mistake", "{n} mistakes", 2), "{n} mistakes");
    EXPECT_EQ(tr(std::string("Press A to hear the across run.")), "Press A to hear the across run.");
}

}  // namespace
