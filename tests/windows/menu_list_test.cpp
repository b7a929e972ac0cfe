// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows menu lists, as a screen reader finds them: a native list view
// named after its heading, with the rows in order and the cursor on the
// first, or on Medium in the size dialog's difficulty list.
#include "ui/menu_list.hpp"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/panel.h>

// After the toolkit's headers, which set windows.h up their own way.
#include <oleacc.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "puzzle/size_dlg.hpp"
#include "shell/mywin.hpp"

namespace {

// IID_IAccessible, spelt out: mingw-w64 defines it in two of the libraries
// this program links, which then collide.
constexpr GUID kIAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What Windows screen readers read as the control's name (MSAA).
std::wstring accessible_name(wxWindow* w) {
    IAccessible* acc = nullptr;
    if (FAILED(AccessibleObjectFromWindow(static_cast<HWND>(w->GetHWND()), static_cast<DWORD>(OBJID_CLIENT),
                                          kIAccessible, reinterpret_cast<void**>(&acc))) ||
        !acc)
        return L"(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring out = SUCCEEDED(acc->get_accName(self, &name)) && name ? name : L"(no name)";
    SysFreeString(name);
    acc->Release();
    return out;
}

std::vector<wxString> rows_of(const MenuList* list) {
    std::vector<wxString> rows;
    for (int r = 0; r < list->GetItemCount(); ++r) rows.push_back(menu_row_text(list, r));
    return rows;
}

struct WindowsLists : testing::Test {
    wxFrame* frame = nullptr;
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "lists");
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }
};

}  // namespace

TEST_F(WindowsLists, AMenuIsANamedListViewWithItsRowsAndTheFirstCurrent) {
    MenuList* list = make_menu_list(frame, "Main Menu.", {"New Game.", "Load Game.", "Exit."});
    EXPECT_TRUE(list->InReportView());
    EXPECT_EQ(list->GetColumnCount(), 1);
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(list->GetColumn(0, heading));
    EXPECT_EQ(heading.GetText(), "Main Menu.");
    EXPECT_EQ(rows_of(list), (std::vector<wxString>{"New Game.", "Load Game.", "Exit."}));
    EXPECT_EQ(menu_current_row(list), 0);
    EXPECT_EQ(menu_selected_row(list), 0);
    EXPECT_EQ(accessible_name(list), L"Main Menu.");
    menu_select_row(list, 2);
    EXPECT_EQ(menu_current_row(list), 2);
    EXPECT_EQ(menu_selected_row(list), 2);
}

TEST_F(WindowsLists, EnterChoosesTheCurrentRowOnce) {
    MenuList* list = make_menu_list(frame, "Main Menu.", {"New Game.", "Load Game.", "Exit."});
    std::vector<int> chosen;
    on_menu_choice(list, [&](int row) { chosen.push_back(row); });
    menu_select_row(list, 1);
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(list);
    list->ProcessWindowEvent(enter);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
}

TEST_F(WindowsLists, TheSizeDialogOffersEverySizeAndMediumByDefault) {
    auto* dlg = new size_dlg(frame);
    std::vector<wxString> sizes;
    for (int n = 5; n <= 20; ++n) sizes.push_back(wxString::Format("%dx%d", n, n));
    EXPECT_EQ(rows_of(dlg->bmenu), sizes);
    EXPECT_EQ(menu_current_row(dlg->bmenu), 0);
    EXPECT_EQ(accessible_name(dlg->bmenu), L"Board size.");
    EXPECT_EQ(rows_of(dlg->levels), (std::vector<wxString>{"Easy.", "Medium.", "Hard.", "Expert."}));
    EXPECT_EQ(accessible_name(dlg->levels), L"Difficulty.");
    EXPECT_EQ(dlg->level(), numora::Level::medium);
    dlg->Destroy();
}

// A player with some sight looks to the middle of the screen first.
TEST(WindowsScreen, TheMainMenuFillsTheWindowWithTheListInTheMiddle) {
    auto* win = new Mywin(nullptr, "Numora. By Orvane.");
    wxYield();
    ASSERT_NE(win->panel, nullptr);
    EXPECT_EQ(win->panel->GetSize(), win->GetClientSize());
    const wxRect list = win->items->GetRect();
    const wxSize room = win->GetClientSize();
    EXPECT_LE(std::abs(list.x + list.width / 2 - room.x / 2), 2);
    EXPECT_LE(std::abs(list.y + list.height / 2 - room.y / 2), 2);
    win->Destroy();
    wxYield();
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
