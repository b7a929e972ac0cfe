// SPDX-License-Identifier: GPL-3.0-or-later
// T: the time this board has been played, said only when asked. The count
// runs while the game's window is the active one (the window starts and
// stops it, shell/board_keys.cpp).
#include "board/board_screen.hpp"
#include "stats/words.hpp"
#include "ui/speak.hpp"

namespace board {

void Screen::say_time() {
    speak(stats::time_text(game->play_clock.seconds()));
}

}  // namespace board
