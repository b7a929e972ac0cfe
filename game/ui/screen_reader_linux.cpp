// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef _WIN32
// Orca 43 has no way for an application to hand it words: it only presents
// what the accessibility bus tells it of the widgets. Of all it presents,
// one thing is spoken and shown in braille as a message, whatever the
// widget: a new description of the object it follows as the focus (its
// default script's onDescriptionChanged). So the words become, for an
// instant, the description of the object with the keyboard focus. A name
// would do the same on the board but not in a list, whose rows' name
// changes Orca drops, and the name is what Orca reads when the focus comes
// back; the description is cleared again at once and never read.
#include <glib-object.h>
#include <wx/app.h>

#include <cstring>
#include <functional>
#include <utility>

#include "lang/tr.hpp"
#include "ui/orca_watch.hpp"
#include "ui/reader_route.hpp"
#include "ui/screen_reader.hpp"
#include "ui/speech_platform.hpp"

// The ATK calls needed, declared here rather than pulling in its development
// headers (see accessible_linux.cpp).
extern "C" {
struct _AtkObject;
struct _GtkWidget;
GType atk_object_get_type(void);
void atk_object_set_description(_AtkObject* accessible, const char* description);
int atk_object_get_n_accessible_children(_AtkObject* accessible);
// AtkRole is a C enum: passed as an int.
int atk_object_get_role(_AtkObject* accessible);
int atk_role_for_name(const char* name);
GType atk_selection_get_type(void);
GObject* atk_selection_ref_selection(_AtkObject* selection, int i);
GType gtk_accessible_get_type(void);
_GtkWidget* gtk_accessible_get_widget(GObject* accessible);
gboolean gtk_widget_has_focus(_GtkWidget* widget);
_GtkWidget* gtk_widget_get_toplevel(_GtkWidget* widget);
gboolean gtk_widget_get_mapped(_GtkWidget* widget);
GList* gtk_window_list_toplevels(void);
gboolean gtk_window_get_modal(_GtkWidget* window);
_AtkObject* gtk_widget_get_accessible(_GtkWidget* widget);
}

