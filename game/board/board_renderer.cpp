// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_renderer.hpp"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace {

void fill(wxDC& dc, const wxRect& rect, const wxColour& colour) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}

// Centred in box, shrunk until it fits: a typed number may have many digits.
void draw_centred(wxDC& dc, const wxString& text, wxFont font, const wxRect& box) {
    dc.SetFont(font);
    wxSize ext = dc.GetTextExtent(text);
    for (int tries = 0; ext.x > box.width && tries < 8; ++tries) {
        font.SetFractionalPointSize(font.GetFractionalPointSize() * 0.8);
        dc.SetFont(font);
        ext = dc.GetTextExtent(text);
    }
    dc.DrawText(text, box.x + (box.width - ext.x) / 2, box.y + (box.height - ext.y) / 2);
}

// Where the digits of text in font, drawn at (0, 0), put ink: type leaves
// space above and beside them that differs from face to face, and a sum's
// place against the diagonal is worked out to the pixel. Kept per size and
// text, as the board draws the same few sums again and again.
struct Ink {
    wxRect box;
    // The ink's nearest approach to a line x = y through its box: the
    // least x - y and the least y - x over its pixels.
    int x_less_y = 0, y_less_x = 0;
};

Ink ink_of(const wxString& text, const wxFont& font) {
    static std::map<std::pair<double, wxString>, Ink> known;
    const auto key = std::make_pair(font.GetFractionalPointSize(), text);
    if (const auto it = known.find(key); it != known.end()) return it->second;
    wxMemoryDC dc;
    dc.SetFont(font);
    const wxSize ext = dc.GetTextExtent(text);
    wxBitmap bmp(std::max(ext.x, 1), std::max(ext.y, 1), 24);
    dc.SelectObject(bmp);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(text, 0, 0);
    dc.SelectObject(wxNullBitmap);
    const wxImage img = bmp.ConvertToImage();
    int left = img.GetWidth(), top = img.GetHeight(), right = -1, bottom = -1;
    Ink ink;
    ink.x_less_y = ink.y_less_x = img.GetWidth() + img.GetHeight();
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = 0; x < img.GetWidth(); ++x)
            if (img.GetRed(x, y) > 16 || img.GetGreen(x, y) > 16 || img.GetBlue(x, y) > 16) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ink.x_less_y = std::min(ink.x_less_y, x - y);
                ink.y_less_x = std::min(ink.y_less_x, y - x);
            }
    if (right < 0) {
        ink.box = wxRect(0, 0, ext.x, ext.y);
        ink.x_less_y = -ext.y;
        ink.y_less_x = -ext.x;
    } else {
        ink.box = wxRect(wxPoint(left, top), wxPoint(right, bottom));
    }
    if (known.size() > 4096) known.clear();  // sizes of windows long gone
    return known[key] = ink;
}

// A clue cell's two sums, as large as they go up to sum_font with their ink
// clear of the diagonal by at least `gap` pixels: the across sum in the
// upper right corner, the down sum in the lower left, each pad from the edges.
void draw_sums(wxDC& dc, const numora::Clue& clue, const wxRect& rect, int pad, double gap) {
    const int side = std::min(rect.width, rect.height);
    wxFont font = sum_font(side);
    const wxString across = clue.h ? wxString(std::to_string(clue.h)) : wxString();
    const wxString down = clue.v ? wxString(std::to_string(clue.v)) : wxString();
    // Where each text is drawn from, against the cell's top left corner, so
    // that its ink stands in its corner; the diagonal runs along y = x.
    wxPoint a, d;
    const double reach = gap * std::sqrt(2.0);
    for (int tries = 0; tries < 40; ++tries) {
        bool clear = true;
        if (!across.empty()) {
            const Ink ink = ink_of(across, font);
            a = wxPoint(side - pad - ink.box.GetRight() - 1, pad - ink.box.y);
            clear = clear && a.x - a.y + ink.x_less_y >= reach;
        }
        if (!down.empty()) {
            const Ink ink = ink_of(down, font);
            d = wxPoint(pad - ink.box.x, side - pad - ink.box.GetBottom() - 1);
            clear = clear && d.y - d.x + ink.y_less_x >= reach;
        }
        if (clear) break;
        font.SetFractionalPointSize(font.GetFractionalPointSize() * 0.98);
    }
    dc.SetFont(font);
    if (!across.empty()) dc.DrawText(across, rect.x + a.x, rect.y + a.y);
    if (!down.empty()) dc.DrawText(down, rect.x + d.x, rect.y + d.y);
}

}  // namespace

BoardRenderer::BoardRenderer(numora::BoardPtr b, std::shared_ptr<const numora::Numora> k, const Look& l)
    : board(std::move(b)), kak(std::move(k)), look(l) {}

