// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look.hpp"

#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

Look standard_look() {
    Look l;
    l.background = *wxWHITE;
    // Dark enough that the cursor stands out from it and from the white squares.
    l.clue_fill = wxColour(0x1e, 0x27, 0x2c);
    l.clue_text = *wxWHITE;
    l.clue_line = wxColour(0x90, 0xa4, 0xae);
    l.entry_fill = *wxWHITE;
    l.entry_text = wxColour(0x11, 0x11, 0x11);
    // Light, so a fixed number reads like the entries, yet greyed and (in the
    // drawing) italic, so it does not pass for one.
    l.fixed_fill = wxColour(0xcf, 0xd8, 0xdc);
    l.fixed_text = wxColour(0x26, 0x32, 0x38);
    l.grid_line = wxColour(0x78, 0x90, 0x9c);
    // A deep orange shows on the white squares, the grey fixed numbers and
    // the dark clue cells alike.
    l.cursor = wxColour(0xd8, 0x43, 0x15);
    return l;
}

Look dark_look() {
    Look l;
    l.background = wxColour(0x12, 0x12, 0x12);
    l.clue_fill = *wxBLACK;
    l.clue_text = wxColour(0xf5, 0xf5, 0xf5);
    l.clue_line = wxColour(0x78, 0x90, 0x9c);
    // Lighter than the clue cells, so the two kinds differ in fill too.
    l.entry_fill = wxColour(0x37, 0x47, 0x4f);
    l.entry_text = *wxWHITE;
    l.fixed_fill = wxColour(0x26, 0x32, 0x38);
    l.fixed_text = wxColour(0xcf, 0xd8, 0xdc);
    l.grid_line = wxColour(0x54, 0x6e, 0x7a);
    l.cursor = wxColour(0xff, 0x91, 0x00);
    return l;
}

Look high_contrast_look() {
    Look l;
    l.high_contrast = true;
    l.background = *wxBLACK;
    // A dark grey, not black, so that a clue cell differs from an entry
    // square by more than its diagonal; hatching tells a blank cell from a
    // clue cell without sums.
    l.clue_fill = wxColour(0x4d, 0x4d, 0x4d);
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

Look look_of(settings::Colours c) {
    switch (c) {
        case settings::Colours::dark:
            return dark_look();
        case settings::Colours::high_contrast:
            return high_contrast_look();
        case settings::Colours::light:
            break;
    }
    return standard_look();
}

settings::Colours colours_in_effect(const settings::Settings& s) {
    if (s.colours) return *s.colours;
    return desktop_wants_high_contrast() ? settings::Colours::high_contrast : settings::Colours::light;
}

namespace {

Look& in_use() {
    static Look l = look_of(colours_in_effect(settings::current()));
    return l;
}

// WCAG's relative luminance of one sRGB channel.
double channel(unsigned char v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const wxColour& c) {
    return 0.2126 * channel(c.Red()) + 0.7152 * channel(c.Green()) + 0.0722 * channel(c.Blue());
}

}  // namespace

const Look& look() { return in_use(); }

void use_colours(settings::Colours c) { in_use() = look_of(c); }

double contrast_ratio(const wxColour& a, const wxColour& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int board_cell_size(wxSize area, int cols, int rows) {
    const int margin = std::max(8, std::min(area.x, area.y) / 40);
    const int across = (area.x - 2 * margin) / std::max(cols, 1);
    const int down = (area.y - 2 * margin) / std::max(rows, 1);
    return std::max(8, std::min(across, down));
}

int zoomed_cell_size(int fit, int level, int height) {
    static constexpr double kFactor[settings::kZoomMax + 1] = {1, 1.5, 2, 3};
    level = std::clamp(level, 0, settings::kZoomMax);
    if (level == 0) return fit;
    // Steps from a fit too small to read are taken as from one that makes
    // the first step readable, so that each step is still a clear one.
    const double from = std::max<double>(fit, kReadableCell / kFactor[1]);
    return std::min(static_cast<int>(from * kFactor[level]), std::max(fit, height / 4));
}

namespace {

// px is the type's em in pixels. Given in points (GTK lays type out at 96
// dots an inch): wx turns a pixel size into the point size whose line
// height fits it, which leaves digits far smaller than asked.
wxFont pixel_font(int px, bool bold, bool italic = false, bool narrow = false) {
    wxFontInfo info(std::max(px, 6) * 72.0 / 96.0);
    info.Family(wxFONTFAMILY_SWISS).Bold(bold).Italic(italic);
    // Narrow digits let two-digit sums stand large in half a cell.
    if (narrow) info.FaceName("DejaVu Sans Condensed");
    return wxFont(info);
}

}  // namespace

// A digit stands about 0.73 of the type's em: these ems give digits of at
// least 60%, 35% and 25% of the cell.
wxFont digit_font(int cell, bool italic) {
    return pixel_font(cell * 88 / 100, true, italic);
}

// Two digits of this size fit in each half of the split cell (the board's
// drawing moves them clear of the diagonal).
wxFont sum_font(int cell) {
    return pixel_font(cell * 54 / 100, true, false, true);
}

wxFont candidate_font(int cell) {
    return pixel_font(cell * 37 / 100, false);
}

int cursor_width(int cell) {
    return std::clamp(cell / 8, 4, 12);
}

wxFont menu_font() {
    wxFont f = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    f.SetFractionalPointSize(f.GetFractionalPointSize() * 2.25);
    return f;
}
