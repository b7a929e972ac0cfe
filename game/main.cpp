// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/app.h>
#include <wx/msgdlg.h>

#include "lang/lang.hpp"
#include "lang/tr.hpp"
#include "savefile/one_copy.hpp"
#include "settings/settings.hpp"
#include "shell/mywin.hpp"
#include "sound/sound.hpp"
#include "ui/speak.hpp"

class App : public wxApp {
public:
    bool OnInit() override {
        // Before any word is made: every window's text comes from the catalog.
        lang::start(settings::current().language);
        ::speech_language(lang::current());
        if (lang::catalog_damaged())
            // Marked as every text is, though heard in English: it is said
            // only when no catalog of the game's could be loaded.
            // TRANSLATORS: said at the start when the player's language could not be loaded.
            speak(tr("The game's translation could not be read, so it speaks English."));
        if (savefile::take_one_copy_lock() == savefile::OneCopy::another) {
            second = true;
            // TRANSLATORS: "Numora" is the game's name: keep it.
            const std::string running = tr("Numora is already running.");
            speak(running);
            wxMessageBox(wxString::FromUTF8(running), "Numora", wxOK | wxICON_INFORMATION);
            return true;  // and OnRun ends at once, as a game closed normally
        }
        sound::init();  // the sound server answers while the window comes up
        // TRANSLATORS: the window's title; {game} is the game's name "Numora", {maker} its maker "Orvane".
        const std::string title = fill(tr("{game}. By {maker}."), {{"game", "Numora"}, {"maker", "Orvane"}});
        new Mywin(nullptr, wxString::FromUTF8(title));
        return true;
    }
    int OnRun() override { return second ? 0 : wxApp::OnRun(); }

private:
    bool second = false;
};

wxIMPLEMENT_APP(App);
