// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "board/board_renderer.hpp"
#include "lang/tr.hpp"
#include "settings/settings.hpp"
#include "shell/mywin.hpp"
#include "ui/accessible.hpp"
#include "ui/look.hpp"

namespace {

using Handler = void (Mywin::*)(wxCommandEvent&);

// The board screen's commands, in the order their ids are taken. The first
// sixteen are the game's first keys; the solving keys come after them, then
// undo, redo and the list of keys.
enum class Cmd {
    save, one, two, three, four, five, six, seven, eight, nine, customval, numb, backspace, goback, nsum, psum,
    across, down, combos, mark, mark_all, check, hint, nudge,
    cand1, cand2, cand3, cand4, cand5, cand6, cand7, cand8, cand9,
    undo, redo, keys, verbosity, position, zoom_in, zoom_out, zoom_fit, time,
};

constexpr Handler kCommands[] = {
    &Mywin::savegame, &Mywin::one,  &Mywin::two,       &Mywin::three, &Mywin::four,
    &Mywin::five,     &Mywin::six,  &Mywin::seven,     &Mywin::eight, &Mywin::nine,
    &Mywin::customval, &Mywin::numb, &Mywin::backspace, static_cast<Handler>(&Mywin::gohome),
    &Mywin::nextsum,  &Mywin::prevsum,
    &Mywin::across,   &Mywin::down, &Mywin::combos,    &Mywin::mark,  &Mywin::mark_all,
    &Mywin::check,    &Mywin::hint,     &Mywin::nudge,
    &Mywin::candidate, &Mywin::candidate, &Mywin::candidate, &Mywin::candidate, &Mywin::candidate,
    &Mywin::candidate, &Mywin::candidate, &Mywin::candidate, &Mywin::candidate,
    &Mywin::undo,     &Mywin::redo, &Mywin::keys_help, &Mywin::verbosity, &Mywin::position,
    &Mywin::zoom_in,  &Mywin::zoom_out, &Mywin::zoom_fit,
    &Mywin::say_time,
};

constexpr Cmd kBindOrder[] = {
    Cmd::goback, Cmd::save,  Cmd::one,   Cmd::two,       Cmd::three,     Cmd::four,  Cmd::five,  Cmd::six,
    Cmd::seven,  Cmd::eight, Cmd::nine,  Cmd::customval, Cmd::backspace, Cmd::numb,  Cmd::nsum,  Cmd::psum,
    Cmd::across, Cmd::down,  Cmd::combos, Cmd::mark,     Cmd::mark_all,  Cmd::check, Cmd::hint,  Cmd::nudge,
    Cmd::cand1,  Cmd::cand2, Cmd::cand3, Cmd::cand4,     Cmd::cand5,     Cmd::cand6, Cmd::cand7, Cmd::cand8,
    Cmd::cand9,  Cmd::undo,  Cmd::redo,  Cmd::keys,  Cmd::verbosity, Cmd::position,
    Cmd::zoom_in, Cmd::zoom_out, Cmd::zoom_fit,
    Cmd::time,
};
static_assert(std::size(kCommands) == std::size(kBindOrder));

}  // namespace

void Mywin::release_commands() {
    for (std::size_t i = 0; i < command_ids.size(); ++i) {
        Unbind(wxEVT_MENU, kCommands[i], this, command_ids[i]);
        UnreserveControlId(command_ids[i]);
    }
    command_ids.clear();
}

int Mywin::candidate_digit(wxWindowID id) const {
    const auto first = static_cast<std::size_t>(Cmd::cand1);
    for (std::size_t i = first; i < command_ids.size() && i < first + 9; ++i)
        if (command_ids[i] == id) return static_cast<int>(i - first) + 1;
    return 0;
}

