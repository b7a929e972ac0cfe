// STUB: replaced by the navigation work.
#include "shell/mywin.hpp"
void Mywin::nextsum(wxCommandEvent&) {}
void Mywin::prevsum(wxCommandEvent&) {}
void Mywin::numb(wxCommandEvent&) {}
