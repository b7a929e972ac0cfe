// SPDX-License-Identifier: GPL-3.0-or-later
// The board screen in the window: the window shows it, installs its keys,
// and passes each key to it.
#include <wx/grid.h>

#include "board/board_screen.hpp"
#include "shell/mywin.hpp"

namespace {

using Handler = void (Mywin::*)(wxCommandEvent&);

// The board screen's commands, in the order their ids are taken. The first
// sixteen are the game's first keys; the solving keys come after them, then
// undo, redo and the list of keys.
// clang-format off
enum class Cmd {
    // Each value is an index into both kCommands and command_ids. A new command needs its handler
    // at the same place in kCommands and one row in kBindOrder; the static_assert below compares
    // only the lengths, so two handlers in the wrong order would still compile.
    save, one, two, three, four, five, six, seven, eight, nine, customval, numb, backspace, goback, nsum, psum,
    across, down, combos, mark, mark_all, check, hint, nudge,
    cand1, cand2, cand3, cand4, cand5, cand6, cand7, cand8, cand9,
    undo, redo, keys, verbosity, position, zoom_in, zoom_out, zoom_fit, time,
};

// The nine candidate entries share one handler, which finds its digit from the id of the event.
// The cast picks the gohome that takes an event, as there is another that takes a number.
constexpr Handler kCommands[] = {
    &Mywin::savegame, &Mywin::one,  &Mywin::two,       &Mywin::three, &Mywin::four,
    &Mywin::five,     &Mywin::six,  &Mywin::seven,     &Mywin::eight, &Mywin::nine,
    &Mywin::customval, &Mywin::numb, &Mywin::backspace, static_cast<Handler>(&Mywin::gohome),
    &Mywin::nextsum,  &Mywin::prevsum,
    &Mywin::across,   &Mywin::down, &Mywin::combos,    &Mywin::mark,  &Mywin::mark_all,
    &Mywin::check,    &Mywin::hint,     &Mywin::nudge,
    &Mywin::candidate, &Mywin::candidate, &Mywin::candidate, &Mywin::candidate, &Mywin::candidate,
    &Mywin::candidate, &Mywin::candidate, &Mywin::candidate, &Mywin::candidate,
    &Mywin::undo,     &Mywin::redo, &Mywin::keys_help, &Mywin::verbosity, &Mywin::position,
    &Mywin::zoom_in,  &Mywin::zoom_out, &Mywin::zoom_fit,
    &Mywin::say_time,
};

// Each command stands here exactly once. One left out would still get an id, and its key would
// then reach no handler.
constexpr Cmd kBindOrder[] = {
    Cmd::goback, Cmd::save,  Cmd::one,   Cmd::two,       Cmd::three,     Cmd::four,  Cmd::five,  Cmd::six,
    Cmd::seven,  Cmd::eight, Cmd::nine,  Cmd::customval, Cmd::backspace, Cmd::numb,  Cmd::nsum,  Cmd::psum,
    Cmd::across, Cmd::down,  Cmd::combos, Cmd::mark,     Cmd::mark_all,  Cmd::check, Cmd::hint,  Cmd::nudge,
    Cmd::cand1,  Cmd::cand2, Cmd::cand3, Cmd::cand4,     Cmd::cand5,     Cmd::cand6, Cmd::cand7, Cmd::cand8,
    Cmd::cand9,  Cmd::undo,  Cmd::redo,  Cmd::keys,  Cmd::verbosity, Cmd::position,
    Cmd::zoom_in, Cmd::zoom_out, Cmd::zoom_fit,
    Cmd::time,
};
// clang-format on
static_assert(std::size(kCommands) == std::size(kBindOrder));

}  // namespace

