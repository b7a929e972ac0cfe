#include <wx/grid.h>

#include "board/solve_words.hpp"
#include "shell/mywin.hpp"
#include "ui/speak.hpp"

void Mywin::OnCellChange(wxGridEvent& event) {
    // Handled here and not skipped: the move goes ahead, and no other
    // handler of the same event speaks it a second time.
    announce(event.GetCol(), event.GetRow());
}

void Mywin::announce(int x, int y) {
    const std::string pos = numora::position_text(x, y);
    const numora::Cell& cell = (*board)[x][y];
    if (const auto* n = std::get_if<numora::Number>(&cell)) {
        if (kak->is_entry(x, y))
            speak(pos + ", entry square: " + std::to_string(*n) +
                  (*n == 0 ? board::candidates_suffix(marks.at({x, y})) : std::string()));
        else
            speak(pos + ": " + std::to_string(*n));
    } else if (const auto* c = std::get_if<numora::Clue>(&cell)) {
        if (c->h != 0 && c->v == 0)
            speak(pos + ": Horizontal sum, " + std::to_string(c->h));
        else if (c->v != 0 && c->h == 0)
            speak(pos + ": Vertical sum, " + std::to_string(c->v));
        else
            speak(pos + ": Horizontal sum: " + std::to_string(c->h) + ", Vertical sum, " +
                  std::to_string(c->v));
    } else {
        // A blank cell has nothing to tell but where it is; silence would
        // leave the player wondering whether the key was heard.
        speak(pos + ": blank");
    }
}
