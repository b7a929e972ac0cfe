// STUB: replaced by the board-screen work.
#include <wx/grid.h>
#include "shell/mywin.hpp"
void Mywin::run_game() {}
void Mywin::OnCellChange(wxGridEvent& event) { event.Skip(); }
