// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef _WIN32
// Orca 43 owns no name of its own on any bus. What marks it is what it does:
// it asks the accessibility bus's registry for the events it presents,
// among them the description changes the game speaks through
// (screen_reader_linux.cpp). So the watch asks the registry who listens for
// those, and checks that the listener is a process called orca, not some
// other tool that reads the bus but speaks nothing. The registry announces
// every new listener, and the bus every connection that ends, so Orca
// starting, quitting or crashing is known at once; a slow look every few
// seconds covers a signal lost on the way.
#include <gio/gio.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>

#include "ui/orca_watch.hpp"

namespace orca_watch {

namespace {

constexpr int kCallTimeoutMs = 1000;
constexpr guint kLookAgainSeconds = 5;
// After a bus that could not be reached: it may come up with the desktop.
constexpr guint kRetrySeconds = 2;
// The registry announces each of Orca's listeners in a burst at its start:
// one look once the burst is over.
constexpr guint kSettleMs = 100;

std::atomic<Presence> g_presence{Presence::unknown};

// A listener for event also hears the description changes: the registry
// keeps each as "Category:Name:Detail" (Orca's are
// "Object:PropertyChange:AccessibleDescription"), an empty part standing for
// all of them.
bool covers_descriptions(std::string_view event) {
    constexpr std::string_view wanted[] = {"Object", "PropertyChange", "AccessibleDescription"};
    for (const std::string_view part : wanted) {
        const std::size_t colon = event.find(':');
        const std::string_view given = event.substr(0, colon);
        if (!given.empty() && given != part) return false;
        if (colon == std::string_view::npos) return true;
        event.remove_prefix(colon + 1);
    }
    return true;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Orca's launcher names its process "orca"; started as a script, its path
// ends so.
bool is_orca(guint32 pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::string comm = read_file(proc + "/comm");
    while (!comm.empty() && (comm.back() == '\n' || comm.back() == '\0')) comm.pop_back();
    if (comm == "orca") return true;
    const std::string cmdline = read_file(proc + "/cmdline");
    for (std::size_t at = 0; at < cmdline.size();) {
        std::size_t end = cmdline.find('\0', at);
        if (end == std::string::npos) end = cmdline.size();
        const std::string_view arg(cmdline.data() + at, end - at);
        const std::size_t slash = arg.rfind('/');
        if (arg.substr(slash == std::string_view::npos ? 0 : slash + 1) == "orca") return true;
        at = end + 1;
    }
    return false;
}

GVariant* call(GDBusConnection* bus, const char* dest, const char* path, const char* iface,
               const char* method, GVariant* args, const char* reply_type) {
    return g_dbus_connection_call_sync(bus, dest, path, iface, method, args, G_VARIANT_TYPE(reply_type),
                                       G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr, nullptr);
}

// The accessibility bus is a bus of its own, found through the session bus
// (as the toolkit's bridge finds it).
std::string a11y_address() {
    if (const char* env = std::getenv("AT_SPI_BUS_ADDRESS"); env && *env) return env;
    // Without a session bus GIO would try to launch one: not ours to start.
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if ((!session || !*session) &&
        (!runtime || !*runtime || !g_file_test((std::string(runtime) + "/bus").c_str(), G_FILE_TEST_EXISTS)))
        return {};
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return {};
    std::string address;
    if (GVariant* reply =
            call(bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr, "(s)")) {
        const gchar* text = nullptr;
        g_variant_get(reply, "(&s)", &text);
        if (text) address = text;
        g_variant_unref(reply);
    }
    g_object_unref(bus);
    return address;
}

struct Watch {
    GMainContext* context = nullptr;
    GDBusConnection* bus = nullptr;
    std::string orca;  // Orca's connection on the bus; empty while none
    bool closed = false;
    GSource* settle = nullptr;  // a look waiting for a burst to end
};

// Asks the registry who listens, and settles the presence.
void look(Watch& w) {
    std::string found;
    if (GVariant* reply = call(w.bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                               "org.a11y.atspi.Registry", "GetRegisteredEvents", nullptr, "(a(ss))")) {
        GVariantIter* listeners = nullptr;
        g_variant_get(reply, "(a(ss))", &listeners);
        const gchar* name = nullptr;
        const gchar* event = nullptr;
        std::string checked;  // the last listener looked up: its events come together
        while (found.empty() && g_variant_iter_next(listeners, "(&s&s)", &name, &event)) {
            if (!covers_descriptions(event) || checked == name) continue;
            checked = name;
            if (GVariant* pid =
                    call(w.bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "GetConnectionUnixProcessID", g_variant_new("(s)", name), "(u)")) {
                guint32 id = 0;
                g_variant_get(pid, "(u)", &id);
                g_variant_unref(pid);
                if (is_orca(id)) found = name;
            }
        }
        g_variant_iter_free(listeners);
        g_variant_unref(reply);
    }
    w.orca = found;
    g_presence = found.empty() ? Presence::absent : Presence::present;
}

gboolean settled(gpointer data) {
    auto* w = static_cast<Watch*>(data);
    g_source_unref(w->settle);
    w->settle = nullptr;
    look(*w);
    return G_SOURCE_REMOVE;
}

void look_soon(Watch& w) {
    if (w.settle) return;
    w.settle = g_timeout_source_new(kSettleMs);
    g_source_set_callback(w.settle, settled, &w, nullptr);
    g_source_attach(w.settle, w.context);
}

void on_listener(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal, GVariant*,
                 gpointer data) {
    auto* w = static_cast<Watch*>(data);
    // A new listener matters while Orca is missing, a listener gone while
    // it is there.
    const bool registered = std::string_view(signal) == "EventListenerRegistered";
    if (registered == w->orca.empty()) look_soon(*w);
}

void on_owner(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* args,
              gpointer data) {
    auto* w = static_cast<Watch*>(data);
    const gchar *name = nullptr, *old_owner = nullptr, *new_owner = nullptr;
    g_variant_get(args, "(&s&s&s)", &name, &old_owner, &new_owner);
    if (w->orca.empty() || w->orca != name || (new_owner && *new_owner)) return;
    // Orca's connection ended: it quit or crashed. Absent from now on,
    // unless another one is there.
    w->orca.clear();
    g_presence = Presence::absent;
    look_soon(*w);
}

void on_closed(GDBusConnection*, gboolean, GError*, gpointer data) {
    static_cast<Watch*>(data)->closed = true;
}

gboolean look_again(gpointer data) {
    look(*static_cast<Watch*>(data));
    return G_SOURCE_CONTINUE;
}

void wait_seconds(GMainContext* context, guint seconds) {
    bool done = false;
    GSource* s = g_timeout_source_new_seconds(seconds);
    g_source_set_callback(
        s,
        [](gpointer d) -> gboolean {
            *static_cast<bool*>(d) = true;
            return G_SOURCE_REMOVE;
        },
        &done, nullptr);
    g_source_attach(s, context);
    while (!done) g_main_context_iteration(context, TRUE);
    g_source_destroy(s);
    g_source_unref(s);
}

// One bus connection's life: watched until the bus goes away.
void watch_bus(Watch& w) {
    const guint listeners = g_dbus_connection_signal_subscribe(
        w.bus, "org.a11y.atspi.Registry", "org.a11y.atspi.Registry", nullptr, "/org/a11y/atspi/registry",
        nullptr, G_DBUS_SIGNAL_FLAGS_NONE, on_listener, &w, nullptr);
    const guint owners = g_dbus_connection_signal_subscribe(
        w.bus, "org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged", "/org/freedesktop/DBus",
        nullptr, G_DBUS_SIGNAL_FLAGS_NONE, on_owner, &w, nullptr);
    const gulong closed = g_signal_connect(w.bus, "closed", G_CALLBACK(on_closed), &w);
    look(w);
    GSource* timer = g_timeout_source_new_seconds(kLookAgainSeconds);
    g_source_set_callback(timer, look_again, &w, nullptr);
    g_source_attach(timer, w.context);
    while (!w.closed) g_main_context_iteration(w.context, TRUE);
    g_source_destroy(timer);
    g_source_unref(timer);
    if (w.settle) {
        g_source_destroy(w.settle);
        g_source_unref(w.settle);
        w.settle = nullptr;
    }
    g_signal_handler_disconnect(w.bus, closed);
    g_dbus_connection_signal_unsubscribe(w.bus, owners);
    g_dbus_connection_signal_unsubscribe(w.bus, listeners);
}

[[noreturn]] void run() {
    // A bus that went away turns the next write into SIGPIPE; blocked, the
    // write fails instead.
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe, nullptr);
    Watch w;
    w.context = g_main_context_new();
    // Signals of the connections made here are delivered here.
    g_main_context_push_thread_default(w.context);
    for (;;) {
        const std::string address = a11y_address();
        if (!address.empty())
            w.bus = g_dbus_connection_new_for_address_sync(
                address.c_str(),
                GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                     G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, nullptr);
        if (w.bus) {
            g_dbus_connection_set_exit_on_close(w.bus, FALSE);
            w.closed = false;
            watch_bus(w);
            g_object_unref(w.bus);
            w.bus = nullptr;
            w.orca.clear();
        }
        g_presence = Presence::absent;
        wait_seconds(w.context, kRetrySeconds);
    }
}

}  // namespace

Presence presence() {
    static const bool started = [] {
        try {
            // Detached and never stopped: a bus that does not answer must not
            // hold up the game's exit.
            std::thread(run).detach();
        } catch (...) {
            g_presence = Presence::absent;
        }
        return true;
    }();
    (void)started;
    return g_presence;
}

}  // namespace orca_watch
#endif
