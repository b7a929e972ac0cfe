#include "ui/look.hpp"

#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>

Look standard_look() {
    Look l;
    l.background = *wxWHITE;
    l.clue_fill = wxColour(0x26, 0x32, 0x38);
    l.clue_text = *wxWHITE;
    l.clue_line = wxColour(0x90, 0xa4, 0xae);
    l.entry_fill = *wxWHITE;
    l.entry_text = wxColour(0x11, 0x11, 0x11);
    // Light, so a fixed number reads like the entries, yet greyed and (in the
    // drawing) italic, so it does not pass for one.
    l.fixed_fill = wxColour(0xcf, 0xd8, 0xdc);
    l.fixed_text = wxColour(0x26, 0x32, 0x38);
    l.grid_line = wxColour(0x78, 0x90, 0x9c);
    // Orange shows on the white squares and the dark clue cells alike.
    l.cursor = wxColour(0xff, 0x6d, 0x00);
    return l;
}

Look high_contrast_look() {
    Look l;
    l.high_contrast = true;
    l.background = *wxBLACK;
    l.clue_fill = *wxBLACK;
    // Every cell is black here; hatching keeps a blank cell from passing for
    // an empty entry square.
    l.blank_hatch = wxColour(0xa0, 0xa0, 0xa0);
    l.clue_text = *wxWHITE;
    l.clue_line = *wxWHITE;
    l.entry_fill = *wxBLACK;
    l.entry_text = *wxWHITE;
    l.fixed_fill = *wxBLACK;
    l.fixed_text = *wxCYAN;
    l.grid_line = *wxWHITE;
    l.cursor = *wxYELLOW;
    return l;
}

bool desktop_wants_high_contrast() {
    // GTK_THEME overrides the desktop's setting without changing it, so the
    // setting alone would miss it.
    if (const char* forced = std::getenv("GTK_THEME"); forced && wxString(forced).Contains("HighContrast"))
        return true;
    return wxSystemSettings::GetAppearance().GetName().Contains("HighContrast");
}

const Look& look() {
    static const Look chosen = desktop_wants_high_contrast() ? high_contrast_look() : standard_look();
    return chosen;
}

int board_cell_size(wxSize area, int cols, int rows) {
    const int margin = std::max(8, std::min(area.x, area.y) / 40);
    const int across = (area.x - 2 * margin) / std::max(cols, 1);
    const int down = (area.y - 2 * margin) / std::max(rows, 1);
    return std::max(8, std::min(across, down));
}

namespace {

// px is the type's em in pixels. Given in points (GTK lays type out at 96
// dots an inch): wx turns a pixel size into the point size whose line
// height fits it, which leaves digits far smaller than asked.
wxFont pixel_font(int px, bool bold, bool italic = false) {
    wxFontInfo info(std::max(px, 6) * 72.0 / 96.0);
    info.Family(wxFONTFAMILY_SWISS).Bold(bold).Italic(italic);
    return wxFont(info);
}

}  // namespace

wxFont digit_font(int cell, bool italic) {
    return pixel_font(cell * 4 / 5, true, italic);
}

// Two digits of this size fit in each half of the split cell.
wxFont sum_font(int cell) {
    return pixel_font(cell * 38 / 100, true);
}

wxFont candidate_font(int cell) {
    return pixel_font(cell * 30 / 100, false);
}

int cursor_width(int cell) {
    return std::clamp(cell / 8, 3, 12);
}

wxFont menu_font() {
    wxFont f = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    f.SetFractionalPointSize(f.GetFractionalPointSize() * 2.25);
    return f;
}
