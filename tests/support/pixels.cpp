// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixels.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/window.h>

#include <cstdlib>

#include "gui_test.hpp"

namespace gt {

// Straight from the X server: wxScreenDC under GTK 3 hands back the same
// picture each time it is asked.
wxImage grab_screen() {
    pump(100);  // let pending paints reach the X server
    Display* display = XOpenDisplay(nullptr);
    // Without a display the result is an image that is not IsOk(), and the same holds when
    // XGetImage fails.
    if (!display) return {};
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attrs;
    XGetWindowAttributes(display, root, &attrs);
    wxImage img;
    if (XImage* x = XGetImage(display, root, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap)) {
        // false skips clearing the pixels, since the loop writes each one.
        img.Create(attrs.width, attrs.height, false);
        for (int y = 0; y < attrs.height; ++y)
            for (int col = 0; col < attrs.width; ++col) {
                const unsigned long p = XGetPixel(x, col, y);
                // The shifts expect eight bits a channel with red on top: 0x336699 gives 0x33,
                // 0x66 and 0x99.
                img.SetRGB(col, y, (p & x->red_mask) >> 16, (p & x->green_mask) >> 8, p & x->blue_mask);
            }
        // Frees the pixel data along with the XImage.
        XDestroyImage(x);
    }
    XCloseDisplay(display);
    return img;
}

wxRect screen_rect(wxWindow* w) {
    // Client area only, in screen coordinates, which match the pixels of grab_screen().
    return wxRect(w->ClientToScreen(wxPoint(0, 0)), w->GetClientSize());
}

int brightness(const wxImage& img, int x, int y) {
    // The weights add up to 1000, so the result stays within 0 to 255; pure green gives 587 * 255
    // / 1000 = 149.
    return (299 * img.GetRed(x, y) + 587 * img.GetGreen(x, y) + 114 * img.GetBlue(x, y)) / 1000;
}

namespace {

template <typename Pred>
double share(const wxImage& img, const wxRect& r, Pred pred) {
    // Clipped to the image, so pred is not asked about a pixel outside it.
    const wxRect in = r.Intersect(wxRect(0, 0, img.GetWidth(), img.GetHeight()));
    if (in.IsEmpty()) return 0;
    long hits = 0;
    // GetBottom() and GetRight() are the last row and column inside the rectangle, hence the + 1.
    for (int y = in.y; y < in.GetBottom() + 1; ++y)
        for (int x = in.x; x < in.GetRight() + 1; ++x)
            if (pred(x, y)) ++hits;
    // A share of the clipped area, not of r: 50 hits in 10 by 20 pixels give 0.25.
    return static_cast<double>(hits) / (static_cast<double>(in.width) * in.height);
}

}  // namespace

double dark_share(const wxImage& img, const wxRect& r) {
    return share(img, r, [&](int x, int y) { return brightness(img, x, y) < 96; });
}

double light_share(const wxImage& img, const wxRect& r) {
    // Brightness from 96 to 160 counts as neither dark nor light, so the two shares need not add
    // up to 1.
    return share(img, r, [&](int x, int y) { return brightness(img, x, y) > 160; });
}

bool near_colour(const wxImage& img, int x, int y, const wxColour& c, int tolerance) {
    // Each channel must be within the tolerance by itself; a close match in two does not make up
    // for the third.
    return std::abs(img.GetRed(x, y) - c.Red()) <= tolerance && std::abs(img.GetGreen(x, y) - c.Green()) <= tolerance &&
           std::abs(img.GetBlue(x, y) - c.Blue()) <= tolerance;
}

double colour_share(const wxImage& img, const wxRect& r, const wxColour& c, int tolerance) {
    return share(img, r, [&](int x, int y) { return near_colour(img, x, y, c, tolerance); });
}

}  // namespace gt
