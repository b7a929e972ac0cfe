// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/event.h>

#include "lessons/playing.hpp"

namespace lessons {

std::string key_name(const wxKeyEvent& key) {
    const int code = key.GetKeyCode();
    std::string base;
    switch (code) {
        case WXK_SHIFT: case WXK_CONTROL: case WXK_ALT: case WXK_WINDOWS_LEFT:
        case WXK_WINDOWS_RIGHT: case WXK_WINDOWS_MENU: case WXK_CAPITAL: case WXK_NUMLOCK: case WXK_SCROLL:
            return "";
        case WXK_LEFT: base = "Left"; break;
        case WXK_RIGHT: base = "Right"; break;
        case WXK_UP: base = "Up"; break;
        case WXK_DOWN: base = "Down"; break;
        case WXK_HOME: base = "Home"; break;
        case WXK_END: base = "End"; break;
        case WXK_PAGEUP: base = "PageUp"; break;
        case WXK_PAGEDOWN: base = "PageDown"; break;
        case WXK_RETURN: base = "Enter"; break;
        case WXK_BACK: base = "Backspace"; break;
        case WXK_DELETE: base = "Delete"; break;
        case WXK_ESCAPE: base = "Escape"; break;
        case WXK_TAB: base = "Tab"; break;
        case WXK_SPACE: base = "Space"; break;
        default:
            if (code >= WXK_F1 && code <= WXK_F24)
                base = "F" + std::to_string(code - WXK_F1 + 1);
            else if (code >= 'a' && code <= 'z')
                base = std::string(1, static_cast<char>(code - 'a' + 'A'));
            else if (code > ' ' && code < 127)
                base = std::string(1, static_cast<char>(code));
            else
                base = "Key" + std::to_string(code);  // a key no lesson names, keypad keys too
    }
    std::string name;
    if (key.ControlDown()) name += "Ctrl+";
    if (key.AltDown()) name += "Alt+";
    if (key.ShiftDown()) name += "Shift+";
    return name + base;
}

}  // namespace lessons
