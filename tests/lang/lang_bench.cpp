// SPDX-License-Identifier: GPL-3.0-or-later
// What choosing and loading a catalog adds to the game's start: lang::start
// for each shipped language, and a first lookup through it.
// Usage: lang_bench [ROUNDS]
//        lang_bench --which   (the language the desktop's settings choose)
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lang/lang.hpp"
#include "lang/tr.hpp"

int main(int argc, char** argv) {
    wxInitializer init;  // the toolkit's base, as the game has it when it starts
    if (!init.IsOk()) return 1;
    if (argc > 1 && std::string(argv[1]) == "--which") {
        std::printf("%s\n", lang::start("").c_str());
        return 0;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    int status = 0;
    for (const lang::Language& l : lang::shipped()) {
        std::vector<double> ms;
        std::string got;
        for (int i = 0; i < rounds; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            got = lang::start(l.code);
            (void)tr("New Game.");
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-6s loaded as %-6s median %.2f ms, worst %.2f ms (%d rounds)\n", l.code.c_str(),
                    got.c_str(), ms[ms.size() / 2], ms.back(), rounds);
        if (got != l.code) status = 1;  // a shipped catalog that does not load
    }
    return status;
}
