// SPDX-License-Identifier: GPL-3.0-or-later
// How the board screen draws its cells, so that each kind is told apart by
// sight without reading: dark clue cells split by their diagonal, light entry
// squares with one large digit, greyed fixed numbers, small candidates. Only
// the drawing: the grid's cell texts, which a screen reader reads, are the
// board screen's own and stay as they are.
#pragma once

#include <wx/grid.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "numora/board.hpp"
#include "numora/puzzle.hpp"
#include "ui/look.hpp"

class BoardRenderer : public wxGridCellRenderer {
public:
    // The candidates pencilled into square [x, y]: bit d-1 set for digit d.
    using Candidates = std::function<std::uint16_t(int x, int y)>;

    // Cell kinds come from the board and the puzzle object (entry squares),
    // both read at each drawing: the game changes them in place.
    BoardRenderer(numora::BoardPtr board, std::shared_ptr<const numora::Numora> kak, const Look& look);

    // Unset: no square has candidates. Drawn in empty entry squares only.
    Candidates candidates;

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override;

private:
    numora::BoardPtr board;
    std::shared_ptr<const numora::Numora> kak;
    Look look;
};

// Sizes the board's cells to fill `area` with square cells, the whole board
// in view at zoom 0 and larger cells at each zoom level above it
// (zoomed_cell_size), and the cursor frame and type to match; the caller
// lays it out. A board larger than the area gets the area, and scrolls.
void fit_board(wxGrid& grid, wxSize area, int zoom = 0);

// Scrolls a board larger than its window so that the cursor's cell and the
// cells round it are in view, by as little as that takes.
void follow_cursor(wxGrid& grid);
