// SPDX-License-Identifier: GPL-3.0-or-later
// The folders of the checkout and the programs of the build that the tests
// read. Each test program is given the ones it reads with test_paths() in its
// CMakeLists.txt (cmake/BuildPaths.cmake), which writes them into a small file
// of its own rather than into every compile.
#pragma once

namespace test_paths {
extern const char puzzles_dir[];             // tests/data
extern const char lessons_dir[];             // data/lessons
extern const char sounds_dir[];              // data/sounds
extern const char windows_readme[];          // data/windows/README.txt
extern const char shots_dir[];               // docs/screenshots
extern const char locale_dir[];              // the catalogs built for the game
extern const char pseudo_locale_dir[];       // the pseudo-language's catalog
extern const char speechd_private_script[];  // tests/support/speechd-private.sh
extern const char game_program[];            // numora-game
extern const char cli_program[];             // numora
}  // namespace test_paths
