// The main window: owns the whole run-time state and every command of the game.
// Each method is defined in the folder of its subsystem (see the comments).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "board/history.hpp"
#include "board/marks.hpp"
#include "numora/board.hpp"
#include "numora/solver.hpp"
#include "numora/puzzle.hpp"
#include "ui/menu_list.hpp"

class wxPanel;
class wxGrid;
class wxGridEvent;
class wxKeyEvent;
class BoardRenderer;
namespace savefile {
struct Game;
}

class Mywin : public wxFrame {
public:
    Mywin(wxWindow* parent, const wxString& title);
    ~Mywin() override;

    // shell/mywin.cpp
    void showpanel(wxPanel* panel, bool t = true);
    // Takes the shown screen away. Its windows are deleted a moment later
    // (kLeavingMs), never inside the event being handled: a key or row event
    // may come from inside them.
    void drop_panel();
    static constexpr int kLeavingMs = 1500;

    // shell/mainmenu.cpp
    void home();
    void mainmenu(int row);  // the row the player picked
    void gohome(wxCommandEvent& event);
    void gohome(int);  // completion calls it directly with 0

    // puzzle/new_game.cpp
    void new_game();

    // board/run_game.cpp
    void run_game();

    // board/announce.cpp
    void OnCellChange(wxGridEvent& event);
    void announce(int x, int y);  // what a move onto the square says

    // board/entry.cpp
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

    // board/edge.cpp: an arrow at the edge of the board
    bool bumps_edge(const wxKeyEvent& key) const;  // the key would not move the cursor
    void edge();                                   // what the player hears instead

    // board/navigation.cpp
    void nextsum(wxCommandEvent& event);
    void prevsum(wxCommandEvent& event);
    void numb(wxCommandEvent& event);

    // board/solve_keys.cpp: hearing runs and combinations, candidates, checks
    void across(wxCommandEvent& event);
    void down(wxCommandEvent& event);
    void combos(wxCommandEvent& event);
    void candidate(wxCommandEvent& event);  // Ctrl+1 .. Ctrl+9, told apart by id
    void mark(wxCommandEvent& event);
    void mark_all(wxCommandEvent& event);
    void check(wxCommandEvent& event);

    // board/hint_key.cpp
    void hint(wxCommandEvent& event);

    // board/undo_keys.cpp: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z
    void undo(wxCommandEvent& event);
    void redo(wxCommandEvent& event);

    // board/help_key.cpp: F1, the keys of the board screen
    void keys_help(wxCommandEvent& event);

    // savefile/savegame.cpp
    void savegame(wxCommandEvent& event);
    void loadgame();
    void resume();  // the game kept by autosave(), without a file dialog
    // Writes the game in play where resume() finds it; silent on failure.
    void autosave();

    // Screen fields.
    wxPanel* panel = nullptr;
    MenuList* items = nullptr;
    wxAcceleratorTable accel_tbl;

    // The game in play. Null in board, kak and grid is the no-game mark;
    // gohome resets the three together.
    numora::BoardPtr board;
    std::shared_ptr<numora::Numora> kak;
    wxGrid* grid = nullptr;
    // board/run_game.cpp: draws grid's cells (owned by grid); its candidates
    // hook tells it the candidates of each square.
    BoardRenderer* cells = nullptr;
    std::vector<numora::Number> size;  // [width, height]; element 0 goes to the puzzle module
    numora::Number difficulty = 0;
    board::Marks marks;  // the player's candidates in the game in play

private:
    class HushOnKeys;
    std::unique_ptr<HushOnKeys> hush_on_keys;
    // board/edge.cpp: "Edge." is the last thing said (no key since has cut
    // the speech off).
    bool edge_said = false;
    // shell/mywin.cpp: screens taken away by drop_panel, hidden until deleted.
    std::vector<wxWeakRef<wxWindow>> leaving;
    wxTimer leaving_timer;

    // board/solve_keys.cpp: the puzzle's one solution, worked out once per
    // game when a check first needs it; null when it has none, several, or
    // more than the solver may spend while the player waits.
    std::optional<numora::SolveResult> answer;
    const numora::Board* solution();
    numora::Pos cursor() const;
    void go_to(numora::Pos p);  // moves the cursor there and the square is heard

    // board/run_game.cpp: the command ids of the board screen now shown,
    // handed back when the next one is built so that long sessions never
    // run out of ids or pile up dead bindings.
    std::vector<wxWindowID> command_ids;
    void release_commands();
    int candidate_digit(wxWindowID id) const;  // 1..9 for Ctrl+1 .. Ctrl+9, else 0

    // board/undo_keys.cpp: every change of the game in play is taken as a
    // snapshot before it and recorded after it, as one step, and autosaved.
    board::History history;
    board::Snapshot snapshot() const;
    // square: where undoing the step takes the cursor; none for Ctrl+M.
    void record(const board::Snapshot& before, std::optional<numora::Pos> square);
    void replay(std::optional<board::Step> step, bool forward);

    // savefile/savegame.cpp
    std::string game_text() const;     // the saved-game text of the game in play
    void play(savefile::Game&& game);  // a checked game onto the board screen

    // board/entry.cpp
    void digit(numora::Number n);      // the one body of one .. nine
    void place(numora::Number value);  // store, show, then judge
};
