// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/savegame.hpp"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <string>

#include "lang/tr.hpp"
#include "ui/speak.hpp"

namespace savefile {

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

void save_picked(wxWindow* parent, const std::string& text) {
    // TRANSLATORS: the title of the file dialog for saving a game.
    const wxString path = pick(parent, wxString::FromUTF8(tr("Please pick a file to save your game into.")),
                               wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (path.empty()) return;
    if (write_atomically(file_name(path), text))
        speak(tr("Game saved."));
    else
        // TRANSLATORS: a message box's text, when a game could not be saved.
        wxMessageBox(wxString::FromUTF8(tr("I could not save your game!")),
                     // TRANSLATORS: the title of that message box, a cry of dismay.
                     wxString::FromUTF8(tr("Uh oh!")), wxOK | wxICON_INFORMATION, parent);
}

std::optional<Game> load_picked(wxWindow* parent) {
    // TRANSLATORS: the title of the file dialog for loading a game.
    const wxString path = pick(parent, wxString::FromUTF8(tr("Please pick a file to load.")), wxFD_OPEN);
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> text = read_text(file_name(path));
    if (!text) return std::nullopt;
    Game game = read_game(*text);
    if (game.fault == Fault::not_a_board) {
        // TRANSLATORS: a message box's text, when the file picked to load holds no game.
        wxMessageBox(wxString::FromUTF8(tr("This file does not hold a game board.")),
                     // TRANSLATORS: the title of that message box, a mild cry of dismay.
                     wxString::FromUTF8(tr("oops")), wxOK | wxICON_INFORMATION, parent);
        return std::nullopt;
    }
    if (game.fault != Fault::none) return std::nullopt;
    return game;
}

}  // namespace savefile
