// STUB: replaced by the saved-game work.
#include "shell/mywin.hpp"
void Mywin::savegame(wxCommandEvent&) {}
void Mywin::loadgame() {}
