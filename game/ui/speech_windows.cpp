// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef _WIN32
// A Windows screen reader (NVDA, JAWS, Narrator) speaks what an application
// raises as a UI Automation notification, in the player's own voice and
// settings, queued or interrupting as asked. Without a screen reader the
// system's default SAPI voice speaks instead. Neither may hold up the game:
// notifications are raised and forgotten, and the voice lives on a worker
// thread of its own, since creating it can take a while.
#include "ui/speech_windows.hpp"

// windows.h first: the other two need what it declares.
#include <windows.h>

#include <oleauto.h>
#include <sapi.h>

#include <atomic>
#include <condition_variable>
#include <cwchar>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/utf16_windows.hpp"
#include "ui/speech_platform.hpp"

namespace speech_windows {

namespace {

// From UIAutomationCore.h, which mingw-w64 lacks in a form C++ compiles.
enum NotificationKind { NotificationKind_Other = 4 };
enum NotificationProcessing {
    NotificationProcessing_ImportantAll = 0,
    NotificationProcessing_ImportantMostRecent = 1,
};
// Looked up at run time: UiaRaiseNotificationEvent exists only from Windows
// 10 version 1709, and a missing export must not stop the game starting.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text,
                                                BSTR activity);

struct Uia {
    HostProviderFromHwnd host = nullptr;
    RaiseNotificationEvent raise = nullptr;
};

const Uia& uia() {
    static const Uia u = [] {
        Uia found;
        if (HMODULE dll = LoadLibraryW(L"UIAutomationCore.dll")) {
            found.host = reinterpret_cast<HostProviderFromHwnd>(
                reinterpret_cast<void*>(GetProcAddress(dll, "UiaHostProviderFromHwnd")));
            found.raise = reinterpret_cast<RaiseNotificationEvent>(
                reinterpret_cast<void*>(GetProcAddress(dll, "UiaRaiseNotificationEvent")));
        }
        return found;
    }();
    return u;
}

// The window the player is in, a dialog of ours included; none when another
// program has the foreground.
HWND our_foreground_window() {
    HWND w = GetForegroundWindow();
    DWORD pid = 0;
    if (!w || !GetWindowThreadProcessId(w, &pid) || pid != GetCurrentProcessId()) return nullptr;
    return w;
}

bool notify(const std::wstring& text, bool interupt) {
    const Uia& u = uia();
    HWND window = our_foreground_window();
    if (!u.host || !u.raise || !window) return false;
    IUnknown* provider = nullptr;
    if (FAILED(u.host(window, &provider)) || !provider) return false;
    BSTR display = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    BSTR activity = SysAllocString(L"org.orvane.Numora");
    const HRESULT hr = display && activity ? u.raise(provider, NotificationKind_Other,
                                                     interupt ? NotificationProcessing_ImportantMostRecent
                                                              : NotificationProcessing_ImportantAll,
                                                     display, activity)
                                           : E_OUTOFMEMORY;
    SysFreeString(display);
    SysFreeString(activity);
    provider->Release();
    return SUCCEEDED(hr);
}

// An interrupting empty text only silences the voice.
struct VoiceItem {
    std::wstring text;
    bool interupt;
};

struct VoiceQueue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<VoiceItem> items;
    speech_platform::VoiceParams params;
    std::wstring language;  // the SAPI attribute, "Language=c0a"; empty: the system's voice
    unsigned version = 0;  // raised by each set_voice and set_language
};

