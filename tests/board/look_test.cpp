#include "ui/look.hpp"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/panel.h>

#include <cstdlib>

#include "look_fixture.hpp"

namespace {

using BoardLook = look_test::Fixture;
using look_test::framed_board;

// The screen this run was given, by with-x.sh --screen.
TEST(Screen, IsTheOneAskedFor) {
    const char* asked = std::getenv("WITH_X_SCREEN");
    ASSERT_NE(asked, nullptr) << "run under tests/support/with-x.sh";
    const wxSize size = wxDisplay(0u).GetGeometry().GetSize();
    EXPECT_EQ(wxString::Format("%dx%d", size.x, size.y), asked);
}

TEST_F(BoardLook, TheWholeBoardFillsTheScreenInSquareCellsAtEachSize) {
    const wxRect screen = wxDisplay(0u).GetGeometry();
    for (int n : {5, 20}) {
        SCOPED_TRACE(testing::Message() << n << "x" << n << " on " << screen.width << "x" << screen.height);
        open(framed_board(n));
        wxGrid* g = win->grid;
        const int side = g->GetColSize(0);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(g->GetColSize(i), side) << "column " << i;
            EXPECT_EQ(g->GetRowSize(i), side) << "row " << i;
        }
        const wxRect board(cell(0, 0).GetTopLeft(), cell(n - 1, n - 1).GetBottomRight());
        EXPECT_EQ(board.width, n * side);
        EXPECT_EQ(board.height, n * side);
        EXPECT_TRUE(screen.Contains(board))
            << board.x << "," << board.y << " " << board.width << "x" << board.height;
        EXPECT_TRUE(gt::screen_rect(g->GetGridWindow()).Contains(board))
            << "cut off by the grid's own window";
        // As large as the screen allows: the margin leaves less than a cell.
        EXPECT_GT(board.height, std::min(screen.width, screen.height) * 9 / 10);
        // Centred, to a pixel either way.
        EXPECT_NEAR(board.x - screen.x, screen.GetRight() - board.GetRight(), 2);
        EXPECT_NEAR(board.y - screen.y, screen.GetBottom() - board.GetBottom(), 2);

        // The far corner is drawn, not only laid out.
        const wxImage shot = gt::grab_screen();
        // Clear of the sums (the clue cells of the top row have theirs below
        // the diagonal, those of the left column above it), the diagonal and
        // the cursor's frame on [0, 0].
        const struct {
            int x, y;
            double left, top, right, bottom;
            bool dark;
        } areas[] = {
            {0, 0, 0.55, 0.15, 0.85, 0.45, true},      {n - 1, 0, 0.55, 0.08, 0.92, 0.45, true},
            {0, n - 1, 0.08, 0.55, 0.45, 0.92, true},  {1, 1, 0.2, 0.2, 0.8, 0.8, false},
            {n - 1, n - 1, 0.1, 0.1, 0.9, 0.9, false},
        };
        for (const auto& a : areas) {
            SCOPED_TRACE(testing::Message() << "cell " << a.x << "," << a.y);
            const wxRect r = part(a.x, a.y, a.left, a.top, a.right, a.bottom);
            if (a.dark)
                EXPECT_GT(gt::dark_share(shot, r), 0.95);
            else
                EXPECT_GT(gt::light_share(shot, r), 0.95);
        }
        back_home();
    }
}

TEST_F(BoardLook, CellsFollowTheWindowsSize) {
    open(framed_board(8));
    const int full = win->grid->GetColSize(0);
    win->ShowFullScreen(false);
    win->SetClientSize(640, 480);
    ASSERT_TRUE(gt::wait_until([&] { return win->grid->GetColSize(0) < full; })) << "cells kept their size";
    gt::pump(200);
    const int side = win->grid->GetColSize(0);
    EXPECT_EQ(win->grid->GetRowSize(7), side);
    EXPECT_EQ(side, board_cell_size(win->panel->GetClientSize(), 8, 8));
    const wxRect board(cell(0, 0).GetTopLeft(), cell(7, 7).GetBottomRight());
    EXPECT_TRUE(gt::screen_rect(win->panel).Contains(board));
}

