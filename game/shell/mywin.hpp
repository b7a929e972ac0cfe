// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: puts the screens before the player one at a time, holds
// the game in play, and takes every command of the game to the screen or
// game it belongs to. The screens live in their own folders and know the
// window only as a ScreenHost; each method here is a few lines.
#pragma once

#include <wx/accel.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

#include "numora/board.hpp"
#include "play/game.hpp"
#include "ui/menu_list.hpp"
#include "ui/screen_host.hpp"

class wxPanel;
class wxGrid;
class wxGridEvent;
namespace board {
class Screen;
}
namespace savefile {
struct Game;
}

class Mywin : public wxFrame, public ScreenHost {
public:
    Mywin(wxWindow* parent, const wxString& title);
    ~Mywin() override;

    // shell/mywin.cpp: what a screen asks of the window (ScreenHost).
    wxWindow* window() override { return this; }
    void showpanel(wxPanel* panel, bool t = true) override;
    // Takes the shown screen away. Its windows are deleted a moment later
    // (kLeavingMs), never inside the event being handled: a key or row event
    // may come from inside them.
    void drop_panel() override;
    void set_screen(wxPanel* panel, MenuList* list) override;
    static constexpr int kLeavingMs = 1500;

    // shell/mainmenu.cpp; focus: the text of the row to start on, else the first.
    void home(const wxString& focus = {});
    void mainmenu(int row);  // the row the player picked
    void gohome(wxCommandEvent& event);
    void gohome(int);  // completion calls it directly with 0
    // Takes the board screen away and leaves the game in play.
    void leave_board();

    // shell/games.cpp: the ways into a game.
    void new_game();
    void daily_game();  // the day's puzzle, the same for every player
    void loadgame();
    void resume();  // the game kept for "Resume Game.", without a file dialog
    void start_lesson(int row);

    // shell/screens.cpp: the list screens, and where each leads.
    void statistics();
    void lessons_list(int row = 0);  // "Learn to Play."
    void options(int row = 0);
    void sounds_list();
    void welcome();  // a first start points the player at the lessons

    // shell/board_keys.cpp: the board screen of the game in play, the cursor
    // on start; its keys are the window's, each passed on to the screen.
    void run_game(numora::Pos start = {0, 0});
    void OnCellChange(wxGridEvent& event);
    void on_activate(wxActivateEvent& event);
    void one(wxCommandEvent& event);
    void two(wxCommandEvent& event);
    void three(wxCommandEvent& event);
    void four(wxCommandEvent& event);
    void five(wxCommandEvent& event);
    void six(wxCommandEvent& event);
    void seven(wxCommandEvent& event);
    void eight(wxCommandEvent& event);
    void nine(wxCommandEvent& event);
    void customval(wxCommandEvent& event);
    void backspace(wxCommandEvent& event);
    bool is_valid();
    bool complete();  // true when the board was solved and the game has ended
    void nextsum(wxCommandEvent& event);
    void prevsum(wxCommandEvent& event);
    void numb(wxCommandEvent& event);
    void across(wxCommandEvent& event);
    void down(wxCommandEvent& event);
    void combos(wxCommandEvent& event);
    void candidate(wxCommandEvent& event);  // Ctrl+1 .. Ctrl+9, told apart by id
    void mark(wxCommandEvent& event);
    void mark_all(wxCommandEvent& event);
    void check(wxCommandEvent& event);
    void hint(wxCommandEvent& event);
    void nudge(wxCommandEvent& event);  // Shift+H: where to look, no digit
    void undo(wxCommandEvent& event);
    void redo(wxCommandEvent& event);
    void zoom_in(wxCommandEvent& event);
    void zoom_out(wxCommandEvent& event);
    void zoom_fit(wxCommandEvent& event);
    void keys_help(wxCommandEvent& event);
    void say_time(wxCommandEvent& event);
    void verbosity(wxCommandEvent& event);
    void position(wxCommandEvent& event);
    void savegame(wxCommandEvent& event);
    // Keeps the cursor's place with the game kept for "Resume Game.".
    void keep_place();

    // Screen fields: the screen shown, its list (the main menu, or the list
    // of a list screen) and the keys installed.
    wxPanel* panel = nullptr;
    MenuList* items = nullptr;
    wxAcceleratorTable accel_tbl;
    // The board screen, while it is the one shown (null otherwise), and its grid.
    board::Screen* board_screen = nullptr;
    wxGrid* grid = nullptr;

    // The game in play. Never null: outside a game it holds the no-game mark
    // (no board, no puzzle), with the last game's size and difficulty.
    std::shared_ptr<play::Game> game = std::make_shared<play::Game>();

private:
    class HushOnKeys;
    std::unique_ptr<HushOnKeys> hush_on_keys;
    // shell/mywin.cpp: screens taken away by drop_panel, hidden until deleted.
    std::vector<wxWeakRef<wxWindow>> leaving;
    wxTimer leaving_timer;

    // shell/games.cpp: `next` on the board screen, first_words said first.
    void play_game(std::shared_ptr<play::Game> next, const std::string& first_words,
                   numora::Pos start = {0, 0});
    // A checked saved game onto the board screen, its size said first, or
    // first_words when given.
    void play_saved(savefile::Game&& saved, const std::string& first_words = {});

    // shell/board_keys.cpp: the command ids of the board screen now shown,
    // handed back when the next one is built so that long sessions never
    // run out of ids or pile up dead bindings.
    std::vector<wxWindowID> command_ids;
    void bind_board_keys();
    void release_commands();
    int candidate_digit(wxWindowID id) const;  // 1..9 for Ctrl+1 .. Ctrl+9, else 0

    // shell/screens.cpp: "Settings can not be saved." is said once a run.
    bool told_unsaved = false;
    void leave_options();
};
