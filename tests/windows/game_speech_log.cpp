// The game for the window test under wine: the shipped game's window, with
// what it says written to a file instead of spoken, one line each (an
// interrupting text marked "! "), and a known puzzle in place of a random
// one. Built for the tests only; the shipped game has nothing of the kind.
//   numora-game-speech-log.exe SPEECH_FILE APPDATA_FOLDER
#include <wx/app.h>

#include <windows.h>

#include <cstdio>
#include <memory>

#include "puzzle/new_game.hpp"
#include "shell/mywin.hpp"
#include "ui/speak.hpp"

namespace {

// A 5x5 board whose one entry square must hold 5: across 5 and down 5.
std::unique_ptr<numora::Numora> known_puzzle(int n, numora::Level) {
    auto b = std::make_shared<numora::Board>(n, numora::Column(n, numora::Cell{numora::Blank{}}));
    (*b)[0][1] = numora::Clue{5, 0};
    (*b)[1][0] = numora::Clue{0, 5};
    (*b)[1][1] = numora::Number{5};
    return std::make_unique<numora::Numora>(n, b);
}

}  // namespace

class App : public wxApp {
public:
    bool OnInit() override {
        if (argc < 3) return false;
        // The saved game under the test's own folder, never the prefix's.
        SetEnvironmentVariableW(L"APPDATA", argv[2].wc_str());
        std::FILE* log = _wfopen(argv[1].wc_str(), L"wb");
        if (!log) return false;
        set_speech_sink([log](const std::string& text, bool interupt) {
            std::fprintf(log, "%s%s\n", interupt ? "! " : "", text.c_str());
            std::fflush(log);
        });
        set_hush_sink([] {});
        puzzle_maker = known_puzzle;
        new Mywin(nullptr, "Numora. By Orvane.");
        return true;
    }
};

wxIMPLEMENT_APP(App);
