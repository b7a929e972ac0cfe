#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test; ends with CTest's
# summary.
#
# The unit and window tests run once, under AddressSanitizer and
# UndefinedBehaviorSanitizer. The build players get runs what only it can:
# the whole game heard through Orca, the loader's fuzzer, the benchmarks and
# the installed layout with its Debian package. It is compiled and tested
# beside the sanitized build and tests, since those mostly wait on windows
# and speech.
set -u
cd "$(dirname "$0")/.."
start=$SECONDS
phase() { echo "[test.sh] $1 after $((SECONDS - start)) s" >&2; }
bash scripts/install-deps.sh || exit 1
# English, whatever the desktop speaks: the tests hear the game's own words.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C
phase "packages in place"
jobs=$(nproc)
status=0

# ccache keeps what each compile made: a second run compiles only what
# changed, and the package test's own build of the game (dpkg-buildpackage,
# from a copy of the source in build/deb/src) takes the plain build's objects,
# since the plain build is compiled with the package's own flags below.
. scripts/ccache-env.sh

# The flags dpkg-buildflags gives the package build in build/deb/src, with
# the preprocessor's added as debhelper adds them for CMake.
deb_flags() {
  (mkdir -p build/deb/src && cd build/deb/src &&
     DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1")
}
cxxflags="$(deb_flags CXXFLAGS) $(deb_flags CPPFLAGS)"
cflags="$(deb_flags CFLAGS) $(deb_flags CPPFLAGS)"
# Make, one file a compile, as debhelper builds the package: the same
# command lines from the same place in the build folder, so ccache hands
# the package build these objects.
cmake -S . -B build -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_C_FLAGS="$cflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(deb_flags LDFLAGS)" >/dev/null || exit 1
# The plain build, then its tests, from the start and beside everything
# else: the sanitized build goes first on the cores (nice), and the
# sanitized tests mostly wait on windows and speech. Its lines are shown
# once the sanitized tests have ended, so the run still ends with the
# summary of a CTest run.
rm -f build/plain-build.rc build/plain-tests.log
(nice -n 10 cmake --build build -j"$jobs" --target game numora_cli speak_bench sound_bench \
   expert_step_bench check_key_bench savefile_fuzz lang_bench hint_words_measure \
   >build/plain-build.log 2>&1
 echo $? >build/plain-build.rc
 phase "plain build done"
 [ "$(cat build/plain-build.rc)" = 0 ] || exit 1
 ctest --test-dir build -L 'bench|e2e|fuzz|install' --output-on-failure --repeat until-pass:2 \
   -j"$jobs" >build/plain-tests.log 2>&1) &
plain=$!

# The sanitized build is made with Ninja, which starts the next compile at
# once where Make first walks its tree of makefiles, and as a unity build:
# each compile takes several files, so the toolkit's and the test
# framework's templates are compiled once for them all. A folder configured
# before keeps the generator it has.
asan_gen=()
[ -f build-asan/CMakeCache.txt ] || asan_gen=(-G Ninja)
if cmake "${asan_gen[@]}" -S . -B build-asan -DNUMORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_UNITY_BUILD=ON \
     >/dev/null && cmake --build build-asan -j"$jobs"; then
  phase "sanitized build done"
  # Four times the cores: the window tests spend most of their time waiting.
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan -LE 'bench|e2e|fuzz|install' --output-on-failure --repeat until-pass:2 \
    -j$((jobs * 4)) || status=1
  phase "sanitized tests done"
else
  echo "The sanitized build failed." >&2
  status=1
fi

wait $plain || status=1
phase "plain tests done"
if [ "$(cat build/plain-build.rc 2>/dev/null)" != 0 ]; then
  cat build/plain-build.log
  echo "The plain build failed." >&2
  exit 1
fi
cat build/plain-tests.log
exit $status
