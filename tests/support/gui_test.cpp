#include "gui_test.hpp"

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

wxString accessible_name(wxWindow* w) {
    GtkWidget* widget = w->GetHandle();
    if (auto* list = dynamic_cast<wxDataViewCtrl*>(w)) widget = list->GtkGetTreeView();
    _AtkObject* a = widget ? gtk_widget_get_accessible(widget) : nullptr;
    const char* name = a ? atk_object_get_name(a) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

SpeechLog::SpeechLog() {
    set_speech_sink([this](const std::string& text, bool interupt) {
        lines.push_back(text);
        interrupts.push_back(interupt);
    });
}

SpeechLog::~SpeechLog() { set_speech_sink({}); }

void SpeechLog::clear() {
    lines.clear();
    interrupts.clear();
}

struct Dialogs::Impl : wxModalDialogHook, wxTimer {
    Dialogs* owner = nullptr;
    std::deque<Action> actions;
    wxDialog* current = nullptr;
    bool armed = false;

    int Enter(wxDialog* dialog) override {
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
        if (!actions.empty()) {
            armed = true;
            // By then the dialog is usually mapped and focused; GTK's file
            // chooser takes longer, above all under the sanitizers.
            StartOnce(d.kind == "file" ? 1200 : 400);
        }
        return wxID_NONE;  // let it show
    }
    void Exit(wxDialog*) override { current = nullptr; }
    void Notify() override {
        if (!armed || actions.empty()) return;
        armed = false;
        Action a = std::move(actions.front());
        actions.pop_front();
        a(current);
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