// Puts the member game on a new board screen, with the cursor to begin at in start. play_game sets
// game before it calls this; the old screen, if there is one, is told to leave before its panel is
// dropped.
void Mywin::run_game(numora::Pos start) {
    game->begin();
    if (board_screen) board_screen->leave();
    drop_panel();
    // panel, board_screen and grid all refer to this one screen, so they change together. The
    // callback is the screen's own way back to the menu.
    board_screen = new board::Screen(this, game, {[this] { gohome(0); }});
    panel = board_screen;
    grid = board_screen->grid;
    // Bound once per window, not once per game: a second binding would
    // announce every move twice.
    Unbind(wxEVT_GRID_SELECT_CELL, &Mywin::OnCellChange, this);
    // In the first game the Unbind above finds nothing and just returns false; from the second on
    // it removes the earlier binding, so one is left either way.
    Bind(wxEVT_GRID_SELECT_CELL, &Mywin::OnCellChange, this);
    showpanel(panel);
    // The time runs while the board is shown in the active window; leaving
    // the window (or a dialog over it) stops it until the player is back.
    Unbind(wxEVT_ACTIVATE, &Mywin::on_activate, this);
    Bind(wxEVT_ACTIVATE, &Mywin::on_activate, this);
    // A window that is already active gets no activate event now, so the clock is started by hand.
    // If it is not active, on_activate starts the clock when the player comes back.
    if (IsActive()) game->play_clock.run();
    bind_board_keys();
    board_screen->start(start);
}

// Undoes what bind_board_keys did for the last game. Before the first game command_ids is empty
// and the loop does nothing.
void Mywin::release_commands() {
    for (std::size_t i = 0; i < command_ids.size(); ++i) {
        // Unbind must be given the same event, handler, object and id as the Bind, or it removes
        // nothing. It comes before the id is given back, since a freed id can be handed out again
        // and would then still lead to the old command.
        Unbind(wxEVT_MENU, kCommands[i], this, command_ids[i]);
        UnreserveControlId(command_ids[i]);
    }
    command_ids.clear();
}

// The digit 1 to 9 that a candidate command's id stands for, or 0 for any other id. The ids are
// compared one by one because they were taken singly and need not be consecutive. Cmd::cand1 is
// index 24, so an id found at index 26 gives 26 - 24 + 1 = 3.
int Mywin::candidate_digit(wxWindowID id) const {
    const auto first = static_cast<std::size_t>(Cmd::cand1);
    for (std::size_t i = first; i < command_ids.size() && i < first + 9; ++i)
        if (command_ids[i] == id) return static_cast<int>(i - first) + 1;
    return 0;
}

