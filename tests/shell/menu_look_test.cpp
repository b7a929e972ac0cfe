// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

#include "game_window.hpp"
#include "new_game_steps.hpp"
#include "pixels.hpp"
#include "puzzle/new_game.hpp"
#include "ui/menu_list.hpp"

namespace {

// Checks that the menus are large and centred, by font sizes and window geometry and also by the
// pixels on the screen. The helpers measure against the desktop's default font, so the limits
// follow the machine's settings instead of fixed numbers. The fixture waits for the full-screen
// window to settle before anything is measured, and the last test tries make_menu_list() on a
// frame of its own.
double default_points() {
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFractionalPointSize();
}

// The tallest line of dark ink (black text on the light rows) in r, in pixels.
int tallest_dark_line(const wxImage& shot, const wxRect& r) {
    // Counts consecutive pixel rows holding any dark pixel and keeps the longest run: ink, ink,
    // blank, ink gives runs of 1, 2, 0, 1 and a result of 2. A blank row between text lines keeps
    // them from adding up.
    int best = 0, run = 0;
    for (int y = r.y; y <= r.GetBottom(); ++y) {
        bool ink = false;
        for (int x = r.x; x <= r.GetRight() && !ink; ++x) ink = gt::brightness(shot, x, y) < 96;
        run = ink ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// Type at least twice the desktop's, seen on the screen: the capitals of a
// row stand taller than half a line of that doubled type.
void expect_large_type(wxDataViewListCtrl* list) {
    EXPECT_GE(list->GetFont().GetFractionalPointSize(), 2 * default_points());
    wxFont doubled = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    doubled.SetFractionalPointSize(2 * default_points());
    wxClientDC dc(list);
    dc.SetFont(doubled);
    const int line = dc.GetTextExtent("Ag").y;
    EXPECT_GE(tallest_dark_line(gt::grab_screen(), gt::screen_rect(list)), line / 2);
    // Rows tall enough for the type; a long list may scroll, but shows ten.
    dc.SetFont(list->GetFont());
    int in_view = 0;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        const int height = list->GetItemRect(list->RowToItem(i)).height;
        if (height == 0) continue;  // scrolled out of view
        ++in_view;
        EXPECT_GE(height, dc.GetTextExtent("Ag").y) << "row " << i;
    }
    // A list of 7 has to show all 7 rows, one of 20 at least 10.
    EXPECT_GE(in_view, std::min(list->GetItemCount(), 10));
}

// Compares opposite margins: 1000 pixels wide at x 460 on a screen 1920 wide leaves 460 on the
// left and 1919 - 1459 = 460 on the right. Slack limits the difference between the margins, so the
// rectangle may sit off centre by half of it.
void expect_centred(const wxRect& r, const wxRect& screen, int slack) {
    EXPECT_TRUE(screen.Contains(r));
    EXPECT_NEAR(r.x - screen.x, screen.GetRight() - r.GetRight(), slack);
    EXPECT_NEAR(r.y - screen.y, screen.GetBottom() - r.GetBottom(), slack);
}

struct MenuLook : gt::WindowTest {
    gt::Dialogs dialogs;
    // Taken when the fixture is built, before a test body replaces the global maker; TearDown puts
    // it back for the tests that follow.
    PuzzleMaker real = puzzle_maker;
    void SetUp() override {
        open();
        gt::wait_until([&] { return win->IsFullScreen(); });
        gt::pump(200);
    }
    void TearDown() override {
        puzzle_maker = real;
        close();
    }
};

TEST_F(MenuLook, MainMenuIsLargeTypeInTheMiddleOfTheScreen) {
    wxDataViewListCtrl* list = win->items;
    expect_large_type(list);
    for (int row = 0; row < 3; ++row) {
        const wxRect r = list->GetItemRect(list->RowToItem(row));
        EXPECT_LE(r.GetBottom(), list->GetClientSize().y) << "row " << row << " out of view";
    }
    expect_centred(gt::screen_rect(list), wxDisplay(0u).GetGeometry(), 2);
}

TEST_F(MenuLook, SizeDialogIsLargeTypeWithAGoButtonOfItsOwnSize) {
    puzzle_maker = [](int, numora::Level) -> std::unique_ptr<numora::Numora> { return nullptr; };
    // An ASSERT inside the callback leaves only the callback, so this flag shows that the checks
    // ran through to the end.
    bool checked = false;
    ASSERT_TRUE(gt::new_game_from_menu(dialogs, [&](wxDialog* d) {
        gt::focus(d);
        gt::pump(200);
        auto* list = dynamic_cast<wxDataViewListCtrl*>(wxWindow::FindWindowByName("Board size.", d));
        auto* go = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel("Go!", d));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(go, nullptr);
        expect_large_type(list);
        EXPECT_GE(go->GetFont().GetFractionalPointSize(), 2 * default_points());
        // Equal to its best size means that the layout gave the button no extra room.
        EXPECT_EQ(go->GetSize(), go->GetBestSize()) << "Go! stretched";
        EXPECT_LT(go->GetSize().y, list->GetSize().y / 4);
        expect_centred(d->GetScreenRect(), wxDisplay(0u).GetClientArea(), 40);
        checked = true;
        gt::press(WXK_ESCAPE);
    }));
    EXPECT_TRUE(checked);
}

// The helper other lists are made with.
TEST(MenuList, MakesANamedLargeListStartingOnItsFirstRow) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "lists");
    wxDataViewListCtrl* list = make_menu_list(frame, "Difficulty.", {"Easy.", "Medium.", "Hard."});
    // With no rows there is no first row to start on, so the helper must leave the current item
    // unset.
    wxDataViewListCtrl* empty = make_menu_list(frame, "Nothing.", {});
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list);
    sizer->Add(empty);
    frame->SetSizerAndFit(sizer);
    frame->Show();
    gt::pump(100);
    EXPECT_EQ(list->GetParent(), frame);
    ASSERT_EQ(list->GetColumnCount(), 1u);
    EXPECT_EQ(list->GetColumn(0)->GetTitle(), "Difficulty.");
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetTextValue(0, 0), "Easy.");
    EXPECT_EQ(list->GetTextValue(2, 0), "Hard.");
    EXPECT_EQ(list->ItemToRow(list->GetCurrentItem()), 0);
    EXPECT_EQ(list->GetSelectedRow(), 0);
    EXPECT_EQ(list->GetName(), "Difficulty.");
    EXPECT_EQ(gt::accessible_name(list), "Difficulty.");
    EXPECT_GE(list->GetFont().GetFractionalPointSize(), 2 * default_points());

    EXPECT_EQ(empty->GetItemCount(), 0);
    EXPECT_FALSE(empty->GetCurrentItem().IsOk());
    EXPECT_EQ(gt::accessible_name(empty), "Nothing.");
    // wx puts off deleting a frame until events are handled, so the pump lets that happen within
    // this test.
    frame->Destroy();
    gt::pump(50);
}

}  // namespace
