// How the game looks to a player who sees some of the screen, or to a sighted
// helper beside them: every colour, type size and proportion, in one place.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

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

// Dark clue cells on a light board.
Look standard_look();
// White on black with a yellow cursor.
Look high_contrast_look();

// True when the desktop asks for high contrast: the GTK theme in use (or the
// one GTK_THEME forces) is a HighContrast one.
bool desktop_wants_high_contrast();

// The look of this run, chosen from the desktop the first time it is asked.
const Look& look();

// The side of the board's square cells: as large as fits cols x rows cells
// in area, less a margin, and never below a few pixels.
int board_cell_size(wxSize area, int cols, int rows);

// Type and lines drawn inside a cell of side `cell` pixels.
wxFont digit_font(int cell, bool italic = false);  // a square's number
wxFont sum_font(int cell);                         // each sum of a clue cell
wxFont candidate_font(int cell);                   // one of the 3x3 small digits
int cursor_width(int cell);

// The type of menus and their lists: at least twice the desktop's.
wxFont menu_font();