// The sample board (see screen_fixture.hpp), cell by cell: what a player
// tells apart without reading.
TEST_F(BoardLook, EachKindOfCellIsToldApartByItsColours) {
    start();
    // Candidates offered for every cell: only an empty entry square shows them.
    win->cells->candidates = [](int x, int y) -> std::uint16_t {
        if (x == 3 && y == 2) return 1u << 0 | 1u << 8;  // 1 and 9
        if (x == 1 && y == 1) return 0;
        return 0x1ff;
    };
    win->grid->Refresh();
    const wxImage shot = gt::grab_screen();
    const Look& l = look();
    ASSERT_FALSE(l.high_contrast);

    struct Area {
        const char* what;
        int x, y;
        double left, top, right, bottom;
        double dark_at_least, dark_at_most, light_at_least, light_at_most;
    };
    const Area areas[] = {
        // Blank and clue cells dark; [0, 0] clue shows no "0" sums.
        {"blank", 0, 2, 0.1, 0.1, 0.9, 0.9, 0.95, 1, 0, 0},
        {"clue [0, 0] above", 0, 0, 0.55, 0.08, 0.92, 0.45, 0.95, 1, 0, 0},
        {"clue [0, 0] below", 0, 0, 0.08, 0.55, 0.45, 0.92, 0.95, 1, 0, 0},
        // The across sum in the upper right, the down sum in the lower left, light.
        {"clue [12, 0] across", 0, 1, 0.55, 0.05, 0.95, 0.45, 0.4, 1, 0.1, 1},
        {"clue [12, 0] no down", 0, 1, 0.05, 0.55, 0.45, 0.95, 0.95, 1, 0, 0},
        {"clue [0, 7] no across", 1, 0, 0.55, 0.05, 0.95, 0.45, 0.95, 1, 0, 0},
        {"clue [0, 7] down", 1, 0, 0.05, 0.55, 0.45, 0.95, 0.4, 1, 0.1, 1},
        {"clue [12, 7] across", 3, 1, 0.55, 0.05, 0.95, 0.45, 0.4, 1, 0.1, 1},
        {"clue [12, 7] down", 3, 1, 0.05, 0.55, 0.45, 0.95, 0.4, 1, 0.1, 1},
        // An empty entry square is light and empty: its text "0" is not drawn.
        {"empty entry", 1, 1, 0.1, 0.1, 0.9, 0.9, 0, 0, 0.98, 1},
        // A filled one: light, its digit large and dark in the middle.
        {"entry 7", 2, 1, 0.1, 0.1, 0.9, 0.9, 0.08, 0.5, 0.5, 1},
        {"entry 7 corner", 2, 1, 0.06, 0.06, 0.22, 0.22, 0, 0, 0.98, 1},
        {"entry 12", 4, 1, 0.1, 0.1, 0.9, 0.9, 0.08, 0.5, 0.5, 1},
        // Candidates small in a 3x3 layout: 1 top left, 9 bottom right, no 5.
        {"candidate 1", 3, 2, 0.05, 0.05, 0.35, 0.35, 0.03, 0.5, 0.5, 1},
        {"candidate 9", 3, 2, 0.65, 0.65, 0.95, 0.95, 0.03, 0.5, 0.5, 1},
        {"no candidate 5", 3, 2, 0.36, 0.36, 0.64, 0.64, 0, 0, 0.98, 1},
        {"candidates small", 3, 2, 0.05, 0.05, 0.95, 0.95, 0.01, 0.2, 0.8, 1},
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(a.what);
        const wxRect r = part(a.x, a.y, a.left, a.top, a.right, a.bottom);
        const double dark = gt::dark_share(shot, r), light = gt::light_share(shot, r);
        EXPECT_GE(dark, a.dark_at_least);
        EXPECT_LE(dark, a.dark_at_most);
        EXPECT_GE(light, a.light_at_least);
        EXPECT_LE(light, a.light_at_most);
    }
    // The fixed 4 at [4, 4] is greyed, unlike the white entry squares.
    EXPECT_GT(gt::colour_share(shot, part(4, 4, 0.05, 0.05, 0.3, 0.3), l.fixed_fill, 8), 0.95);
    EXPECT_EQ(gt::colour_share(shot, part(1, 1, 0.05, 0.05, 0.3, 0.3), l.fixed_fill, 8), 0);
    // Only the drawing changed: the texts a screen reader meets did not.
    EXPECT_EQ(win->grid->GetCellValue(1, 1), "0");
    EXPECT_EQ(win->grid->GetCellValue(1, 3), "[12, 7]");
    EXPECT_EQ(win->grid->GetCellValue(2, 3), "0");
}

