// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>

#include "lang/tr.hpp"
#include "numora/document.hpp"
#include "savefile/autosave.hpp"
#include "savefile/savefile.hpp"
#include "shell/mywin.hpp"
#include "stats/words.hpp"
#include "ui/speak.hpp"

namespace {

// The file dialog's filter: the words shown, then the pattern it matches.
wxString wildcard() {
    // TRANSLATORS: the kind of file in the file dialog; {files} is the pattern "*.numora": keep it.
    return wxString::FromUTF8(fill(tr("Tessel Puzzle File ({files})"), {{"files", "*.numora"}})) + "|*.numora";
}

// The file the player picked, exactly as named, without an added extension;
// empty when the dialog was cancelled. Not GetDirectory() + GetFilename():
// under GTK GetDirectory() is the folder the chooser shows, which stays put
// when the player types a path into the location field, so that join would
// name a file in another folder than the one picked (and confirmed for
// overwriting).
wxString pick(wxWindow* parent, const wxString& message, long style) {
    wxFileDialog dialog(parent, message, "", "", wildcard(), style);
    if (dialog.ShowModal() == wxID_CANCEL) return {};
    return dialog.GetPath();
}

// The file layer takes paths as the system's own bytes on Linux and as UTF-8
// on Windows, where it converts them to the wide names Windows uses.
std::string file_name(const wxString& path) {
#ifdef _WIN32
    return path.utf8_string();
#else
    return std::string(path.fn_str());
#endif
}

}  // namespace

std::string Mywin::game_text() const {
    numora::Document doc;
    doc.board = *board;
    doc.difficulty = difficulty;
    doc.size = size;
    doc.candidates = marks.list();
    if (grid && grid->GetGridCursorCol() >= 0 && grid->GetGridCursorRow() >= 0)
        doc.cursor = {grid->GetGridCursorCol(), grid->GetGridCursorRow()};
    doc.seconds = play_clock.seconds();
    doc.hints = hints_used;
    doc.checks = checks_used;
    doc.level = level;
    doc.daily = daily;
    return numora::to_json_text(doc);
}

void Mywin::savegame(wxCommandEvent&) {
    if (!board) return;
    const std::string text = game_text();
    // TRANSLATORS: the title of the file dialog for saving a game.
    const wxString path = pick(this, wxString::FromUTF8(tr("Please pick a file to save your game into.")),
                               wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // Back from the dialog, the outcome, then the square the player is on.
    if (path.empty()) {
        say_square();
        return;
    }
    if (savefile::write_atomically(file_name(path), text))
        speak(tr("Game saved."));
    else
        // TRANSLATORS: a message box's text, when a game could not be saved.
        wxMessageBox(wxString::FromUTF8(tr("I could not save your game!")),
                     // TRANSLATORS: the title of that message box, a cry of dismay.
                     wxString::FromUTF8(tr("Uh oh!")), wxOK | wxICON_INFORMATION, this);
    say_square();
}

// Everything is checked before a field changes: a file that fails half way
// must not leave the window holding parts of it.
void Mywin::loadgame() {
    if (!may_replace_kept_game()) return;
    // TRANSLATORS: the title of the file dialog for loading a game.
    const wxString path = pick(this, wxString::FromUTF8(tr("Please pick a file to load.")), wxFD_OPEN);
    if (path.empty()) return;
    const std::optional<std::string> text = savefile::read_text(file_name(path));
    if (!text) return;
    savefile::Game game = savefile::read_game(*text);
    if (game.fault == savefile::Fault::not_a_board) {
        // TRANSLATORS: a message box's text, when the file picked to load holds no game.
        wxMessageBox(wxString::FromUTF8(tr("This file does not hold a game board.")),
                     // TRANSLATORS: the title of that message box, a mild cry of dismay.
                     wxString::FromUTF8(tr("oops")), wxOK | wxICON_INFORMATION, this);
        return;
    }
    if (game.fault != savefile::Fault::none) return;
    play(std::move(game));
}

void Mywin::resume() {
    savefile::Game game = savefile::read_autosave();
    if (game.fault == savefile::Fault::none)
        play(std::move(game));
    else
        gohome(0);  // gone since the menu was shown: a menu without the row
}

void Mywin::play(savefile::Game&& game, const std::string& first_words) {
    board = std::move(game.board);
    difficulty = game.difficulty;
    size = std::move(game.size);
    kak = std::move(game.kak);
    marks.reset(board->size());
    marks.load(game.candidates);
    play_clock.reset(game.seconds);
    hints_used = game.hints;
    checks_used = game.checks;
    level = game.level;
    daily = game.daily;
    // Its size first, as a new game tells its size and level.
    if (!first_words.empty()) {
        speak(first_words);
    } else {
        // TRANSLATORS: said as a loaded game starts, a sentence of its own: {size} is its size, "10x10".
        speak(fill(tr("{size}."), {{"size", stats::size_words(static_cast<int>(board->size()))}}));
    }
    run_game(game.cursor);
    // Saved the moment it was full and right (by a copy made before the
    // last digit, or by hand): over, as if that digit had just been placed.
    complete();
}

// A failed write is told once per game, after the move's own words: the
// player may then save with Ctrl+S, and the file written before stays whole.
// Told on every move it would bury every answer.
void Mywin::autosave() {
    // A lesson's board is no game to come back to: the one kept stays.
    if (!board || lesson) return;
    kept_text = game_text();
    const bool kept = savefile::write_autosave(kept_text);
    if (kept || keep_failure_told) return;
    keep_failure_told = true;
    speak(tr("Your game can not be kept automatically."));
}

void Mywin::keep_place() {
    // The place, the time played, and hints and checks asked for since the
    // last change are all in the text, and kept with it.
    if (board && grid && !kept_text.empty() && kept_text != game_text()) autosave();
}
