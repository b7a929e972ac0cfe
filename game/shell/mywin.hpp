// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: owns the whole run-time state and every command of the game.
// Each method is defined in the folder of its subsystem (see the comments).
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "board/history.hpp"
#include "board/marks.hpp"
#include "numora/board.hpp"
#include "numora/solver.hpp"
#include "numora/puzzle.hpp"
#include "stats/play_clock.hpp"
#include "ui/menu_list.hpp"

class wxPanel;
class wxGrid;
class wxGridEvent;
class wxKeyEvent;
class BoardRenderer;
namespace savefile {
struct Game;
}
namespace lessons {
struct Playing;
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

    // shell/mainmenu.cpp; focus: the text of the row to start on, else the first.
    void home(const wxString& focus = {});
    void mainmenu(int row);  // the row the player picked
    void gohome(wxCommandEvent& event);
    void gohome(int);  // completion calls it directly with 0
    // Takes the board screen and the game in play away.
    void leave_board();

    // puzzle/new_game.cpp
    void new_game();
    // puzzle/daily_game.cpp: the day's puzzle, the same for every player.
    void daily_game();

    // stats/statistics_screen.cpp: the Statistics list.
    void statistics();

    // lessons/lessons_screen.cpp: "Learn to Play.": the Lessons list, and a
    // lesson played on the board screen, which watches its keys. A lesson's
    // board is never kept for Resume nor counted in the statistics.
    void lessons_list(int row = 0);
    void start_lesson(int row);
    bool lesson_solved();  // complete() on a lesson's board: the lesson says what comes next
    std::shared_ptr<lessons::Playing> lesson;  // null outside a lesson
    // lessons/welcome.cpp: a first start points the player at the lessons.
    void welcome();

    // board/run_game.cpp: the board screen, the cursor on start.
    void run_game(numora::Pos start = {0, 0});

    // board/announce.cpp
    void OnCellChange(wxGridEvent& event);
    // What a move onto the square says at the player's verbosity; jumped
    // when the cursor was put there rather than stepped there by an arrow.
    void announce(int x, int y, bool jumped = true);
    // The square under the cursor again, where a dialog took the player away.
    void say_square();

    // board/verbosity_keys.cpp: V cycles how much a move says, P says where.
    void verbosity(wxCommandEvent& event);
    void position(wxCommandEvent& event);

    // options/options_screen.cpp: the Options list and its Sounds list.
    void options(int row = 0);
    void sounds_list();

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
    void nudge(wxCommandEvent& event);  // Shift+H: where to look, no digit

    // board/undo_keys.cpp: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z
    void undo(wxCommandEvent& event);
    void redo(wxCommandEvent& event);

    // board/zoom_keys.cpp: Ctrl+Plus, Ctrl+Minus and Ctrl+0 zoom the board
    // in, out and back to fit; the level is said and kept.
    void zoom_in(wxCommandEvent& event);
    void zoom_out(wxCommandEvent& event);
    void zoom_fit(wxCommandEvent& event);
    void zoom_to(int level);

    // board/help_key.cpp: F1, the keys of the board screen
    void keys_help(wxCommandEvent& event);

    // board/time_key.cpp: T, the time this board has been played.
    void say_time(wxCommandEvent& event);
    void on_activate(wxActivateEvent& event);

    // savefile/savegame.cpp
    void savegame(wxCommandEvent& event);
    void loadgame();
    void resume();  // the game kept by autosave(), without a file dialog
    // savefile/replace_kept.cpp: true when no unfinished game is kept, or the
    // player says Yes to losing it (asked with No the default).
    bool may_replace_kept_game();
    // Writes the game in play where resume() finds it; a failure is told
    // once per game.
    void autosave();
    bool keep_failure_told = false;  // reset by run_game for each game
    // Writes it again when the cursor has moved since it was last written:
    // the place is kept with a game already kept, never makes one.
    void keep_place();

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
    // game; null when it has none, several, or more than the solver may
    // spend while the player waits. The search starts with the game, on a
    // copy of its board, so that the first K or H seldom waits for it.
    std::optional<numora::SolveResult> answer;
    std::shared_future<numora::SolveResult> answer_ahead;
    void solve_ahead();
    const numora::Board* solution();
    numora::Pos cursor() const;
    void go_to(numora::Pos p);  // moves the cursor there and the square is heard
    // board/hint_key.cpp: H (whole) and Shift+H; the parts of the last hint
    // still to say, while the digits and candidates stay as hint_more_on.
    void help(bool whole);
    std::vector<std::string> hint_more;
    std::string hint_more_on;
    // board/announce.cpp: moves the cursor as a jump, never an arrow's step.
    void jump_to(numora::Pos p);
    bool jumping = false;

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
    // A checked game onto the board screen, its size said first, or
    // first_words when given.
    void play(savefile::Game&& game, const std::string& first_words = {});

    // board/entry.cpp
    void digit(numora::Number n);  // the one body of one .. nine
    // Store, show, then judge; say_square: the square is read before the
    // judgement (after the number prompt, which took the player away).
    void place(numora::Number value, bool say_square_first = false);

    // The progress of the game in play, kept with it (numora::Document):
    // the time played, which runs only while this window is active
    // (board/time_key.cpp), the hints and checks used, the level it was made
    // at ("medium"; empty when not known) and the daily puzzle's date.
    stats::PlayClock play_clock;
    int hints_used = 0;
    int checks_used = 0;
    std::string level;
    std::string daily;
    // The game as last autosaved, cursor included; empty while none is kept.
    std::string kept_text;
    // puzzle/new_game.cpp: a made puzzle onto the board screen, its first
    // words said by the caller; false when it is not one the board can show.
    bool begin_game(std::shared_ptr<numora::Numora> made, const std::string& level_key, const std::string& daily_date);
    // stats/solved_line.cpp: the solve counted in the record; the line to say.
    std::string count_solve();

    // options/options_screen.cpp: "Settings can not be saved." is said once a run.
    bool told_unsaved = false;
    void leave_options();
};