// Run for each new game: gives back the old ids, takes new ones, binds them and builds the key
// table from them. The table holds the ids themselves, so it has to be built after they are taken.
void Mywin::bind_board_keys() {
    // Ids taken in the order of kCommands, bound in the order of kBindOrder.
    release_commands();
    // Pushed in index order, so that command_ids[i] belongs to kCommands[i]; release_commands and
    // candidate_digit rely on it.
    for (std::size_t i = 0; i < std::size(kCommands); ++i) command_ids.push_back(NewControlId());
    const auto id = [this](Cmd c) { return command_ids[static_cast<std::size_t>(c)]; };
    for (Cmd c : kBindOrder) Bind(wxEVT_MENU, kCommands[static_cast<std::size_t>(c)], this, id(c));

    // A key pressed here arrives as a wxEVT_MENU event with the id of its row, which is why the
    // handlers are bound to that event. Several rows may share a command, as Backspace and Delete
    // do, but one key with the same modifiers should lead to one command only.
    wxAcceleratorEntry entries[] = {
        {wxACCEL_CTRL, 115, id(Cmd::save)},
        {wxACCEL_CTRL, 69, id(Cmd::goback)},
        {wxACCEL_NORMAL, WXK_ESCAPE, id(Cmd::goback)},
        {wxACCEL_NORMAL, 49, id(Cmd::one)},
        {wxACCEL_NORMAL, 50, id(Cmd::two)},
        {wxACCEL_NORMAL, 51, id(Cmd::three)},
        {wxACCEL_NORMAL, 52, id(Cmd::four)},
        {wxACCEL_NORMAL, 53, id(Cmd::five)},
        {wxACCEL_NORMAL, 54, id(Cmd::six)},
        {wxACCEL_NORMAL, 55, id(Cmd::seven)},
        {wxACCEL_NORMAL, 56, id(Cmd::eight)},
        {wxACCEL_NORMAL, 57, id(Cmd::nine)},
        {wxACCEL_NORMAL, WXK_BACK, id(Cmd::backspace)},
        {wxACCEL_NORMAL, WXK_DELETE, id(Cmd::backspace)},
        {wxACCEL_NORMAL, WXK_RETURN, id(Cmd::customval)},
        {wxACCEL_NORMAL, 78, id(Cmd::numb)},
        {wxACCEL_ALT, 103, id(Cmd::nsum)},
        {wxACCEL_ALT, 102, id(Cmd::psum)},
        // Solving by ear: none of these is a screen reader's key.
        {wxACCEL_NORMAL, 'A', id(Cmd::across)},
        {wxACCEL_NORMAL, 'D', id(Cmd::down)},
        {wxACCEL_NORMAL, 'C', id(Cmd::combos)},
        {wxACCEL_NORMAL, 'M', id(Cmd::mark)},
        {wxACCEL_CTRL, 'M', id(Cmd::mark_all)},
        {wxACCEL_NORMAL, 'K', id(Cmd::check)},
        {wxACCEL_NORMAL, 'H', id(Cmd::hint)},
        // Shift+H: a nudge, where to look without the answer.
        {wxACCEL_SHIFT, 'H', id(Cmd::nudge)},
        {wxACCEL_CTRL, '1', id(Cmd::cand1)},
        {wxACCEL_CTRL, '2', id(Cmd::cand2)},
        {wxACCEL_CTRL, '3', id(Cmd::cand3)},
        {wxACCEL_CTRL, '4', id(Cmd::cand4)},
        {wxACCEL_CTRL, '5', id(Cmd::cand5)},
        {wxACCEL_CTRL, '6', id(Cmd::cand6)},
        {wxACCEL_CTRL, '7', id(Cmd::cand7)},
        {wxACCEL_CTRL, '8', id(Cmd::cand8)},
        {wxACCEL_CTRL, '9', id(Cmd::cand9)},
        {wxACCEL_CTRL, 'Z', id(Cmd::undo)},
        {wxACCEL_CTRL, 'Y', id(Cmd::redo)},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', id(Cmd::redo)},
        {wxACCEL_NORMAL, WXK_F1, id(Cmd::keys)},
        {wxACCEL_NORMAL, 'V', id(Cmd::verbosity)},
        {wxACCEL_NORMAL, 'P', id(Cmd::position)},
        // Zoom as browsers do; Alt and the Windows key stay the magnifiers'.
        {wxACCEL_CTRL, '=', id(Cmd::zoom_in)},
        {wxACCEL_CTRL | wxACCEL_SHIFT, '=', id(Cmd::zoom_in)},
        {wxACCEL_CTRL, '+', id(Cmd::zoom_in)},
        {wxACCEL_CTRL | wxACCEL_SHIFT, '+', id(Cmd::zoom_in)},
        {wxACCEL_CTRL, '-', id(Cmd::zoom_out)},
        {wxACCEL_CTRL, '0', id(Cmd::zoom_fit)},
        {wxACCEL_NORMAL, 'T', id(Cmd::time)},
    };
    accel_tbl = wxAcceleratorTable(static_cast<int>(std::size(entries)), entries);
    // Replaces the table of the game before, whose ids have been given back.
    SetAcceleratorTable(accel_tbl);
}

// Grid events climb from the grid to its parent windows, so this one binding serves whichever
// board is shown.
void Mywin::OnCellChange(wxGridEvent& event) {
    if (board_screen) board_screen->cell_change(event);
}

// game is used without a check: run_game makes this binding once a game is set, and one must stay
// set while the binding lasts. With no board screen the clock is stopped even when the window
// becomes active, so no time runs on the menu.
void Mywin::on_activate(wxActivateEvent& event) {
    if (event.GetActive() && board_screen)
        game->play_clock.run();
    else
        game->play_clock.stop();
    // Lets wxWidgets do its own work on activation as well.
    event.Skip();
}

void Mywin::keep_place() {
    if (board_screen) board_screen->keep_place();
}

