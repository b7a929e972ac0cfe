// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look.hpp"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/panel.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "look_fixture.hpp"
#include "options/option_rows.hpp"
#include "settings/settings.hpp"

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
    win->board_screen->cells->candidates = [](int x, int y) -> std::uint16_t {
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
    // Entry squares black, clue cells a dark grey: they differ in fill too.
    const wxColour clue = look().clue_fill;
    EXPECT_NE(clue, *wxBLACK);
    const struct {
        const char* what;
        int x, y;
        double left, top, right, bottom;
        wxColour fill;
        double fill_at_least, white_at_least;
    } areas[] = {
        {"empty entry", 1, 1, 0.1, 0.1, 0.9, 0.9, *wxBLACK, 0.98, 0},
        {"entry 7", 2, 1, 0.1, 0.1, 0.9, 0.9, *wxBLACK, 0.4, 0.08},
        {"clue [12, 7] across", 3, 1, 0.55, 0.05, 0.95, 0.45, clue, 0.4, 0.1},
        {"clue [12, 7] down", 3, 1, 0.05, 0.55, 0.45, 0.95, clue, 0.4, 0.1},
    };
    for (const auto& a : areas) {
        SCOPED_TRACE(a.what);
        const wxRect r = part(a.x, a.y, a.left, a.top, a.right, a.bottom);
        EXPECT_GE(gt::colour_share(shot, r, a.fill, 10), a.fill_at_least);
        EXPECT_GE(gt::colour_share(shot, r, *wxWHITE, 10), a.white_at_least);
    }
    // A blank cell is hatched, so it does not pass for a clue cell without sums.
    const double hatch = 1 - gt::colour_share(shot, part(0, 2, 0.1, 0.1, 0.9, 0.9), clue, 10);
    EXPECT_GT(hatch, 0.05);
    EXPECT_LT(hatch, 0.6);
    EXPECT_EQ(look().cursor, *wxYELLOW);
    EXPECT_GT(gt::colour_share(shot, top_band(*this, 0, 0), *wxYELLOW, 10), 0.9);
    gt::press(WXK_RIGHT);
    const wxImage moved = gt::grab_screen();
    EXPECT_GT(gt::colour_share(moved, top_band(*this, 1, 0), *wxYELLOW, 10), 0.9);
    EXPECT_LT(gt::colour_share(moved, top_band(*this, 0, 0), *wxYELLOW, 10), 0.05);
}

// Each scheme picked in Options, heard, and at once the colours of the
// Options screen; then the board in that scheme, kind by kind of cell.
TEST_F(BoardLook, EachColourSchemePickedInOptionsDrawsTheBoardInItsColours) {
    using settings::Colours;
    const auto& rows = options::rows();
    const int colours_row = static_cast<int>(std::find(rows.begin(), rows.end(), options::Row::colours) - rows.begin());
    const struct {
        int key;
        Colours scheme;
        const char* heard;
    } picks[] = {
        {WXK_RIGHT, Colours::dark, "Colours: Dark."},
        {WXK_RIGHT, Colours::high_contrast, "Colours: High contrast."},
        {WXK_LEFT, Colours::dark, "Colours: Dark."},
        {WXK_LEFT, Colours::light, "Colours: Light."},
    };
    const wxRect screen = wxDisplay(0u).GetGeometry();
    for (const auto& p : picks) {
        SCOPED_TRACE(p.heard);
        win->options(colours_row);
        gt::focus(win);
        ASSERT_TRUE(gt::wait_until([&] { return win->items && menu_current_row(win->items) == colours_row; }))
            << "Options never reached its Colours row";
        speech.clear();
        gt::press(p.key);
        EXPECT_EQ(speech.last(), p.heard);
        const Look want = look_of(p.scheme);
        EXPECT_EQ(win->panel->GetBackgroundColour(), want.background) << "not applied at once";
        gt::press(WXK_ESCAPE);
        ASSERT_TRUE(gt::wait_until([&] { return !win->items || menu_current_row(win->items) != colours_row; }))
            << "Options never closed";
        settings::reload();
        EXPECT_EQ(settings::current().colours, p.scheme) << "not kept in the settings file";

        start();
        const wxImage shot = gt::grab_screen();
        const struct {
            const char* what;
            int x, y;
            double left, top, right, bottom;
            wxColour colour;
            double at_least;
        } areas[] = {
            {"blank", 0, 2, 0.1, 0.1, 0.9, 0.9, want.clue_fill, 0.5},
            {"clue without across", 1, 0, 0.55, 0.15, 0.85, 0.45, want.clue_fill, 0.95},
            {"across sum's fill", 3, 1, 0.55, 0.05, 0.95, 0.45, want.clue_fill, 0.4},
            {"across sum", 3, 1, 0.55, 0.05, 0.95, 0.45, want.clue_text, 0.1},
            {"down sum", 3, 1, 0.05, 0.55, 0.45, 0.95, want.clue_text, 0.1},
            {"empty entry", 1, 1, 0.15, 0.15, 0.85, 0.85, want.entry_fill, 0.98},
            {"entry 7's fill", 2, 1, 0.1, 0.1, 0.9, 0.9, want.entry_fill, 0.4},
            {"entry 7", 2, 1, 0.1, 0.1, 0.9, 0.9, want.entry_text, 0.08},
            {"fixed 4's fill", 4, 4, 0.05, 0.05, 0.3, 0.3, want.fixed_fill, 0.95},
            {"fixed 4", 4, 4, 0.1, 0.1, 0.9, 0.9, want.fixed_text, 0.05},
        };
        for (const auto& a : areas) {
            SCOPED_TRACE(a.what);
            EXPECT_GE(gt::colour_share(shot, part(a.x, a.y, a.left, a.top, a.right, a.bottom), a.colour, 10),
                      a.at_least);
        }
        EXPECT_GT(gt::colour_share(shot, top_band(*this, 0, 0), want.cursor, 10), 0.9) << "cursor";
        const wxRect board(cell(0, 0).GetTopLeft(), cell(4, 4).GetBottomRight());
        const wxRect beside(std::max(screen.x, board.x - 24), board.y, 12, 12);
        EXPECT_GT(gt::colour_share(shot, beside, want.background, 10), 0.95) << "background";
        back_home();
    }
}

