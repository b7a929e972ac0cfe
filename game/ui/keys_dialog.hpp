// SPDX-License-Identifier: GPL-3.0-or-later
// F1: the keys, in a dialog of one list the player arrows through.
#pragma once

#include <string>
#include <vector>

class wxWindow;

// Shows rows under the heading "Keys." until Escape or Enter; parent is the
// window the dialog belongs to and gets the focus back.
void show_keys(wxWindow* parent, const std::vector<std::string>& rows);
