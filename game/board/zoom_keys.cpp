// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Plus (or Ctrl+=), Ctrl+Minus and Ctrl+0: the board's cells larger or
// smaller for a player who reads the screen up close, the view following the
// cursor once the board no longer fits. The level is said, and kept as the
// verbosity is.
#include <wx/grid.h>
#include <wx/panel.h>

#include <algorithm>
#include <string>

#include "board/board_renderer.hpp"
#include "board/board_screen.hpp"
#include "lang/tr.hpp"
#include "settings/settings.hpp"
#include "ui/look.hpp"
#include "ui/speak.hpp"

namespace {

std::string zoom_words(int level) {
    std::string factor;
    switch (level) {
        case 1:
            // TRANSLATORS: one and a half, as a zoom factor: written with the
            // decimal mark of your language.
            factor = trc("zoom factor", "1.5");
            break;
        case 2:
            factor = "2";
            break;
        case 3:
            factor = "3";
            break;
        default:
            // TRANSLATORS: the board's cells as large as the window shows them all.
            return tr("Zoom to fit.");
    }
    // TRANSLATORS: the board's cells are drawn {factor} times larger than
    // to fit the window: "1.5", "2", "3".
    return fill(tr("Zoom {factor} times."), {{"factor", factor}});
}

}  // namespace

namespace board {

void Screen::zoom_to(int level) {
    settings::Settings& s = settings::current();
    level = std::clamp(level, 0, settings::kZoomMax);
    const wxSize area = GetClientSize();
    const int fit = board_cell_size(area, grid->GetNumberCols(), grid->GetNumberRows());
    // A step that would not make the cells larger (they are as large as the
    // window allows) is no step: the level stays and is said again.
    const auto cell = [&](int l) { return zoomed_cell_size(fit, l, area.y); };
    if (level > s.zoom && cell(level) <= cell(s.zoom)) level = s.zoom;
    // Down past the levels the window held to the same size, to one the
    // player sees.
    while (level < s.zoom && level > 0 && cell(level) >= cell(s.zoom)) --level;
    if (level != s.zoom) {
        s.zoom = level;
        fit_board(*grid, area, level);
        Layout();
        grid->ForceRefresh();
        follow_cursor(*grid);
        settings::save();
    }
    speak(zoom_words(level));
}

void Screen::zoom_in() {
    zoom_to(settings::current().zoom + 1);
}

void Screen::zoom_out() {
    zoom_to(settings::current().zoom - 1);
}

void Screen::zoom_fit() {
    zoom_to(0);
}

}  // namespace board
