// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main menu, the size dialog and a 20x20 board as a player
// meets them, in each colour scheme and zoomed, for docs/screenshots. Run
// under with-x.sh at the screen size wanted (scripts/screenshots.sh);
// NUMORA_SHOTS_DIR overrides where they go.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/image.h>

#include <cstdlib>

#include "board/board_renderer.hpp"
#include "board/board_screen.hpp"
#include "game_window.hpp"
#include "new_game_steps.hpp"
#include "pixels.hpp"
#include "puzzle/new_game.hpp"
#include "settings/settings.hpp"
#include "test_paths.hpp"
#include "ui/look.hpp"

namespace {

wxString shot_path(const char* name) {
    const char* dir = std::getenv("NUMORA_SHOTS_DIR");
    return wxString(dir ? dir : test_paths::shots_dir) + "/" + name;
}

void save(const char* name) {
    static const bool handlers = (wxImage::AddHandler(new wxPNGHandler), true);
    (void)handlers;
    ASSERT_TRUE(gt::grab_screen().SaveFile(shot_path(name), wxBITMAP_TYPE_PNG)) << name;
}

TEST(Screenshots, MainMenuSizeDialogAndBoard) {
    puzzle_maker = [](int n, numora::Level level) { return numora::gen_seeded(n, 7, level); };
    gt::Dialogs dialogs;
    gt::GameWindow window;
    window.open();
    Mywin* const win = window.win;
    gt::pump(300);
    save("main-menu.png");

    ASSERT_TRUE(gt::new_game_from_menu(dialogs, [](wxDialog* d) {
        gt::focus(d);
        gt::pump(300);
        save("size-dialog.png");
        gt::pick_size(15)(d);
    }));
    ASSERT_NE(win->grid, nullptr);
    gt::focus(win);
    // A game under way: a few squares filled, candidates pencilled into two.
    const auto pencil = [win] {
        win->board_screen->cells->candidates = [](int x, int y) -> std::uint16_t {
            if (x == 3 && y == 2) return 0b000001011;  // 1 2 4
            if (x == 2 && y == 3) return 0b110100000;  // 6 8 9
            return 0;
        };
        win->grid->ForceRefresh();
    };
    pencil();
    gt::press('G', wxMOD_ALT);
    gt::press('5');
    gt::press(WXK_RIGHT);
    gt::press('1');
    gt::press(WXK_DOWN);
    gt::press(WXK_DOWN);
    gt::pump(300);
    save("board-20x20.png");

    // The same game in the other schemes, as Options picks them, then in
    // Light again zoomed twice with the cursor moved on.
    const auto again_in = [&](settings::Colours c) {
        gt::press(WXK_ESCAPE);
        ASSERT_TRUE(window.showing("Main Menu."));
        settings::current().colours = c;
        use_colours(c);
        win->resume();
        ASSERT_NE(win->grid, nullptr);
        gt::focus(win);
        pencil();
        gt::pump(300);
    };
    again_in(settings::Colours::dark);
    save("board-20x20-dark.png");
    again_in(settings::Colours::high_contrast);
    save("board-20x20-high-contrast.png");
    again_in(settings::Colours::light);
    gt::press('=', wxMOD_CONTROL);
    gt::press('=', wxMOD_CONTROL);
    for (int i = 0; i < 8; ++i) gt::press(WXK_RIGHT);
    for (int i = 0; i < 5; ++i) gt::press(WXK_DOWN);
    gt::pump(300);
    save("board-20x20-zoom-2x.png");
    window.close();
}

}  // namespace
