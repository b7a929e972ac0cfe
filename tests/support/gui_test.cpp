// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <thread>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>


#include "ui/speak.hpp"

#include <wx/dataview.h>

extern "C" {
struct _AtkObject;
_AtkObject* gtk_widget_get_accessible(GtkWidget* widget);
const char* atk_object_get_name(_AtkObject* accessible);
int atk_object_get_role(_AtkObject* accessible);
const char* atk_role_get_name(int role);
_AtkObject* atk_table_ref_at(_AtkObject* table, int row, int column);
void g_object_unref(void* object);
struct _GtkWindow;
int gtk_window_has_toplevel_focus(_GtkWindow* window);
}

namespace gt {

void pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop) loop->YieldFor(wxEVT_CATEGORY_ALL);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < end);
}

bool wait_until(const std::function<bool()>& pred, int timeout_ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return pred();
        pump(10);
    }
    return true;
}

void focus(wxTopLevelWindow* w) {
    // Raise presents the window, which asks the window manager for the focus.
    w->Raise();
    wait_until([w] { return w->IsActive(); }, 1000);
    pump(30);
}

void press(int keycode, int modifiers) {
    wxUIActionSimulator sim;
    sim.KeyDown(keycode, modifiers);
    sim.KeyUp(keycode, modifiers);
    pump(60);
}

void type(const std::string& text) {
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    pump(60);
}

std::vector<std::string> rows_of(wxDataViewListCtrl* list) {
    std::vector<std::string> rows;
    for (int r = 0; r < list->GetItemCount(); ++r) rows.push_back(list->GetTextValue(r, 0).utf8_string());
    return rows;
}

