// SPDX-License-Identifier: GPL-3.0-or-later
// The game for the window test under wine: the shipped game's window, with
// what it says written to a file instead of spoken, one line each (an
// interrupting text marked "! "), and a known puzzle in place of a random
// one. Built for the tests only; the shipped game has nothing of the kind.
//   numora-game-speech-log.exe SPEECH_FILE APPDATA_FOLDER [LANGUAGE]
// LANGUAGE ("es") is the setting the player would pick in Options.
// It says a screen reader runs (SPI_SETSCREENREADER), as NVDA does.
#include <wx/app.h>

// After the toolkit's headers, which set windows.h up their own way.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "lang/lang.hpp"
#include "lang/tr.hpp"
#include "puzzle/new_game.hpp"
#include "shell/mywin.hpp"
#include "sound/sound.hpp"
#include "ui/speak.hpp"

namespace {

// Four entry squares in the top left corner of an n x n board, with one
// solution: 1 3 over 2 4 (across 4 and 6, down 3 and 7).
std::unique_ptr<numora::Numora> known_puzzle(int n, numora::Level) {
    using numora::Clue;
    using numora::Number;
    auto b = std::make_shared<numora::Board>(n, numora::Column(n, numora::Cell{numora::Blank{}}));
    (*b)[0][1] = Clue{4, 0};
    (*b)[0][2] = Clue{6, 0};
    (*b)[1][0] = Clue{0, 3};
    (*b)[2][0] = Clue{0, 7};
    (*b)[1][1] = Number{1};
    (*b)[2][1] = Number{3};
    (*b)[1][2] = Number{2};
    (*b)[2][2] = Number{4};
    return std::make_unique<numora::Numora>(n, b);
}

}  // namespace

class App : public wxApp {
public:
    bool OnInit() override {
        if (argc < 3) return false;
        if (argc > 3 && lang::start(argv[3].utf8_string()) != argv[3].utf8_string()) return false;
        // The saved game under the test's own folder, never the prefix's.
        SetEnvironmentVariableW(L"APPDATA", argv[2].wc_str());
        std::FILE* log = _wfopen(argv[1].wc_str(), L"wb");
        if (!log) return false;
        set_speech_sink([log](const std::string& text, bool interupt) {
            std::fprintf(log, "%s%s\n", interupt ? "! " : "", text.c_str());
            std::fflush(log);
        });
        set_hush_sink([] {});
        // As though a screen reader ran: the game leaves the voice to it.
        BOOL on = TRUE;
        SystemParametersInfoW(SPI_SETSCREENREADER, on, nullptr, 0);
        // Whatever sound device wine has, the edge of the board is heard in
        // words.
        sound::set_enabled(false);
        puzzle_maker = known_puzzle;
        new Mywin(nullptr, wxString::FromUTF8(fill(tr("{game}. By {maker}."), {{"game", "Numora"}, {"maker", "Orvane"}})));
        return true;
    }
};

wxIMPLEMENT_APP(App);
