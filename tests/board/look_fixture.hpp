// SPDX-License-Identifier: GPL-3.0-or-later
// The board screen as a sighted player sees it: where each cell lies on the
// screen and what the screen shows there.
#pragma once

#include <wx/grid.h>
#include <wx/image.h>

#include "board/board_renderer.hpp"
#include "board/board_screen.hpp"
#include "pixels.hpp"
#include "screen_fixture.hpp"
#include "settings/settings.hpp"
#include "ui/look.hpp"

namespace look_test {

// An n x n board framed by clue cells (row 0 and column 0, [0, 0] a clue
// without sums) around entry squares: every cell's kind known at any size.
inline numora::BoardPtr framed_board(int n) {
    auto b = std::make_shared<numora::Board>(n, numora::Column(n, numora::Cell{numora::Number{0}}));
    (*b)[0][0] = numora::Clue{0, 0};
    for (int i = 1; i < n; ++i) {
        (*b)[i][0] = numora::Clue{0, 45};
        (*b)[0][i] = numora::Clue{45, 0};
    }
    return b;
}

struct Fixture : screen::Fixture {
    // Each case from the default colours and zoom, whatever the case before
    // it picked: the settings live for the whole run.
    void SetUp() override {
        settings::current() = settings::Settings{};
        use_colours(colours_in_effect(settings::current()));
        screen::Fixture::SetUp();
    }
    // As a loaded game opens, with any board.
    void open(numora::BoardPtr board) {
        play(board, std::make_shared<numora::Numora>(static_cast<int>(board->size()), board));
        settle();
    }
    // Until the window is full screen and the grid laid out to its final size.
    void settle() {
        gt::wait_until([&] { return win->IsFullScreen(); });
        wxSize last;
        gt::wait_until(
            [&] {
                const wxSize now = win->grid->GetSize();
                const bool same = now == last;
                last = now;
                return same;
            },
            2000);
        gt::pump(150);
    }
    // Cell [x, y] on the screen, its grid lines (right and bottom) included.
    wxRect cell(int x, int y) const {
        // CellToRect stops a pixel short, before the lines.
        const wxGrid* g = win->grid;
        const wxPoint at = g->CalcScrolledPosition(g->CellToRect(y, x).GetPosition());
        return wxRect(g->GetGridWindow()->ClientToScreen(at), wxSize(g->GetColSize(x), g->GetRowSize(y)));
    }
    // A share of cell [x, y], in fractions of its side from its top-left
    // corner: part(x, y, 0, 0, 1, 1) is the whole cell.
    wxRect part(int x, int y, double left, double top, double right, double bottom) const {
        const wxRect c = cell(x, y);
        return wxRect(wxPoint(c.x + int(c.width * left), c.y + int(c.height * top)),
                      wxPoint(c.x + int(c.width * right) - 1, c.y + int(c.height * bottom) - 1));
    }
    // The cell less its grid line and the cursor's frame.
    wxRect inside(int x, int y) const { return part(x, y, 0.2, 0.2, 0.8, 0.8); }
};

}  // namespace look_test
