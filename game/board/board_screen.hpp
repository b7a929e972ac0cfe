// SPDX-License-Identifier: GPL-3.0-or-later
// The board screen: a grid showing the game in play, and what each of its
// keys does to the game and says. The window around it installs the keys
// and passes each on (shell/board_keys.cpp); the screen asks nothing of the
// window but what Around holds. Each method is defined in the file of its
// family of keys (see the comments).
#pragma once

#include <wx/panel.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "numora/board.hpp"
#include "play/game.hpp"

class wxGrid;
class wxGridEvent;
class wxKeyEvent;
class BoardRenderer;

namespace board {

class Screen : public wxPanel {
public:
    // What the screen asks of the window around it.
    struct Around {
        // A solved game's box is closed: back to the main menu.
        std::function<void()> game_over;
    };

    // board_screen.cpp: the screen of `game` in parent, the window whose
    // whole area it fills; shown by the window, then started.
    Screen(wxWindow* parent, std::shared_ptr<play::Game> game, Around around);
    // Once shown: the cursor on start (the top-left cell when the board has
    // no such cell), heard; from its first square on the game is kept.
    void start(numora::Pos start);
    // The window has moved on to another screen: nothing the screen still
    // has queued may touch the game, which the window no longer shows here.
    void leave();

    wxGrid* grid = nullptr;
    // Draws grid's cells (owned by grid); its candidates hook tells it the
    // candidates of each square.
    BoardRenderer* cells = nullptr;
    // A lesson played on this board goes on once the board is solved
    // (complete() calls it, after the key's own answer); unset outside one.
    std::function<void()> lesson_solved;

    numora::Pos cursor() const;

    // announce.cpp
    void cell_change(wxGridEvent& event);
    // What a move onto the square says at the player's verbosity; jumped
    // when the cursor was put there rather than stepped there by an arrow.
    void announce(int x, int y, bool jumped = true);
    // The square under the cursor again, where a dialog took the player away.
    void say_square();

    // entry.cpp
    void digit(numora::Number n);  // 1 .. 9
    void customval();
    void backspace();
    bool is_valid();
    bool complete();  // true when the board was solved and the game has ended

    // edge.cpp: an arrow at the edge of the board.
    bool bumps_edge(const wxKeyEvent& key) const;  // the key would not move the cursor
    void edge();                                   // what the player hears instead
    void hushed() { edge_said = false; }           // a key has cut off what was being said

    // navigation.cpp
    void nextsum();
    void prevsum();
    void numb();

    // solve_keys.cpp: hearing runs and combinations, candidates, checks
    void across();
    void down();
    void combos();
    void candidate(int digit);  // Ctrl+1 .. Ctrl+9
    void mark();
    void mark_all();
    void check();

    // hint_key.cpp: H (whole, or the next part of the last one) and
    // Shift+H (where to look, no digit).
    void hint();
    void nudge();

    // undo_keys.cpp
    void undo();
    void redo();

    // zoom_keys.cpp: the level is said and kept.
    void zoom_in();
    void zoom_out();
    void zoom_fit();
    void zoom_to(int level);

    // help_key.cpp: F1.
    void keys_help();

    // time_key.cpp: T.
    void say_time();

    // verbosity_keys.cpp: V and P.
    void verbosity();
    void position();

    // save_keys.cpp: Ctrl+S.
    void save();
    // Keeps the game where "Resume Game." finds it; a failure is told once a
    // game, after the move's own words.
    void autosave();
    // Keeps it again when the cursor has moved since it was last kept: the
    // place is kept with a game already kept, never makes one.
    void keep_place();

private:
    std::shared_ptr<play::Game> game;  // null once left
    Around around;
    // The game's board, puzzle object and candidates.
    numora::Board& board() const { return *game->board; }
    numora::Numora& kak() const { return *game->kak; }
    play::Marks& marks() const { return game->marks; }

    // board/edge.cpp: "Edge." is the last thing said (no key since has cut
    // the speech off).
    bool edge_said = false;
    // announce.cpp: moves the cursor as a jump, never an arrow's step.
    void jump_to(numora::Pos p);
    bool jumping = false;
    // hint_key.cpp: the parts of the last hint still to say, while the
    // digits and candidates stay as hint_more_on.
    void help(bool whole);
    std::vector<std::string> hint_more;
    std::string hint_more_on;
    void go_to(numora::Pos p);  // moves the cursor there and the square is heard
    // Once the grid has moved the cursor and shown its cell: a zoomed board
    // shows the cells round it too.
    void follow_later();

    // entry.cpp: store, show, then judge; say_square_first: the square is
    // read before the judgement (after the number prompt, which took the
    // player away).
    void place(numora::Number value, bool say_square_first = false);
    // undo_keys.cpp: a change taken as one step, kept on disk.
    void record(const play::Snapshot& before, std::optional<numora::Pos> square);
    void replay(std::optional<play::Step> step, bool forward);
};

// The edge of the board or of a list, heard: its sound, or "Edge." when no
// sound can be heard. said: the last "Edge." may still be being said.
void edge_heard(bool& said);

}  // namespace board