void Mywin::run_game(numora::Pos start) {
    const numora::Board& b = *board;
    solve_ahead();  // the answer of this game, not the last one's
    keep_failure_told = false;
    if (!marks.fits(b.size())) marks.reset(b.size());
    history.clear();  // a new game, a load or a resume: nothing to take back
    hint_more.clear();
    drop_panel();
    panel = new wxPanel(this);
    panel->SetBackgroundColour(look().background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The window's own name, for code that looks it up; the player hears the
    // one exposed below.
    auto* g = new wxGrid(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "Game board");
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
    cells = new BoardRenderer(board, kak, look());
    cells->candidates = [this](int x, int y) { return marks.at({x, y}); };
    g->SetDefaultRenderer(cells);
    g->SetGridLineColour(look().grid_line);
    g->SetCellHighlightColour(look().cursor);
    // The cells are sized to show the whole board, or zoomed and scrolled
    // with the cursor (board/zoom_keys.cpp): never a scroll bar to reach.
    g->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    g->SetDefaultCellBackgroundColour(look().background);
    fit_board(*g, GetClientSize(), settings::current().zoom);
    sizer->AddStretchSpacer();
    sizer->Add(g, 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->AddStretchSpacer();
    panel->SetSizer(sizer);
    // Before the sizer lays the panel out: the cells follow the window's size.
    panel->Bind(wxEVT_SIZE, [this, g](wxSizeEvent& event) {
        fit_board(*g, event.GetSize(), settings::current().zoom);
        event.Skip();
        CallAfter([this, g] {
            if (grid == g) follow_cursor(*g);
        });
    });
    g->SetFocus();
    grid = g;
    // Bound once per window, not once per game: a second binding would
    // announce every move twice.
    Unbind(wxEVT_GRID_SELECT_CELL, &Mywin::OnCellChange, this);
    Bind(wxEVT_GRID_SELECT_CELL, &Mywin::OnCellChange, this);
    showpanel(panel);
    // The time runs while the board is shown in the active window; leaving
    // the window (or a dialog over it) stops it until the player is back.
    Unbind(wxEVT_ACTIVATE, &Mywin::on_activate, this);
    Bind(wxEVT_ACTIVATE, &Mywin::on_activate, this);
    if (IsActive()) play_clock.run();

    // Ids taken in the order of kCommands, bound in the order of kBindOrder.
    release_commands();
    for (std::size_t i = 0; i < std::size(kCommands); ++i) command_ids.push_back(NewControlId());
    const auto id = [this](Cmd c) { return command_ids[static_cast<std::size_t>(c)]; };
    for (Cmd c : kBindOrder) Bind(wxEVT_MENU, kCommands[static_cast<std::size_t>(c)], this, id(c));

    wxAcceleratorEntry entries[] = {
        {wxACCEL_CTRL, 115, id(Cmd::save)},
        {wxACCEL_CTRL, 69, id(Cmd::goback)},
        {wxACCEL_NORMAL, WXK_ESCAPE, id(Cmd::goback)},
        {wxACCEL_NORMAL, 49, id(Cmd::one)},
        {wxACCEL_NORMAL, 50, id(Cmd::two)},
        {wxACCEL_NORMAL, 51, id(Cmd::three)},
        {wxACCEL_NORMAL, 52, id(Cmd::four)},
        {wxACCEL_NORMAL, 53, id(Cmd::five)},
        {wxACCEL_NORMAL, 54, id(Cmd::six)},
        {wxACCEL_NORMAL, 55, id(Cmd::seven)},
        {wxACCEL_NORMAL, 56, id(Cmd::eight)},
        {wxACCEL_NORMAL, 57, id(Cmd::nine)},
        {wxACCEL_NORMAL, WXK_BACK, id(Cmd::backspace)},
        {wxACCEL_NORMAL, WXK_DELETE, id(Cmd::backspace)},
        {wxACCEL_NORMAL, WXK_RETURN, id(Cmd::customval)},
        {wxACCEL_NORMAL, 78, id(Cmd::numb)},
        {wxACCEL_ALT, 103, id(Cmd::nsum)},
        {wxACCEL_ALT, 102, id(Cmd::psum)},
        // Solving by ear: none of these is a screen reader's key.
        {wxACCEL_NORMAL, 'A', id(Cmd::across)},
        {wxACCEL_NORMAL, 'D', id(Cmd::down)},
        {wxACCEL_NORMAL, 'C', id(Cmd::combos)},
        {wxACCEL_NORMAL, 'M', id(Cmd::mark)},
        {wxACCEL_CTRL, 'M', id(Cmd::mark_all)},
        {wxACCEL_NORMAL, 'K', id(Cmd::check)},
        {wxACCEL_NORMAL, 'H', id(Cmd::hint)},
        // Shift+H: a nudge, where to look without the answer.
        {wxACCEL_SHIFT, 'H', id(Cmd::nudge)},
        {wxACCEL_CTRL, '1', id(Cmd::cand1)},
        {wxACCEL_CTRL, '2', id(Cmd::cand2)},
        {wxACCEL_CTRL, '3', id(Cmd::cand3)},
        {wxACCEL_CTRL, '4', id(Cmd::cand4)},
        {wxACCEL_CTRL, '5', id(Cmd::cand5)},
        {wxACCEL_CTRL, '6', id(Cmd::cand6)},
        {wxACCEL_CTRL, '7', id(Cmd::cand7)},
        {wxACCEL_CTRL, '8', id(Cmd::cand8)},
        {wxACCEL_CTRL, '9', id(Cmd::cand9)},
        {wxACCEL_CTRL, 'Z', id(Cmd::undo)},
        {wxACCEL_CTRL, 'Y', id(Cmd::redo)},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', id(Cmd::redo)},
        {wxACCEL_NORMAL, WXK_F1, id(Cmd::keys)},
        {wxACCEL_NORMAL, 'V', id(Cmd::verbosity)},
        {wxACCEL_NORMAL, 'P', id(Cmd::position)},
        // Zoom as browsers do; Alt and the Windows key stay the magnifiers'.
        {wxACCEL_CTRL, '=', id(Cmd::zoom_in)},
        {wxACCEL_CTRL | wxACCEL_SHIFT, '=', id(Cmd::zoom_in)},
        {wxACCEL_CTRL, '+', id(Cmd::zoom_in)},
        {wxACCEL_CTRL | wxACCEL_SHIFT, '+', id(Cmd::zoom_in)},
        {wxACCEL_CTRL, '-', id(Cmd::zoom_out)},
        {wxACCEL_CTRL, '0', id(Cmd::zoom_fit)},
        {wxACCEL_NORMAL, 'T', id(Cmd::time)},
    };
    accel_tbl = wxAcceleratorTable(static_cast<int>(std::size(entries)), entries);
    SetAcceleratorTable(accel_tbl);
    // A place kept in a saved game that this board does not have starts at
    // the top-left cell, as every game did before places were kept.
    if (start[0] < 0 || start[1] < 0 || start[0] >= g->GetNumberCols() || start[1] >= g->GetNumberRows())
        start = {0, 0};
    jump_to(start);
    g->MakeCellVisible(start[1], start[0]);
    follow_cursor(*g);
    // From its first square on, the game survives the window closing.
    autosave();
}
