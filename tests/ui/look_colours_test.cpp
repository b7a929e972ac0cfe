// SPDX-License-Identifier: GPL-3.0-or-later
// Each colour scheme's own table, read as a low-vision player needs it: every
// text against what it is drawn on, the cursor against every cell it frames,
// and the zoom's cell sizes. No window.
#include <gtest/gtest.h>

#include "ui/look.hpp"

namespace {

using settings::Colours;

TEST(ContrastRatio, MatchesWcagsFigures) {
    EXPECT_NEAR(contrast_ratio(*wxBLACK, *wxWHITE), 21.0, 0.01);
    EXPECT_NEAR(contrast_ratio(*wxWHITE, *wxBLACK), 21.0, 0.01);
    EXPECT_NEAR(contrast_ratio(wxColour(0x77, 0x77, 0x77), *wxWHITE), 4.48, 0.01);
    EXPECT_NEAR(contrast_ratio(*wxRED, *wxRED), 1.0, 1e-9);
}

TEST(Schemes, EveryTextReachesSevenToOneAndTheCursorThreeToOne) {
    for (Colours c : {Colours::light, Colours::dark, Colours::high_contrast}) {
        SCOPED_TRACE(settings::colours_name(c));
        const Look l = look_of(c);
        EXPECT_EQ(l.high_contrast, c == Colours::high_contrast);
        // Candidates are drawn in the entry squares' text colour.
        const struct {
            const char* what;
            wxColour text, fill;
        } texts[] = {
            {"sums", l.clue_text, l.clue_fill},
            {"digits and candidates", l.entry_text, l.entry_fill},
            {"fixed numbers", l.fixed_text, l.fixed_fill},
        };
        for (const auto& t : texts) EXPECT_GE(contrast_ratio(t.text, t.fill), 7.0) << t.what;
        const struct {
            const char* what;
            wxColour fill;
        } under_cursor[] = {{"clue cell", l.clue_fill}, {"entry square", l.entry_fill}, {"fixed number", l.fixed_fill}};
        for (const auto& u : under_cursor) EXPECT_GE(contrast_ratio(l.cursor, u.fill), 3.0) << u.what;
        // Told apart by their fill, not by the diagonal alone.
        EXPECT_GE(contrast_ratio(l.clue_fill, l.entry_fill), 1.5);
    }
    // The desktop's high-contrast theme gets the same scheme as the player's pick.
    EXPECT_EQ(look_of(Colours::high_contrast).cursor, *wxYELLOW);
    EXPECT_EQ(look_of(Colours::high_contrast).entry_text, *wxWHITE);
}

TEST(Schemes, TheCursorIsNeverThinnerThanFourPixels) {
    for (int cell : {8, 20, 37, 72, 150, 400}) EXPECT_GE(cursor_width(cell), 4) << cell;
}

TEST(Zoom, CellsGrowByStepsUpToAQuarterOfTheHeight) {
    const struct {
        int fit, level, height, cell;
    } cases[] = {
        // 20x20 on 1920x1080: 1.5, 2 and 3 times a readable fit.
        {51, 0, 1080, 51}, {51, 1, 1080, 76}, {51, 2, 1080, 102}, {51, 3, 1080, 153},
        // 20x20 on 1280x800: too small at fit, readable at the first step.
        {37, 0, 800, 37}, {37, 1, 800, kReadableCell}, {37, 2, 800, 96}, {37, 3, 800, 144},
        // 5x5: a quarter of the height stops it at once.
        {152, 1, 800, 200}, {152, 3, 800, 200},
        // A board whose cells already pass a quarter never shrinks.
        {300, 2, 800, 300},
        // Out of range: the nearest level.
        {40, -1, 800, 40}, {40, 9, 800, 144},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoomed_cell_size(c.fit, c.level, c.height), c.cell)
            << "fit " << c.fit << " level " << c.level << " height " << c.height;
}

}  // namespace