// A board n x n of the framed kind, with the widest sums in a clue cell
// clear of the cursor, a digit and a square of every candidate beside it.
struct Measured {
    numora::BoardPtr board;
    static constexpr int sums_x = 3, sums_y = 3, digit_x = 4, digit_y = 4, candidates_x = 5, candidates_y = 4;
    explicit Measured(int n) : board(framed_board(n)) {
        (*board)[sums_x][sums_y] = numora::Clue{45, 44};
        (*board)[digit_x][digit_y] = numora::Number{8};
    }
};

// The rows or columns from the first to the last pixel of what is found.
struct Ink {
    int top = INT_MAX, bottom = INT_MIN, nearest = INT_MAX;  // nearest: to the diagonal, as |x - y|
    void add(int x, int y) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        nearest = std::min(nearest, std::abs(x - y));
    }
    int height() const { return bottom < top ? 0 : bottom - top + 1; }
};

// The sums' and digits' sizes read back from the screen, in share of the
// cell; the sums' nearness to the diagonal in pixels.
struct TypeSizes {
    double across = 0, down = 0, digit = 0, candidate = 0;
    int clear_of_diagonal = 0;  // pixels between the sums and the diagonal, at their nearest
};

TypeSizes measure(const look_test::Fixture& f, const wxImage& shot) {
    const Look& l = look();
    TypeSizes t;
    const wxRect c = f.cell(Measured::sums_x, Measured::sums_y);
    const int side = c.width - 1;  // less its grid line
    Ink across, down;
    int line_reach = 0;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            if (gt::near_colour(shot, c.x + i, c.y + j, l.clue_text, 60))
                (i > j ? across : down).add(i, j);
            // The diagonal's width, read at its ends, where no sum comes near.
            else if ((i + j < side / 4 || i + j > side * 7 / 4) && gt::near_colour(shot, c.x + i, c.y + j, l.clue_line, 40))
                line_reach = std::max(line_reach, std::abs(i - j));
        }
    t.across = across.height() / double(side);
    t.down = down.height() / double(side);
    t.clear_of_diagonal = std::min(across.nearest, down.nearest) - line_reach - 1;

    const auto height_of = [&](wxRect r) {
        Ink ink;
        for (int j = r.y; j <= r.GetBottom(); ++j)
            for (int i = r.x; i <= r.GetRight(); ++i)
                if (gt::near_colour(shot, i, j, l.entry_text, 60)) ink.add(i, j);
        return ink.height() / double(side);
    };
    t.digit = height_of(f.part(Measured::digit_x, Measured::digit_y, 0.1, 0.02, 0.9, 0.98));
    // The top row of three: 1, 2 and 3.
    t.candidate = height_of(f.part(Measured::candidates_x, Measured::candidates_y, 0.02, 0.02, 0.98, 0.36));
    return t;
}

TEST_F(BoardLook, SumsDigitsAndCandidatesMeasureLargeEnoughWhereverTheCellIsReadable) {
    const struct {
        int n, zoom;
    } boards[] = {{8, 0}, {20, 0}, {20, 1}, {20, 2}, {20, 3}};
    for (const auto& b : boards) {
        settings::current().zoom = b.zoom;
        const Measured m(b.n);
        open(m.board);
        win->board_screen->cells->candidates = [](int x, int y) -> std::uint16_t {
            return x == Measured::candidates_x && y == Measured::candidates_y ? 0x1ff : 0;
        };
        win->grid->ForceRefresh();
        gt::pump(100);
        const int side = win->grid->GetColSize(0);
        SCOPED_TRACE(testing::Message() << b.n << "x" << b.n << " at zoom " << b.zoom << ": cells of " << side << " px");
        const TypeSizes t = measure(*this, gt::grab_screen());
        // Never touching, at any size: at least a pixel of the fill between.
        EXPECT_GE(t.clear_of_diagonal, 1);
        if (side >= kReadableCell) {
            EXPECT_GE(t.across, 0.35);
            EXPECT_GE(t.down, 0.35);
            EXPECT_GE(t.digit, 0.60);
            EXPECT_GE(t.candidate, 0.25);
        } else {
            EXPECT_EQ(b.zoom, 0) << "a zoomed cell too small to read";
        }
        back_home();
    }
}

