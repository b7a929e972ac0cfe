// STUB: replaced by the entry work.
#include "shell/mywin.hpp"
void Mywin::one(wxCommandEvent&) {}
void Mywin::two(wxCommandEvent&) {}
void Mywin::three(wxCommandEvent&) {}
void Mywin::four(wxCommandEvent&) {}
void Mywin::five(wxCommandEvent&) {}
void Mywin::six(wxCommandEvent&) {}
void Mywin::seven(wxCommandEvent&) {}
void Mywin::eight(wxCommandEvent&) {}
void Mywin::nine(wxCommandEvent&) {}
void Mywin::customval(wxCommandEvent&) {}
void Mywin::backspace(wxCommandEvent&) {}
bool Mywin::is_valid() { return false; }
void Mywin::complete() {}
void Mywin::place(numora::Number) {}