// Each key goes to the board screen shown; a command left over from one
// already gone finds none.

void Mywin::one(wxCommandEvent&) {
    // The nine digit commands each have a handler with its digit fixed; only the candidates look
    // theirs up from the id.
    if (board_screen) board_screen->digit(1);
}

void Mywin::two(wxCommandEvent&) {
    if (board_screen) board_screen->digit(2);
}

void Mywin::three(wxCommandEvent&) {
    if (board_screen) board_screen->digit(3);
}

void Mywin::four(wxCommandEvent&) {
    if (board_screen) board_screen->digit(4);
}

void Mywin::five(wxCommandEvent&) {
    if (board_screen) board_screen->digit(5);
}

void Mywin::six(wxCommandEvent&) {
    if (board_screen) board_screen->digit(6);
}

void Mywin::seven(wxCommandEvent&) {
    if (board_screen) board_screen->digit(7);
}

void Mywin::eight(wxCommandEvent&) {
    if (board_screen) board_screen->digit(8);
}

void Mywin::nine(wxCommandEvent&) {
    if (board_screen) board_screen->digit(9);
}

void Mywin::customval(wxCommandEvent&) {
    if (board_screen) board_screen->customval();
}

void Mywin::backspace(wxCommandEvent&) {
    if (board_screen) board_screen->backspace();
}

void Mywin::nextsum(wxCommandEvent&) {
    if (board_screen) board_screen->nextsum();
}

void Mywin::prevsum(wxCommandEvent&) {
    if (board_screen) board_screen->prevsum();
}

void Mywin::numb(wxCommandEvent&) {
    if (board_screen) board_screen->numb();
}

void Mywin::across(wxCommandEvent&) {
    if (board_screen) board_screen->across();
}

void Mywin::down(wxCommandEvent&) {
    if (board_screen) board_screen->down();
}

void Mywin::combos(wxCommandEvent&) {
    if (board_screen) board_screen->combos();
}

void Mywin::mark(wxCommandEvent&) {
    if (board_screen) board_screen->mark();
}

void Mywin::mark_all(wxCommandEvent&) {
    if (board_screen) board_screen->mark_all();
}

void Mywin::check(wxCommandEvent&) {
    if (board_screen) board_screen->check();
}

void Mywin::hint(wxCommandEvent&) {
    if (board_screen) board_screen->hint();
}

void Mywin::nudge(wxCommandEvent&) {
    if (board_screen) board_screen->nudge();
}

void Mywin::undo(wxCommandEvent&) {
    if (board_screen) board_screen->undo();
}

void Mywin::redo(wxCommandEvent&) {
    if (board_screen) board_screen->redo();
}

void Mywin::zoom_in(wxCommandEvent&) {
    if (board_screen) board_screen->zoom_in();
}

void Mywin::zoom_out(wxCommandEvent&) {
    if (board_screen) board_screen->zoom_out();
}

void Mywin::zoom_fit(wxCommandEvent&) {
    if (board_screen) board_screen->zoom_fit();
}

void Mywin::keys_help(wxCommandEvent&) {
    if (board_screen) board_screen->keys_help();
}

void Mywin::say_time(wxCommandEvent&) {
    if (board_screen) board_screen->say_time();
}

void Mywin::verbosity(wxCommandEvent&) {
    if (board_screen) board_screen->verbosity();
}

void Mywin::position(wxCommandEvent&) {
    if (board_screen) board_screen->position();
}

void Mywin::savegame(wxCommandEvent&) {
    if (board_screen) board_screen->save();
}

void Mywin::candidate(wxCommandEvent& event) {
    // Needs the id as bound in this game: after release_commands the lookup finds nothing and
    // gives 0.
    if (board_screen) board_screen->candidate(candidate_digit(event.GetId()));
}

// False when no board is shown, as well as when the board says so.
bool Mywin::is_valid() {
    return board_screen && board_screen->is_valid();
}

// play_saved calls this for its effect and drops the answer, so it must come after run_game has
// set board_screen; without a screen it does nothing and gives false.
bool Mywin::complete() {
    return board_screen && board_screen->complete();
}
