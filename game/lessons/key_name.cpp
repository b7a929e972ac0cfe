// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/event.h>

#include <utility>

#include "lessons/playing.hpp"

namespace lessons {

namespace {

constexpr int kModifiersAlone[] = {WXK_SHIFT,        WXK_CONTROL,       WXK_ALT,
                                   WXK_WINDOWS_LEFT, WXK_WINDOWS_RIGHT, WXK_WINDOWS_MENU,
                                   WXK_CAPITAL,      WXK_NUMLOCK,       WXK_SCROLL};

constexpr std::pair<int, const char*> kNamed[] = {
    {WXK_LEFT, "Left"},    {WXK_RIGHT, "Right"},    {WXK_UP, "Up"},         {WXK_DOWN, "Down"},
    {WXK_HOME, "Home"},    {WXK_END, "End"},        {WXK_PAGEUP, "PageUp"}, {WXK_PAGEDOWN, "PageDown"},
    {WXK_RETURN, "Enter"}, {WXK_BACK, "Backspace"}, {WXK_DELETE, "Delete"}, {WXK_ESCAPE, "Escape"},
    {WXK_TAB, "Tab"},      {WXK_SPACE, "Space"},
};

std::string base_name(int code) {
    for (const auto& [k, name] : kNamed)
        if (k == code) return name;
    if (code >= WXK_F1 && code <= WXK_F24) return "F" + std::to_string(code - WXK_F1 + 1);
    // Lower case is folded to upper, the only case known_key() takes for a letter.
    if (code >= 'a' && code <= 'z') return std::string(1, static_cast<char>(code - 'a' + 'A'));
    if (code > ' ' && code < 127) return std::string(1, static_cast<char>(code));
    return "Key" + std::to_string(code);  // a key no lesson names, the keypad's too
}

}  // namespace

std::string key_name(const wxKeyEvent& key) {
    const int code = key.GetKeyCode();
    // A modifier pressed by itself gives an empty name, before any prefix could make it
    // "Shift+Key" and a number.
    for (int alone : kModifiersAlone)
        if (code == alone) return "";
    std::string name;
    if (key.ControlDown()) name += "Ctrl+";
    if (key.AltDown()) name += "Alt+";
    if (key.ShiftDown()) name += "Shift+";
    return name + base_name(code);
}

}  // namespace lessons
