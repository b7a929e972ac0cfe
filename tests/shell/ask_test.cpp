// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "gui_test.hpp"
#include "ui/mydialog.hpp"

namespace {

// Drives ask() through its dialog with prepared key presses, and checks the text it returns and
// the names the dialog goes by. Each answer is queued with then() before the ask() that uses it,
// and the dialogs met are kept in shown. The field comes back as it stands, spaces included, and
// Escape does not empty it.
TEST(Ask, ReturnsTheFieldWhicheverButtonClosesIt) {
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::type_then("7", WXK_ESCAPE));  // typed, then Cancel
    EXPECT_EQ(ask("Enter the number you wish to place."), "7");
    dialogs.then(gt::Dialogs::keys({WXK_RETURN}));  // OK on an empty field
    EXPECT_EQ(ask("Enter the number you wish to place."), "");
    dialogs.then(gt::Dialogs::type_then("  12 "));
    EXPECT_EQ(ask("Enter the number you wish to place."), "  12 ");
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].name, "Enter the number you wish to place.");
    EXPECT_EQ(dialogs.shown[0].accessible, "Enter the number you wish to place.");
}

TEST(Ask, ATitleNamesTheDialogAndTheQuestionStaysOnScreen) {
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::type_then("3"));
    EXPECT_EQ(ask("Enter the number you wish to place.", "", false, nullptr, "Place a number."), "3");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].accessible, "Place a number.");
}

TEST(Ask, DefaultTextIsSelectedSoTypingReplacesIt) {
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::type_then("42"));
    EXPECT_EQ(ask("Number?", "old"), "42");
    // Escape with nothing typed leaves the preset in the field, so the default itself comes back.
    dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));
    EXPECT_EQ(ask("Number?", "old"), "old");
}

}  // namespace