// A band along the top edge of cell [x, y], inside its frame.
wxRect top_band(const look_test::Fixture& f, int x, int y) {
    const wxRect c = f.cell(x, y);
    const int w = cursor_width(c.width);
    return wxRect(c.x + w, c.y + 1, c.width - 2 * w, w - 2);
}

TEST_F(BoardLook, AThickCursorFrameFollowsTheArrowKeys) {
    start();
    const wxColour frame = look().cursor;
    const struct {
        int key;
        int x, y;  // where the frame stands afterwards
    } walk[] = {
        {0, 0, 0},        {WXK_RIGHT, 1, 0}, {WXK_DOWN, 1, 1}, {WXK_RIGHT, 2, 1},
        {WXK_DOWN, 2, 2}, {WXK_LEFT, 1, 2},  {WXK_UP, 1, 1},
    };
    EXPECT_GE(cursor_width(win->grid->GetColSize(0)), 3);
    for (const auto& step : walk) {
        SCOPED_TRACE(testing::Message() << "frame at " << step.x << "," << step.y);
        if (step.key) gt::press(step.key);
        ASSERT_EQ(cursor(), std::make_pair(step.x, step.y));
        const wxImage shot = gt::grab_screen();
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) {
                const double share = gt::colour_share(shot, top_band(*this, x, y), frame, 30);
                if (x == step.x && y == step.y)
                    EXPECT_GT(share, 0.9) << "no frame on its cell";
                else
                    EXPECT_LT(share, 0.05) << "a frame left on " << x << "," << y;
            }
    }
}

// Run with GTK_THEME=HighContrast (see look.cmake).
TEST_F(BoardLook, HighContrastThemeGivesWhiteOnBlackAndAYellowCursor) {
    if (!desktop_wants_high_contrast()) GTEST_SKIP() << "not under a HighContrast theme";
    ASSERT_TRUE(look().high_contrast);
    start();
    const wxImage shot = gt::grab_screen();
    EXPECT_EQ(win->panel->GetBackgroundColour(), *wxBLACK);
    const struct {
        const char* what;
        int x, y;
        double left, top, right, bottom;
        double black_at_least, white_at_least;
    } areas[] = {
        {"empty entry", 1, 1, 0.1, 0.1, 0.9, 0.9, 0.98, 0},
        {"entry 7", 2, 1, 0.1, 0.1, 0.9, 0.9, 0.4, 0.08},
        {"clue [12, 7] across", 3, 1, 0.55, 0.05, 0.95, 0.45, 0.4, 0.1},
        {"clue [12, 7] down", 3, 1, 0.05, 0.55, 0.45, 0.95, 0.4, 0.1},
    };
    for (const auto& a : areas) {
        SCOPED_TRACE(a.what);
        const wxRect r = part(a.x, a.y, a.left, a.top, a.right, a.bottom);
        EXPECT_GE(gt::colour_share(shot, r, *wxBLACK, 10), a.black_at_least);
        EXPECT_GE(gt::colour_share(shot, r, *wxWHITE, 10), a.white_at_least);
    }
    // A blank cell is hatched, so it does not pass for an empty square.
    const double hatch = 1 - gt::colour_share(shot, part(0, 2, 0.1, 0.1, 0.9, 0.9), *wxBLACK, 10);
    EXPECT_GT(hatch, 0.05);
    EXPECT_LT(hatch, 0.6);
    EXPECT_EQ(look().cursor, *wxYELLOW);
    EXPECT_GT(gt::colour_share(shot, top_band(*this, 0, 0), *wxYELLOW, 10), 0.9);
    gt::press(WXK_RIGHT);
    const wxImage moved = gt::grab_screen();
    EXPECT_GT(gt::colour_share(moved, top_band(*this, 1, 0), *wxYELLOW, 10), 0.9);
    EXPECT_LT(gt::colour_share(moved, top_band(*this, 0, 0), *wxYELLOW, 10), 0.05);
}

}  // namespace
