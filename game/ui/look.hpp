// SPDX-License-Identifier: GPL-3.0-or-later
// How the game looks to a player who sees some of the screen, or to a sighted
// helper beside them: every colour, type size and proportion, in one place.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include "settings/settings.hpp"

struct Look {
    bool high_contrast = false;
    wxColour background;   // behind the board and the menus
    wxColour clue_fill;    // clue and blank cells
    wxColour blank_hatch;  // hatching over blank cells; invalid for none
    wxColour clue_text;    // the sums
    wxColour clue_line;    // the diagonal splitting a clue cell
    wxColour entry_fill;   // entry squares
    wxColour entry_text;   // their digits and candidates
    wxColour fixed_fill;   // number cells the player cannot change
    wxColour fixed_text;
    wxColour grid_line;
    wxColour cursor;  // the frame round the cell under the cursor
};

// Each scheme keeps every text at 7:1 or more against what it is drawn on,
// the cursor at 3:1 or more against every cell it can frame, and an entry
// square's fill apart from a clue cell's.
// Light: dark clue cells on a light board.
Look standard_look();
// Dark: light sums on black clue cells, dark grey entry squares with light digits.
Look dark_look();
// High contrast: white and yellow on black, clue cells a dark grey, a yellow cursor.
Look high_contrast_look();
Look look_of(settings::Colours c);

// True when the desktop asks for high contrast: the GTK theme in use (or the
// one GTK_THEME forces) is a HighContrast one.
bool desktop_wants_high_contrast();

// The scheme s asks for, else the desktop's: high contrast when it wants it.
settings::Colours colours_in_effect(const settings::Settings& s);

// The look in use: the settings' scheme, from the first time it is asked
// until use_colours changes it.
const Look& look();
void use_colours(settings::Colours c);

// WCAG's contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast_ratio(const wxColour& a, const wxColour& b);

// The side of the board's square cells: as large as fits cols x rows cells
// in area, less a margin, and never below a few pixels.
int board_cell_size(wxSize area, int cols, int rows);

// The side of a cell at zoom `level` (0..settings::kZoomMax) in a window
// `height` pixels high, where `fit` shows the whole board: 1, 1.5, 2 and 3
// times fit, never above a quarter of the height. Where fit is too small for
// the type to reach its proportions, the steps start from a size whose first
// step reaches kReadableCell.
int zoomed_cell_size(int fit, int level, int height);
inline constexpr int kReadableCell = 72;

// Type and lines drawn inside a cell of side `cell` pixels.
wxFont digit_font(int cell, bool italic = false);  // a square's number
wxFont sum_font(int cell);                         // each sum of a clue cell
wxFont candidate_font(int cell);                   // one of the 3x3 small digits
int cursor_width(int cell);  // never below 4

// The type of menus and their lists: at least twice the desktop's.
wxFont menu_font();
