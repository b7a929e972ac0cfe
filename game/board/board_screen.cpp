// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_screen.hpp"

#include <wx/grid.h>
#include <wx/sizer.h>

#include "board/board_renderer.hpp"
#include "lang/tr.hpp"
#include "settings/settings.hpp"
#include "ui/accessible.hpp"
#include "ui/look.hpp"

namespace board {

Screen::Screen(wxWindow* parent, std::shared_ptr<play::Game> game_in, Around around_in)
    : wxPanel(parent), game(std::move(game_in)), around(std::move(around_in)) {
    const numora::Board& b = board();
    SetBackgroundColour(look().background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The window's own name, for code that looks it up; the player hears the
    // one exposed below.
    auto* g = grid =
        new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "Game board");
    g->CreateGrid(static_cast<int>(b[0].size()), static_cast<int>(b.size()));
    // TRANSLATORS: what the screen reader calls the board of squares.
    const wxString name = wxString::FromUTF8(tr("Game board"));
    expose_name(g, name);
    expose_name(g->GetGridWindow(), name);
    g->HideRowLabels();
    g->HideColLabels();
    for (std::size_t x = 0; x < b.size(); ++x)
        for (std::size_t y = 0; y < b[x].size(); ++y) {
            const int row = static_cast<int>(y), col = static_cast<int>(x);
            g->SetReadOnly(row, col);
            if (!numora::is_blank(b[x][y])) g->SetCellValue(row, col, numora::cell_text(b[x][y]));
        }
    // Every cell drawn by one renderer, which tells the kinds apart by sight.
    // A board being left may still be drawn once its game has moved on.
    cells = new BoardRenderer(game->board, game->kak, look());
    cells->candidates = [weak = std::weak_ptr<play::Game>(game)](int x, int y) -> numora::DigitSet {
        const std::shared_ptr<play::Game> g = weak.lock();
        return g ? g->marks.at({x, y}) : 0;
    };
    g->SetDefaultRenderer(cells);
    g->SetGridLineColour(look().grid_line);
    g->SetCellHighlightColour(look().cursor);
    // The cells are sized to show the whole board, or zoomed and scrolled
    // with the cursor (board/zoom_keys.cpp): never a scroll bar to reach.
    g->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    g->SetDefaultCellBackgroundColour(look().background);
    fit_board(*g, parent->GetClientSize(), settings::current().zoom);
    sizer->AddStretchSpacer();
    sizer->Add(g, 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->AddStretchSpacer();
    SetSizer(sizer);
    // Before the sizer lays the panel out: the cells follow the window's size.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        fit_board(*grid, event.GetSize(), settings::current().zoom);
        event.Skip();
        follow_later();
    });
    g->SetFocus();
}

void Screen::start(numora::Pos start) {
    // A place kept in a saved game that this board does not have starts at
    // the top-left cell, as every game did before places were kept.
    if (start[0] < 0 || start[1] < 0 || start[0] >= grid->GetNumberCols() ||
        start[1] >= grid->GetNumberRows())
        start = {0, 0};
    jump_to(start);
    grid->MakeCellVisible(start[1], start[0]);
    follow_cursor(*grid);
    // From its first square on, the game survives the window closing.
    autosave();
}

void Screen::leave() {
    game = nullptr;
    lesson_solved = nullptr;
}

numora::Pos Screen::cursor() const {
    return {grid->GetGridCursorCol(), grid->GetGridCursorRow()};
}

void Screen::follow_later() {
    // Queued on the screen itself, which takes it along when it goes.
    CallAfter([this] {
        if (game) follow_cursor(*grid);
    });
}

}  // namespace board