void BoardRenderer::Draw(wxGrid&, wxGridCellAttr&, wxDC& dc, const wxRect& rect, int row, int col, bool) {
    const int x = col, y = row;
    if (!board || x < 0 || y < 0 || x >= static_cast<int>(board->size()) ||
        y >= static_cast<int>((*board)[x].size()))
        return;
    const numora::Cell& cell = (*board)[x][y];
    const int side = std::min(rect.width, rect.height);
    const int pad = std::max(1, side / 14);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    if (const auto* clue = std::get_if<numora::Clue>(&cell)) {
        fill(dc, rect, look.clue_fill);
        const int line = std::max(1, side / 48);
        dc.SetPen(wxPen(look.clue_line, line));
        dc.DrawLine(rect.GetLeftTop(), rect.GetBottomRight());
        dc.SetTextForeground(look.clue_text);
        // Across above the diagonal to the right, down below it to the left:
        // each sum sits next to the run it heads, a pixel or more of fill
        // between its digits and the diagonal.
        draw_sums(dc, *clue, rect, std::max(1, side / 48), line / 2.0 + 1.5);
    } else if (const auto* n = std::get_if<numora::Number>(&cell)) {
        const bool entry = !kak || kak->is_entry(x, y);
        fill(dc, rect, entry ? look.entry_fill : look.fixed_fill);
        dc.SetTextForeground(entry ? look.entry_text : look.fixed_text);
        if (*n != 0) {
            draw_centred(dc, std::to_string(*n), digit_font(side, !entry), wxRect(rect).Deflate(pad));
        } else if (entry && candidates) {
            const std::uint16_t marks = candidates(x, y);
            const wxFont small = candidate_font(side);
            const wxRect inner = wxRect(rect).Deflate(pad);
            for (int d = 1; d <= 9; ++d) {
                if (!(marks & (1u << (d - 1)))) continue;
                const int i = (d - 1) % 3, j = (d - 1) / 3;
                const wxRect box(inner.x + inner.width * i / 3, inner.y + inner.height * j / 3,
                                 inner.width / 3, inner.height / 3);
                draw_centred(dc, std::to_string(d), small, box);
            }
        }
    } else {
        fill(dc, rect, look.clue_fill);
        if (look.blank_hatch.IsOk()) {
            dc.SetBrush(wxBrush(look.blank_hatch, wxBRUSHSTYLE_BDIAGONAL_HATCH));
            dc.DrawRectangle(rect);
        }
    }
}

wxSize BoardRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr&, wxDC&, int row, int col) {
    return {grid.GetColSize(col), grid.GetRowSize(row)};
}

wxGridCellRenderer* BoardRenderer::Clone() const {
    auto* copy = new BoardRenderer(board, kak, look);
    copy->candidates = candidates;
    return copy;
}

void fit_board(wxGrid& grid, wxSize area, int zoom) {
    const int cols = grid.GetNumberCols(), rows = grid.GetNumberRows();
    const int cell = zoomed_cell_size(board_cell_size(area, cols, rows), zoom, area.y);
    // Scrolled by the pixel, so that following the cursor moves the view no
    // further than it must.
    grid.SetScrollLineX(1);
    grid.SetScrollLineY(1);
    grid.SetDefaultColSize(cell, true);
    grid.SetDefaultRowSize(cell, true);
    grid.SetCellHighlightPenWidth(cursor_width(cell));
    grid.SetCellHighlightROPenWidth(cursor_width(cell));
    grid.SetMinSize(wxSize(std::min(cols * cell, std::max(area.x, cell)), std::min(rows * cell, std::max(area.y, cell))));
}

void follow_cursor(wxGrid& grid) {
    const int col = grid.GetGridCursorCol(), row = grid.GetGridCursorRow();
    const int cols = grid.GetNumberCols(), rows = grid.GetNumberRows();
    if (col < 0 || row < 0 || col >= cols || row >= rows) return;
    const wxRect around = grid.CellToRect(std::max(row - 1, 0), std::max(col - 1, 0))
                              .Union(grid.CellToRect(std::min(row + 1, rows - 1), std::min(col + 1, cols - 1)));
    const wxSize view = grid.GetGridWindow()->GetClientSize();
    int x = 0, y = 0;
    grid.GetViewStart(&x, &y);
    x *= grid.GetScrollLineX();
    y *= grid.GetScrollLineY();
    // Along one axis: the least move that shows [lo, hi), or centres it
    // where the view is smaller than that.
    const auto place = [](int start, int size, int lo, int hi, int total) {
        if (hi - lo > size)
            start = (lo + hi - size) / 2;
        else if (lo < start)
            start = lo;
        else if (hi > start + size)
            start = hi - size;
        return std::clamp(start, 0, std::max(0, total - size));
    };
    const int nx = place(x, view.x, around.x, around.GetRight() + 2, cols * grid.GetColSize(0));
    const int ny = place(y, view.y, around.y, around.GetBottom() + 2, rows * grid.GetRowSize(0));
    if (nx != x || ny != y) grid.Scroll(nx / grid.GetScrollLineX(), ny / grid.GetScrollLineY());
}
