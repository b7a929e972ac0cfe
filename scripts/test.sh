#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the game's
# tests under AddressSanitizer, then the whole suite; ends with CTest's summary.
set -u
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh || exit 1
jobs=$(nproc)
status=0

cmake -S . -B build-asan -DNUMORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null || exit 1
cmake --build build-asan -j"$jobs" || exit 1
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -LE 'bench|e2e|fuzz' --output-on-failure --repeat until-pass:2 -j"$jobs" || status=1

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build build -j"$jobs" || exit 1
ctest --test-dir build --output-on-failure --repeat until-pass:2 -j"$jobs" || status=1
exit $status