namespace screen_reader {

namespace {

// The object that last told the bus it has the keyboard focus: a square of
// the board is the board, a list's row is its cell. Orca follows the same
// events in the same order, so it follows this object once words go
// through it. Cleared when it loses the focus or goes away.
GObject* g_focused = nullptr;

// The game's own voice has said something since the last key.
bool g_voice_spoke = false;

void follow(GObject* object) {
    if (g_focused == object) return;
    if (g_focused) g_object_remove_weak_pointer(g_focused, reinterpret_cast<gpointer*>(&g_focused));
    g_focused = object;
    if (g_focused) g_object_add_weak_pointer(g_focused, reinterpret_cast<gpointer*>(&g_focused));
}

// Every AtkObject's "state-change" signal, the one the bus turns into
// state-changed events: (object, state name, set).
gboolean on_state_change(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 3 || !G_VALUE_HOLDS_OBJECT(&values[0]) || !G_VALUE_HOLDS_STRING(&values[1])) return TRUE;
    const gchar* state = g_value_get_string(&values[1]);
    if (!state || std::strcmp(state, "focused") != 0) return TRUE;
    GObject* object = G_OBJECT(g_value_get_object(&values[0]));
    if (g_value_get_boolean(&values[2]))
        follow(object);
    else if (object == g_focused)
        follow(nullptr);
    return TRUE;
}

void later(int ms, std::function<void()> callback) {
    // Behind what the event being handled has posted (a lesson's words on
    // a key come that way): words it causes later go with its own.
    if (ms == 0 && wxTheApp) {
        wxTheApp->CallAfter(std::move(callback));
        return;
    }
    g_timeout_add_full(
        G_PRIORITY_DEFAULT_IDLE, static_cast<guint>(ms),
        [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(callback)),
        [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// A modal dialog just shown takes the focus next, and Orca cuts off what it
// is saying when the dialog becomes active: words handed over before then
// (the digit that completes the board, before its box) would be lost. They
// wait for the dialog instead.
bool dialog_coming(_GtkWidget* focused) {
    _GtkWidget* own = gtk_widget_get_toplevel(focused);
    GList* windows = gtk_window_list_toplevels();
    bool coming = false;
    for (GList* w = windows; w && !coming; w = w->next) {
        auto* window = static_cast<_GtkWidget*>(w->data);
        coming = window != own && gtk_widget_get_mapped(window) && gtk_window_get_modal(window);
    }
    g_list_free(windows);
    return coming;
}

void describe(_AtkObject* accessible, const std::string& text) {
    if (!accessible) return;
    // ATK tells of a new description only when one was set before. The
    // empty ones around it are never spoken, and make the same words twice
    // (P pressed twice) a change each time.
    atk_object_set_description(accessible, "");
    atk_object_set_description(accessible, text.c_str());
    atk_object_set_description(accessible, "");
}

reader_route::Reader orca() {
    switch (orca_watch::presence()) {
        case orca_watch::Presence::present:
            return reader_route::Reader::present;
        case orca_watch::Presence::absent:
            return reader_route::Reader::absent;
        case orca_watch::Presence::unknown:
            break;
    }
    return reader_route::Reader::unknown;
}

reader_route::Route& route() {
    static reader_route::Route r(
        {
            .reader = orca,
            .hand_over = hand_over,
            .voice =
                [](const std::string& text) {
                    g_voice_spoke = true;
                    speech_platform::say(text, false);
                },
            // Only a voice that has spoken: the game's speech server need
            // not be reached on every key while Orca speaks.
            .voice_hush =
                [] {
                    if (std::exchange(g_voice_spoke, false)) speech_platform::hush();
                },
            .later = later,
        },
        // TRANSLATORS: said in the game's own voice when the player chose "Speech: Screen reader." and Orca
        // is not running.
        tr("Orca is not running: the game speaks in its own voice until Orca starts."));
    return r;
}

}  // namespace

bool hand_over(const std::string& text) {
    // The bus keeps an object a while after its widget is gone (a message
    // box just closed): only one whose widget still has the keyboard focus
    // is the one Orca follows.
    if (!g_focused || !G_TYPE_CHECK_INSTANCE_TYPE(g_focused, gtk_accessible_get_type())) return false;
    _GtkWidget* widget = gtk_accessible_get_widget(g_focused);
    if (!widget || !gtk_widget_has_focus(widget) || dialog_coming(widget)) return false;
    // Orca follows the focused object, but a focused list as its selected
    // row, and a window that has just come back as the window until the next
    // move: each of them gets the words, and Orca presents them once, from
    // the one it follows (it drops a description change of any other).
    auto* focused = reinterpret_cast<_AtkObject*>(g_focused);
    GObject* row = nullptr;
    if (G_TYPE_CHECK_INSTANCE_TYPE(g_focused, atk_selection_get_type()) &&
        atk_object_get_n_accessible_children(focused) > 0 &&
        atk_object_get_role(focused) != atk_role_for_name("combo box"))
        row = atk_selection_ref_selection(focused, 0);
    if (row) describe(reinterpret_cast<_AtkObject*>(row), text);
    describe(focused, text);
    if (_GtkWidget* window = gtk_widget_get_toplevel(widget); window != widget)
        describe(gtk_widget_get_accessible(window), text);
    if (row) g_object_unref(row);
    return true;
}

void say(const std::string& text, bool interupt) {
    route().say(text, interupt);
}

void hush() {
    route().hush();
}

void prepare(bool watch) {
    static const bool hooked = [] {
        const guint signal = g_signal_lookup("state-change", atk_object_get_type());
        if (signal) g_signal_add_emission_hook(signal, 0, on_state_change, nullptr, nullptr);
        return true;
    }();
    (void)hooked;
    if (watch) orca_watch::presence();
}

}  // namespace screen_reader
#endif
