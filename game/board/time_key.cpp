// SPDX-License-Identifier: GPL-3.0-or-later
// T: the time this board has been played, said only when asked. The count
// runs while the game's window is the active one (bound in run_game.cpp).
#include "shell/mywin.hpp"
#include "stats/words.hpp"
#include "ui/speak.hpp"

void Mywin::say_time(wxCommandEvent&) { speak(stats::time_text(play_clock.seconds())); }

void Mywin::on_activate(wxActivateEvent& event) {
    if (event.GetActive() && board && grid)
        play_clock.run();
    else
        play_clock.stop();
    event.Skip();
}
