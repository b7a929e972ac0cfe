// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back what the screen shows, for checks of the drawing: tables of
// points expected dark or light, never whole-image comparisons.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

class wxWindow;

namespace gt {

// The whole screen as the X server has it now (after pending drawing).
wxImage grab_screen();

// Where w's client area lies on the screen.
wxRect screen_rect(wxWindow* w);

// Perceived brightness of a pixel, 0 (black) .. 255 (white).
int brightness(const wxImage& img, int x, int y);

// The share (0..1) of the pixels in r that are dark (brightness below 96)
// or light (above 160).
double dark_share(const wxImage& img, const wxRect& r);
double light_share(const wxImage& img, const wxRect& r);

// The share of the pixels in r within `tolerance` of colour c on each channel.
double colour_share(const wxImage& img, const wxRect& r, const wxColour& c, int tolerance = 40);

// Whether the pixel at (x, y) is within `tolerance` of c on each channel.
bool near_colour(const wxImage& img, int x, int y, const wxColour& c, int tolerance);

}  // namespace gt
