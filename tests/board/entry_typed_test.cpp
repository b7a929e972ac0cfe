// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/msgdlg.h>

#include "entry_fixture.hpp"

namespace {

using entry_test::BoardScreen;

struct TypedNumber : BoardScreen {
    void SetUp() override { open(entry_test::four_by_four(), &entry_test::four_by_four_entries); }
};

struct Typed {
    std::string text;
    int closed_with;     // the key that closes the dialog
    std::string result;  // the square afterwards; it held 4 before
    bool oops;           // the "below 1" box is shown
    std::string warned = "";  // what is heard: a placed number that breaks a rule is warned of
};

TEST_F(TypedNumber, EnterAsksForANumberAndPlacesOnlyAPositiveOne) {
    const Typed cases[] = {
        {" 7 ", WXK_RETURN, "7", false, "Across 4 in 2 has no combination with 7."},
        {"+7", WXK_RETURN, "7", false, "Across 4 in 2 has no combination with 7."},
        {"007", WXK_RETURN, "7", false, "Across 4 in 2 has no combination with 7."},
        {"12", WXK_RETURN, "12", false, "12 is not a digit from 1 to 9."},
        {"7", WXK_ESCAPE, "7", false, "Across 4 in 2 has no combination with 7."},  // Cancel still hands over the text
        {"0", WXK_RETURN, "4", true},
        {"-3", WXK_RETURN, "4", true},
        {"abc", WXK_RETURN, "4", false},
        {"3.5", WXK_RETURN, "4", false},
        {"", WXK_RETURN, "4", false},
        {"", WXK_ESCAPE, "4", false},
        {"123456789012345678901234567890", WXK_RETURN, "4", false},
        {"-123456789012345678901234567890", WXK_RETURN, "4", true},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE("typed \"" + c.text + "\", closed with " +
                     (c.closed_with == WXK_RETURN ? "OK" : "Cancel"));
        go(2, 1);
        press('4');
        speech.clear();

        gt::Dialogs dialogs;
        dialogs.then(gt::Dialogs::type_then(c.text, c.closed_with));
        if (c.oops) dialogs.then(gt::Dialogs::keys({WXK_RETURN}));
        dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));  // any further one is a fault; don't hang on it

        EXPECT_EQ(press(WXK_RETURN), "[2, 1]\n");
        ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 1; }));

        ASSERT_EQ(dialogs.shown.size(), c.oops ? 2u : 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "dialog");
        EXPECT_EQ(dialogs.shown[0].name, "Enter the number you wish to place.");
        if (c.oops) {
            EXPECT_EQ(dialogs.shown[1].kind, "message");
            EXPECT_EQ(dialogs.shown[1].title, "oops");
            EXPECT_EQ(dialogs.shown[1].message, "You must enter a positive number that is greater than 0.");
            EXPECT_EQ(dialogs.shown[1].style, wxOK | wxICON_INFORMATION);
        }
        EXPECT_EQ((*win->game->board)[2][1], numora::Cell{numora::Number{std::stoll(c.result)}});
        EXPECT_EQ(text(2, 1), c.result);
        EXPECT_EQ(cursor(), (numora::Pos{2, 1}));
        // Back from the prompt (and the box), the square is heard again, as it
        // now stands, then any warning.
        std::vector<std::string> heard = {"3 2, entry square: " + c.result};
        if (!c.warned.empty()) heard.push_back(c.warned);
        EXPECT_EQ(speech.lines, heard);
    }
}

}  // namespace