wxString accessible_name(wxWindow* w) {
    GtkWidget* widget = w->GetHandle();
    if (auto* list = dynamic_cast<wxDataViewCtrl*>(w)) widget = list->GtkGetTreeView();
    _AtkObject* a = widget ? gtk_widget_get_accessible(widget) : nullptr;
    const char* name = a ? atk_object_get_name(a) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

wxString row_accessible_name(wxDataViewListCtrl* list, int row) {
    GtkWidget* view = list->GtkGetTreeView();
    _AtkObject* table = view ? gtk_widget_get_accessible(view) : nullptr;
    _AtkObject* cell = table ? atk_table_ref_at(table, row, 0) : nullptr;
    const char* name = cell ? atk_object_get_name(cell) : nullptr;
    const wxString out = name ? wxString::FromUTF8(name) : wxString();
    if (cell) g_object_unref(cell);
    return out;
}

std::string accessible_role(wxWindow* w) {
    _AtkObject* a = w->GetHandle() ? gtk_widget_get_accessible(w->GetHandle()) : nullptr;
    const char* name = a ? atk_role_get_name(atk_object_get_role(a)) : nullptr;
    return name ? name : "";
}

SpeechLog::SpeechLog() {
    set_speech_sink([this](const std::string& text, bool interupt) {
        lines.push_back(text);
        interrupts.push_back(interupt);
    });
    set_hush_sink([this] { hushes.push_back(lines.size()); });
}

SpeechLog::~SpeechLog() {
    set_speech_sink({});
    set_hush_sink({});
}

SoundLog::SoundLog() {
    sound::set_sound_sink([this](sound::Earcon e) { played.push_back(e); });
    sound::set_stop_sink([this] { stops.push_back(played.size()); });
}

SoundLog::~SoundLog() { silence_sounds(); }

void silence_sounds() {
    sound::set_sound_sink([](sound::Earcon) {});
    sound::set_stop_sink({});
}

void SpeechLog::clear() {
    lines.clear();
    interrupts.clear();
    hushes.clear();
}

// Answers are given as soon as the dialog has the keyboard focus, not after a
// fixed pause: a pause long enough for the slowest machine wastes seconds on
// every dialog, and one too short loses the keys. A dialog still open some
// seconds after its answer fails the test by name and is closed, so a lost
// key never leaves the run waiting for ever.
struct Dialogs::Impl : wxModalDialogHook, wxTimer {
    enum class Phase { idle, waiting_focus, answered };
    static constexpr int kTickMs = 20;
    static constexpr int kFocusWaitMs = 5000;   // for the dialog to take the focus
    static constexpr int kCloseWaitMs = 6000;   // for it to close once answered

    Dialogs* owner = nullptr;
    std::deque<Action> actions;
    wxDialog* current = nullptr;
    wxString current_title;
    Phase phase = Phase::idle;
    std::chrono::steady_clock::time_point since;

    int Enter(wxDialog* dialog) override {
        // A GTK file dialog comes through twice (wxFileDialog, then wxDialog):
        // one dialog, one answer.
        if (dialog == current) return wxID_NONE;
        ShownDialog d;
        d.title = dialog->GetTitle();
        d.name = dialog->GetName();
        d.accessible = accessible_name(dialog);
        d.style = dialog->GetWindowStyle();
        d.kind = "dialog";
        if (auto* m = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            d.kind = "message";
            d.message = m->GetMessage();
            d.title = m->GetTitle();
            d.style = m->GetMessageDialogStyle();
        } else if (auto* f = dynamic_cast<wxFileDialogBase*>(dialog)) {
            d.kind = "file";
            d.message = f->GetMessage();
            d.style = f->GetWindowStyle();
        }
        owner->shown.push_back(d);
        current = dialog;
        current_title = d.kind == "message" ? d.message : d.title;
        phase = actions.empty() ? Phase::idle : Phase::waiting_focus;
        since = std::chrono::steady_clock::now();
        if (phase != Phase::idle) Start(kTickMs);
        return wxID_NONE;  // let it show
    }
    void Exit(wxDialog* dialog) override {
        if (dialog != current) return;
        current = nullptr;
        phase = Phase::idle;
        Stop();
    }
    int waited_ms() const {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - since)
                                    .count());
    }
    static bool has_focus(wxDialog* d) {
        if (!d->IsShownOnScreen() || !d->IsActive()) return false;
        // Every wx dialog's widget is a GtkWindow.
        return !d->m_widget || gtk_window_has_toplevel_focus(reinterpret_cast<_GtkWindow*>(d->m_widget));
    }
    void Notify() override {
        if (!current) return;
        if (phase == Phase::waiting_focus) {
            if (!has_focus(current) && waited_ms() < kFocusWaitMs) {
                // The window manager may not have been asked yet.
                if (waited_ms() > 500) current->Raise();
                return;
            }
            if (actions.empty()) return;
            Stop();
            Action a = std::move(actions.front());
            actions.pop_front();
            phase = Phase::answered;
            since = std::chrono::steady_clock::now();
            wxDialog* answered = current;
            a(answered);
            if (current == answered) Start(100);
            return;
        }
        if (phase == Phase::answered && waited_ms() > kCloseWaitMs) {
            ADD_FAILURE() << "the dialog \"" << current_title.utf8_string() << "\" was still open "
                          << kCloseWaitMs / 1000 << " s after the test answered it; closed by force";
            Stop();
            phase = Phase::idle;
            current->EndModal(wxID_CANCEL);
        }
    }
};

Dialogs::Dialogs() : impl(new Impl) {
    impl->owner = this;
    impl->Register();
}

Dialogs::~Dialogs() {
    impl->Unregister();
    impl->Stop();
    delete impl;
}

void Dialogs::then(Action action) { impl->actions.push_back(std::move(action)); }

std::size_t Dialogs::pending() const { return impl->actions.size(); }

// A dialog opened by a shortcut can be up before the shortcut's keys are
// released (the press is handled while the key is still down): an answer
// typed then would carry Ctrl or Alt with it.
static void release_modifiers() {
    wxUIActionSimulator sim;
    for (int k : {WXK_CONTROL, WXK_ALT, WXK_SHIFT}) sim.KeyUp(k);
    pump(20);
}

Dialogs::Action Dialogs::keys(std::vector<int> keycodes) {
    return [keycodes](wxDialog* dialog) {
        // A key pressed before the dialog has the focus is lost, and the
        // dialog would wait for ever.
        if (dialog) focus(dialog);
        release_modifiers();
        for (int k : keycodes) press(k);
    };
}

Dialogs::Action Dialogs::type_then(std::string text, int keycode) {
    return [text, keycode](wxDialog*) {
        release_modifiers();
        type(text);
        press(keycode);
    };
}

}  // namespace gt
