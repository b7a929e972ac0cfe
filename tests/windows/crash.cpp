// SPDX-License-Identifier: GPL-3.0-or-later
// Crashes on purpose: the test runner must report this program as failed.
#include <cstdio>

int main() {
    std::puts("about to crash");
    std::fflush(stdout);
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
