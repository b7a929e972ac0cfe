// STUB: replaced by the new-game work.
#include "shell/mywin.hpp"
void Mywin::new_game() {}
