// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef _WIN32
#include <brlapi.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include "ui/braille_display.hpp"

namespace braille_display {

namespace {

// BrlAPI's default handler for a broken connection ends the program.
void ignore(brlapi_handle_t*, int, brlapi_packetType_t, const void*, size_t) {}

// The driver BRLTTY runs with no display found ("NoBraille") still answers,
// with no cells (or one).
bool ask() {
    std::unique_ptr<brlapi_handle_t, decltype(&std::free)> handle(
        static_cast<brlapi_handle_t*>(std::malloc(brlapi_getHandleSize())), &std::free);
    if (!handle) return false;
    brlapi__setExceptionHandler(handle.get(), ignore);
    // BRLAPI_HOST and BRLAPI_AUTH, or BRLTTY's local socket and key file.
    if (brlapi__openConnection(handle.get(), nullptr, nullptr) < 0) return false;
    char driver[64] = {};
    unsigned columns = 0, rows = 0;
    const bool answered = brlapi__getDriverName(handle.get(), driver, sizeof driver) >= 0 &&
                          brlapi__getDisplaySize(handle.get(), &columns, &rows) >= 0;
    brlapi__closeConnection(handle.get());
    return answered && std::strcmp(driver, "NoBraille") != 0 && columns * rows > 1;
}

}  // namespace

bool in_use() {
    static const std::shared_future<bool> answer = [] {
        auto promise = std::make_shared<std::promise<bool>>();
        std::shared_future<bool> f = promise->get_future().share();
        try {
            // Detached: a BRLTTY that never answers must not hold up the exit.
            std::thread([promise] { promise->set_value(ask()); }).detach();
        } catch (...) {
            promise->set_value(false);
        }
        return f;
    }();
    return answer.wait_for(std::chrono::milliseconds(500)) == std::future_status::ready && answer.get();
}

}  // namespace braille_display
#endif
