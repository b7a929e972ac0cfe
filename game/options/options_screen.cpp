// SPDX-License-Identifier: GPL-3.0-or-later
// The Options screen: one list, a row per setting. Left and Right change the
// row's value, which takes effect at once and is said; Enter on "Sounds"
// opens the list of sounds, where Enter plays one; Escape goes back, and on
// leaving the settings are kept on disk.
#include <algorithm>
#include <memory>

#include "lang/tr.hpp"
#include "options/option_rows.hpp"
#include "settings/settings.hpp"
#include "shell/list_screen.hpp"
#include "shell/mywin.hpp"
#include "sound/sound.hpp"
#include "ui/keys_dialog.hpp"
#include "ui/keys_help.hpp"
#include "ui/look.hpp"
#include "ui/menu_list.hpp"
#include "ui/speak.hpp"

namespace {

bool plain(const wxKeyEvent& key, int code) {
    return key.GetKeyCode() == code && !key.HasAnyModifiers();
}

}  // namespace

void Mywin::options(int start_row) {
    // The voices are asked for once per visit: a speech server started
    // since the last visit may offer them now.
    const auto context = std::make_shared<options::Context>(options::system_context(/*with_voices=*/true));
    std::vector<wxString> texts;
    for (options::Row r : options::rows())
        texts.push_back(wxString::FromUTF8(options::row_text(r, settings::current(), *context)));
    // TRANSLATORS: the heading of the Options list.
    MenuList* list = list_screen(this, wxString::FromUTF8(tr("Options.")), texts);
    on_menu_choice(list, [this](int row) {
        if (options::rows()[static_cast<std::size_t>(row)] == options::Row::sounds)
            CallAfter([this] { sounds_list(); });
    });
    list->Bind(wxEVT_CHAR_HOOK, [this, list, context](wxKeyEvent& key) {
        const int row = menu_current_row(list);
        if ((plain(key, WXK_LEFT) || plain(key, WXK_RIGHT)) && row != wxNOT_FOUND) {
            const options::Row r = options::rows()[static_cast<std::size_t>(row)];
            settings::Settings& s = settings::current();
            if (options::change(r, key.GetKeyCode() == WXK_LEFT ? -1 : 1, s, *context)) {
                options::apply(s, *context);
                menu_set_row_text(list, row, wxString::FromUTF8(options::row_text(r, s, *context)));
                // The new colours at once, behind the list too.
                panel->SetBackgroundColour(look().background);
                panel->Refresh();
            }
            // Said at an end too: the player hears the key was taken.
            speak(options::row_text(r, s, *context));
        } else if (plain(key, WXK_ESCAPE)) {
            CallAfter([this] { leave_options(); });
        } else if (plain(key, WXK_F1)) {
            show_keys(this, options_key_rows());
            list->SetFocus();
        } else {
            key.Skip();
        }
    });
    show_list_screen(this, list, start_row);
}

void Mywin::leave_options() {
    if (!settings::save() && !told_unsaved) {
        // Once a run: the settings still hold until the game ends.
        told_unsaved = true;
        speak(tr("Settings can not be saved."));
    }
    gohome(0);
}

void Mywin::sounds_list() {
    std::vector<wxString> texts;
    for (sound::Earcon e : sound::all()) texts.push_back(wxString::FromUTF8(options::sound_meaning(e)));
    // TRANSLATORS: the heading of the list of the game's sounds, reached from Options.
    MenuList* list = list_screen(this, wxString::FromUTF8(tr("Sounds.")), texts);
    on_menu_choice(list, [](int row) { sound::play(sound::all()[static_cast<std::size_t>(row)]); });
    back_and_keys(
        this, list,
        [this] {
            const auto& rows = options::rows();
            options(static_cast<int>(std::find(rows.begin(), rows.end(), options::Row::sounds) - rows.begin()));
        },
        options_key_rows);
    show_list_screen(this, list, 0);
}
