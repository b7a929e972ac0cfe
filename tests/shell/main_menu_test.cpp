#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/panel.h>

#include "gui_test.hpp"
#include "shell/mywin.hpp"

namespace {

struct MainMenu : testing::Test {
    Mywin* win = nullptr;
    void SetUp() override {
        win = new Mywin(nullptr, "Numora. By Orvane.");
        gt::focus(win);
    }
    void TearDown() override {
        win->Destroy();
        gt::pump(50);
    }
    int focused_row() const { return win->items->ItemToRow(win->items->GetCurrentItem()); }
};

TEST_F(MainMenu, StartsFullScreenWithFocusOnNewGame) {
    EXPECT_EQ(win->GetTitle(), "Numora. By Orvane.");
    EXPECT_EQ(win->GetName(), "Numora. By Orvane.");
    EXPECT_TRUE(win->IsFullScreen());
    ASSERT_NE(win->items, nullptr);
    EXPECT_EQ(win->items->GetName(), "Main Menu.");
    EXPECT_EQ(win->items->GetColumn(0)->GetTitle(), "Main Menu.");
    ASSERT_EQ(win->items->GetItemCount(), 3);
    EXPECT_EQ(win->items->GetTextValue(0, 0), "New Game.");
    EXPECT_EQ(win->items->GetTextValue(1, 0), "Load Game.");
    EXPECT_EQ(win->items->GetTextValue(2, 0), "Exit.");
    EXPECT_EQ(focused_row(), 0);
    EXPECT_EQ(win->items->GetSelectedRow(), 0);
    EXPECT_TRUE(gt::wait_until([&] { return wxWindow::FindFocus() == win->items->GetMainWindow() ||
                                            wxWindow::FindFocus() == win->items; }));
    EXPECT_FALSE(win->board);
    EXPECT_FALSE(win->kak);
    EXPECT_EQ(win->grid, nullptr);
}

TEST_F(MainMenu, ArrowKeysMoveThroughTheRows) {
    gt::press(WXK_DOWN);
    EXPECT_EQ(focused_row(), 1);
    gt::press(WXK_DOWN);
    EXPECT_EQ(focused_row(), 2);
    gt::press(WXK_UP);
    EXPECT_EQ(focused_row(), 1);
}

TEST_F(MainMenu, ExitEndsTheProgramWithSuccess) {
    EXPECT_EXIT(
        {
            gt::press(WXK_DOWN);
            gt::press(WXK_DOWN);
            gt::press(WXK_RETURN);
            gt::pump(500);
            std::_Exit(3);  // reached only if Exit. did nothing
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
