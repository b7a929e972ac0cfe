#include <wx/app.h>

#include "shell/mywin.hpp"

class App : public wxApp {
public:
    bool OnInit() override {
        new Mywin(nullptr, "Numora. By Orvane.");
        return true;
    }
};

wxIMPLEMENT_APP(App);