// The installed voice that speaks `attribute`'s language, if there is one.
void pick_language_voice(ISpVoice* voice, const std::wstring& attribute) {
    ISpObjectTokenCategory* category = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                reinterpret_cast<void**>(&category))))
        return;
    IEnumSpObjectTokens* tokens = nullptr;
    if (SUCCEEDED(category->SetId(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices", FALSE)) &&
        SUCCEEDED(category->EnumTokens(attribute.c_str(), nullptr, &tokens)) && tokens) {
        ISpObjectToken* token = nullptr;
        if (tokens->Next(1, &token, nullptr) == S_OK && token) {
            voice->SetVoice(token);
            token->Release();
        }
        tokens->Release();
    }
    category->Release();
}

// SAPI names a voice's language by its locale number, in hex.
std::wstring language_attribute(const std::string& code) {
    static const std::pair<const char*, const wchar_t*> kLocales[] = {
        {"en", L"en-US"}, {"es", L"es-ES"}, {"de", L"de-DE"}, {"fr", L"fr-FR"}, {"pt_BR", L"pt-BR"}};
    for (const auto& [c, locale] : kLocales)
        if (code == c) {
            const LCID id = LocaleNameToLCID(locale, 0);
            if (!id) return {};
            wchar_t buf[32];
            swprintf(buf, 32, L"Language=%x", static_cast<unsigned>(id));
            return buf;
        }
    return {};
}

// SAPI's scales: rate -10..10, volume 0..100. Pitch and the voice by name
// are left to the system (SAPI sets pitch only inside marked-up text).
void apply(ISpVoice* voice, const speech_platform::VoiceParams& p) {
    if (p.rate) voice->SetRate(static_cast<long>(*p.rate / 10));
    if (p.volume) voice->SetVolume(static_cast<USHORT>((*p.volume + 100) / 2));
}

// Only bounds memory while the voice is stuck; the oldest text goes first.
constexpr std::size_t kMaxQueued = 32;

[[noreturn]] void run_voice(VoiceQueue* q) {
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    ISpVoice* voice = nullptr;
    bool tried = false;
    unsigned applied = 0;
    for (;;) {
        VoiceItem item;
        speech_platform::VoiceParams params;
        std::wstring language;
        unsigned version = 0;
        {
            std::unique_lock lock(q->mutex);
            q->wake.wait(lock, [q] { return !q->items.empty(); });
            item = std::move(q->items.front());
            q->items.pop_front();
            params = q->params;
            language = q->language;
            version = q->version;
        }
        if (!voice && !tried && com) {
            tried = true;
            if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                        reinterpret_cast<void**>(&voice))))
                voice = nullptr;
        }
        if (!voice) continue;
        if (applied != version) {
            if (!language.empty()) pick_language_voice(voice, language);
            apply(voice, params);
            applied = version;
        }
        if (item.interupt && item.text.empty()) {
            voice->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
            continue;
        }
        const DWORD flags = SPF_ASYNC | SPF_IS_NOT_XML | (item.interupt ? SPF_PURGEBEFORESPEAK : 0);
        voice->Speak(item.text.c_str(), flags, nullptr);
    }
}

// Never destroyed, the worker detached: at exit it may be inside SAPI.
VoiceQueue* voice_queue() {
    static VoiceQueue* q = [] {
        auto* created = new VoiceQueue;
        std::thread(run_voice, created).detach();
        return created;
    }();
    return q;
}

void to_voice(VoiceItem item) {
    try {
        VoiceQueue* q = voice_queue();
        {
            std::lock_guard lock(q->mutex);
            if (item.interupt) q->items.clear();
            if (q->items.size() >= kMaxQueued) q->items.pop_front();
            q->items.push_back(std::move(item));
        }
        q->wake.notify_one();
    } catch (...) {
        // No thread or no memory: the player hears nothing, the game goes on.
    }
}

// Set once the voice has had something to say: until then a key has
// nothing to purge, and the voice need not be started for it.
std::atomic<bool> g_voice_used{false};

bool screen_reader_running() {
    BOOL on = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0) && on;
}

}  // namespace

Route say(const Calls& calls, const std::string& utf8_text, bool interupt) {
    // Lenient: a stray byte must not cost the player the whole sentence.
    const std::wstring text = platform::utf16(utf8_text, /*strict=*/false).value_or(L"");
    if (calls.screen_reader_running()) {
        // Nothing to announce; the screen reader hushes itself on keys.
        if (text.empty()) return Route::none;
        if (calls.notify(text, interupt)) return Route::notification;
    }
    calls.voice(text, interupt);
    return Route::voice;
}

void hush(const Calls& calls) {
    calls.voice_purge();
}

const Calls& system_calls() {
    static const Calls calls{
        screen_reader_running,
        notify,
        [](const std::wstring& text, bool interupt) {
            g_voice_used = true;
            to_voice({text, interupt});
        },
        [] {
            if (g_voice_used) to_voice({L"", true});
        },
    };
    return calls;
}

}  // namespace speech_windows

namespace speech_platform {

void say(const std::string& text, bool interupt) {
    try {
        speech_windows::say(speech_windows::system_calls(), text, interupt);
    } catch (...) {
    }
}

void hush() {
    try {
        speech_windows::hush(speech_windows::system_calls());
    } catch (...) {
    }
}

void set_voice(const VoiceParams& voice) {
    try {
        speech_windows::VoiceQueue* q = speech_windows::voice_queue();
        std::lock_guard lock(q->mutex);
        q->params = voice;
        if (++q->version == 0) q->version = 1;
    } catch (...) {
    }
}

void set_language(const std::string& code) {
    try {
        speech_windows::VoiceQueue* q = speech_windows::voice_queue();
        std::lock_guard lock(q->mutex);
        q->language = speech_windows::language_attribute(code);
        if (++q->version == 0) q->version = 1;
    } catch (...) {
    }
}

std::vector<std::string> voice_names() { return {}; }

bool voice_is_screen_readers() { return speech_windows::system_calls().screen_reader_running(); }

}  // namespace speech_platform
#endif
