#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "shell/mywin.hpp"

void Mywin::run_game() {
    const numora::Board& b = *board;
    drop_panel();
    panel = new wxPanel(this);
    panel->SetBackgroundColour("white");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* g = new wxGrid(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "Game board");
    g->CreateGrid(static_cast<int>(b[0].size()), static_cast<int>(b.size()));
    g->HideRowLabels();
    g->HideColLabels();
    for (std::size_t x = 0; x < b.size(); ++x)
        for (std::size_t y = 0; y < b[x].size(); ++y) {
            const int row = static_cast<int>(y), col = static_cast<int>(x);
            g->SetReadOnly(row, col);
            if (!numora::is_blank(b[x][y])) g->SetCellValue(row, col, numora::cell_text(b[x][y]));
        }
    sizer->Add(g);
    panel->SetSizer(sizer);
    g->SetFocus();
    grid = g;
    // Bound once per window, not once per game: a second binding would
    // announce every move twice.
    Unbind(wxEVT_GRID_SELECT_CELL, &Mywin::OnCellChange, this);
    Bind(wxEVT_GRID_SELECT_CELL, &Mywin::OnCellChange, this);
    showpanel(panel);

    const wxWindowID save = NewControlId(), one_ = NewControlId(), two_ = NewControlId(),
                     three_ = NewControlId(), four_ = NewControlId(), five_ = NewControlId(),
                     six_ = NewControlId(), seven_ = NewControlId(), eight_ = NewControlId(),
                     nine_ = NewControlId(), customval_ = NewControlId(), numb_ = NewControlId(),
                     backspace_ = NewControlId(), goback = NewControlId(), nsum = NewControlId(),
                     psum = NewControlId();
    Bind(wxEVT_MENU, static_cast<void (Mywin::*)(wxCommandEvent&)>(&Mywin::gohome), this, goback);
    Bind(wxEVT_MENU, &Mywin::savegame, this, save);
    Bind(wxEVT_MENU, &Mywin::one, this, one_);
    Bind(wxEVT_MENU, &Mywin::two, this, two_);
    Bind(wxEVT_MENU, &Mywin::three, this, three_);
    Bind(wxEVT_MENU, &Mywin::four, this, four_);
    Bind(wxEVT_MENU, &Mywin::five, this, five_);
    Bind(wxEVT_MENU, &Mywin::six, this, six_);
    Bind(wxEVT_MENU, &Mywin::seven, this, seven_);
    Bind(wxEVT_MENU, &Mywin::eight, this, eight_);
    Bind(wxEVT_MENU, &Mywin::nine, this, nine_);
    Bind(wxEVT_MENU, &Mywin::customval, this, customval_);
    Bind(wxEVT_MENU, &Mywin::backspace, this, backspace_);
    Bind(wxEVT_MENU, &Mywin::numb, this, numb_);
    Bind(wxEVT_MENU, &Mywin::nextsum, this, nsum);
    Bind(wxEVT_MENU, &Mywin::prevsum, this, psum);

    wxAcceleratorEntry entries[] = {
        {wxACCEL_CTRL, 115, save},          {wxACCEL_CTRL, 69, goback},
        {wxACCEL_NORMAL, WXK_ESCAPE, goback}, {wxACCEL_NORMAL, 49, one_},
        {wxACCEL_NORMAL, 50, two_},         {wxACCEL_NORMAL, 51, three_},
        {wxACCEL_NORMAL, 52, four_},        {wxACCEL_NORMAL, 53, five_},
        {wxACCEL_NORMAL, 54, six_},         {wxACCEL_NORMAL, 55, seven_},
        {wxACCEL_NORMAL, 56, eight_},       {wxACCEL_NORMAL, 57, nine_},
        {wxACCEL_NORMAL, WXK_BACK, backspace_}, {wxACCEL_NORMAL, WXK_DELETE, backspace_},
        {wxACCEL_NORMAL, WXK_RETURN, customval_}, {wxACCEL_NORMAL, 78, numb_},
        {wxACCEL_ALT, 103, nsum},           {wxACCEL_ALT, 102, psum},
    };
    accel_tbl = wxAcceleratorTable(static_cast<int>(std::size(entries)), entries);
    SetAcceleratorTable(accel_tbl);
    g->SetGridCursor(0, 0);
}
