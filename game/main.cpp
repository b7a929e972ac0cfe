// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>

#include "lang/lang.hpp"
#include "settings/settings.hpp"
#include "lang/tr.hpp"
#include "shell/mywin.hpp"
#include "sound/sound.hpp"
#include "ui/speak.hpp"

namespace {

// One copy of the game per user: two would keep their games in one file, and
// the one written last would lose the other's game without a word. The lock
// lives in the user's runtime folder where there is one (gone at logout, and
// private to each test's session), else in the home folder.
std::unique_ptr<wxSingleInstanceChecker> one_copy() {
    wxString folder;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) folder = runtime;
    return std::make_unique<wxSingleInstanceChecker>("numora-" + wxGetUserId(), folder);
}

}  // namespace

class App : public wxApp {
public:
    bool OnInit() override {
        // Before any word is made: every window's text comes from the catalog.
        lang::start(settings::current().language);
        ::speech_language(lang::current());
        checker = one_copy();
        if (checker->IsAnotherRunning()) {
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
    std::unique_ptr<wxSingleInstanceChecker> checker;
    bool second = false;
};

wxIMPLEMENT_APP(App);
