#include <wx/app.h>

#include "shell/mywin.hpp"
#include "sound/sound.hpp"

class App : public wxApp {
public:
    bool OnInit() override {
        sound::init();  // the sound server answers while the window comes up
        new Mywin(nullptr, "Numora. By Orvane.");
        return true;
    }
};

wxIMPLEMENT_APP(App);