// Whether cell [x, y] and the cells round it lie whole in the board's window
// and on the screen.
testing::AssertionResult around_in_view(const look_test::Fixture& f, int x, int y, int n) {
    const wxRect view = gt::screen_rect(f.win->grid->GetGridWindow()).Intersect(wxDisplay(0u).GetGeometry());
    for (int i = std::max(x - 1, 0); i <= std::min(x + 1, n - 1); ++i)
        for (int j = std::max(y - 1, 0); j <= std::min(y + 1, n - 1); ++j) {
            // Less the shared grid line at its right and bottom.
            const wxRect c = f.cell(i, j);
            if (!view.Contains(wxRect(c.x, c.y, c.width - 1, c.height - 1)))
                return testing::AssertionFailure() << "cell " << i << "," << j << " out of view, cursor at " << x
                                                   << "," << y;
        }
    return testing::AssertionSuccess();
}

TEST_F(BoardLook, ZoomStepsAreHeardKeptAndFollowTheCursorToTheFarCorner) {
    constexpr int n = 20;
    open(framed_board(n));
    const wxSize area = win->panel->GetClientSize();
    const int fit = win->grid->GetColSize(0);
    ASSERT_EQ(fit, board_cell_size(area, n, n));
    const struct {
        int key, mods, level;
        const char* heard;
        bool walk;  // to the far corner and back from it, in turns
    } steps[] = {
        {'=', wxMOD_CONTROL, 1, "Zoom 1.5 times.", true},
        {'=', wxMOD_CONTROL | wxMOD_SHIFT, 2, "Zoom 2 times.", true},  // Ctrl+Plus
        {'=', wxMOD_CONTROL, 3, "Zoom 3 times.", true},
        {'=', wxMOD_CONTROL, 3, "Zoom 3 times.", false},  // the last step: said again
        {'-', wxMOD_CONTROL, 2, "Zoom 2 times.", false},
        {'0', wxMOD_CONTROL, 0, "Zoom to fit.", false},
        {'-', wxMOD_CONTROL, 0, "Zoom to fit.", false},
    };
    int walks = 0;
    for (const auto& st : steps) {
        SCOPED_TRACE(st.heard);
        speech.clear();
        gt::press(st.key, st.mods);
        ASSERT_EQ(speech.lines, std::vector<std::string>{st.heard});
        EXPECT_EQ(settings::current().zoom, st.level);
        ASSERT_TRUE(gt::wait_until([&] { return win->grid->GetColSize(0) == zoomed_cell_size(fit, st.level, area.y); }))
            << "cells of " << win->grid->GetColSize(0) << " px";
        const auto [cx, cy] = cursor();
        EXPECT_TRUE(around_in_view(*this, cx, cy, n));
        if (!st.walk) continue;
        // Right and Down in turn to [19, 19], or Left and Up back to [0, 0].
        const int to = walks++ % 2 == 0 ? n - 1 : 0;
        for (int i = 0; cursor() != std::make_pair(to, to); ++i) {
            const auto [x, y] = cursor();
            ASSERT_LT(i, 4 * n) << "the cursor never reached the corner";
            if (i % 2 == 0 && x != to)
                gt::press(to ? WXK_RIGHT : WXK_LEFT);
            else if (y != to)
                gt::press(to ? WXK_DOWN : WXK_UP);
            else
                gt::press(to ? WXK_RIGHT : WXK_LEFT);
            gt::pump(30);
            const auto [nx, ny] = cursor();
            ASSERT_TRUE(around_in_view(*this, nx, ny, n));
        }
        // The corner itself, drawn: the frame of the cursor is on the screen.
        const wxImage shot = gt::grab_screen();
        EXPECT_GT(gt::colour_share(shot, top_band(*this, to, to), look().cursor, 30), 0.9);
    }
    // At fit the whole board is in view again.
    EXPECT_TRUE(gt::screen_rect(win->grid->GetGridWindow())
                    .Contains(wxRect(cell(0, 0).GetTopLeft(), cell(n - 1, n - 1).GetBottomRight())));
    // Kept: the file has the level, and the next board opens at it.
    gt::press('=', wxMOD_CONTROL);
    settings::reload();
    EXPECT_EQ(settings::current().zoom, 1);
    back_home();
    open(framed_board(n));
    EXPECT_EQ(win->grid->GetColSize(0), zoomed_cell_size(fit, 1, area.y));
}

}  // namespace
