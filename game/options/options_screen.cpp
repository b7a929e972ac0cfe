// SPDX-License-Identifier: GPL-3.0-or-later
// The Options screen: one list, a row per setting. Left and Right change the
// row's value, which takes effect at once and is said; Enter on "Sounds"
// opens the list of sounds, where Enter plays one; Escape goes back, and on
// leaving the settings are kept on disk.
#include "options/options_screen.hpp"

#include <algorithm>
#include <memory>

#include "lang/tr.hpp"
#include "options/option_rows.hpp"
#include "settings/settings.hpp"
#include "sound/sound.hpp"
#include "ui/keys_dialog.hpp"
#include "ui/keys_help.hpp"
#include "ui/list_screen.hpp"
#include "ui/look.hpp"
#include "ui/menu_list.hpp"
#include "ui/speak.hpp"

namespace options {

namespace {

bool plain(const wxKeyEvent& key, int code) {
    return key.GetKeyCode() == code && !key.HasAnyModifiers();
}

}  // namespace

void show(ScreenHost& host, int start_row, Ways ways) {
    // The voices are asked for once per visit: a speech server started
    // since the last visit may offer them now.
    const auto context = std::make_shared<Context>(system_context(/*with_voices=*/true));
    std::vector<wxString> texts;
    for (Row r : rows()) texts.push_back(wxString::FromUTF8(row_text(r, settings::current(), *context)));
    // TRANSLATORS: the heading of the Options list.
    MenuList* list = list_screen(host, wxString::FromUTF8(tr("Options.")), texts);
    wxWindow* window = host.window();
    on_menu_choice(list, [window, sounds = ways.sounds](int row) {
        if (rows()[static_cast<std::size_t>(row)] == Row::sounds) window->CallAfter(sounds);
    });
    list->Bind(wxEVT_CHAR_HOOK, [window, list, context, leave = ways.leave](wxKeyEvent& key) {
        const int row = menu_current_row(list);
        if ((plain(key, WXK_LEFT) || plain(key, WXK_RIGHT)) && row != wxNOT_FOUND) {
            const Row r = rows()[static_cast<std::size_t>(row)];
            settings::Settings& s = settings::current();
            if (change(r, key.GetKeyCode() == WXK_LEFT ? -1 : 1, s, *context)) {
                apply(s, *context);
                menu_set_row_text(list, row, wxString::FromUTF8(row_text(r, s, *context)));
                // The new colours at once, behind the list too.
                list->GetParent()->SetBackgroundColour(look().background);
                list->GetParent()->Refresh();
            }
            // Said at an end too: the player hears the key was taken.
            speak(row_text(r, s, *context));
        } else if (plain(key, WXK_ESCAPE)) {
            window->CallAfter(leave);
        } else if (plain(key, WXK_F1)) {
            show_keys(window, options_key_rows());
            list->SetFocus();
        } else {
            key.Skip();
        }
    });
    show_list_screen(host, list, start_row);
}

bool save_on_leaving(bool& told) {
    if (settings::save() || told) return true;
    // Once a run: the settings still hold until the game ends.
    told = true;
    speak(tr("Settings can not be saved."));
    return false;
}

void show_sounds(ScreenHost& host, std::function<void(int options_row)> back) {
    std::vector<wxString> texts;
    for (sound::Earcon e : sound::all()) texts.push_back(wxString::FromUTF8(sound_meaning(e)));
    // TRANSLATORS: the heading of the list of the game's sounds, reached from Options.
    MenuList* list = list_screen(host, wxString::FromUTF8(tr("Sounds.")), texts);
    on_menu_choice(list, [](int row) { sound::play(sound::all()[static_cast<std::size_t>(row)]); });
    back_and_keys(
        host, list,
        [back = std::move(back)] {
            const auto& all = rows();
            back(static_cast<int>(std::find(all.begin(), all.end(), Row::sounds) - all.begin()));
        },
        options_key_rows);
    show_list_screen(host, list, 0);
}

}  // namespace options
