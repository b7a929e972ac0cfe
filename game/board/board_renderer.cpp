#include "board/board_renderer.hpp"

#include <wx/dc.h>

#include <algorithm>
#include <string>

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
        dc.SetPen(wxPen(look.clue_line, std::max(1, side / 30)));
        dc.DrawLine(rect.GetLeftTop(), rect.GetBottomRight());
        dc.SetFont(sum_font(side));
        dc.SetTextForeground(look.clue_text);
        // Across above the diagonal to the right, down below it to the left:
        // each sum sits next to the run it heads.
        if (clue->h != 0) {
            const wxString t = std::to_string(clue->h);
            const wxSize ext = dc.GetTextExtent(t);
            dc.DrawText(t, rect.GetRight() - pad - ext.x, rect.y + pad);
        }
        if (clue->v != 0) {
            const wxString t = std::to_string(clue->v);
            wxCoord w = 0, h = 0, descent = 0;
            dc.GetTextExtent(t, &w, &h, &descent);
            // Digits have no descenders: their foot, not the line's, goes in the corner.
            dc.DrawText(t, rect.x + pad, rect.GetBottom() - pad - (h - descent));
        }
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

void fit_board(wxGrid& grid, wxSize area) {
    const int cols = grid.GetNumberCols(), rows = grid.GetNumberRows();
    const int cell = board_cell_size(area, cols, rows);
    grid.SetDefaultColSize(cell, true);
    grid.SetDefaultRowSize(cell, true);
    grid.SetCellHighlightPenWidth(cursor_width(cell));
    grid.SetCellHighlightROPenWidth(cursor_width(cell));
    grid.SetMinSize(wxSize(cols * cell, rows * cell));
}
