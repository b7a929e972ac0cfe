// SPDX-License-Identifier: GPL-3.0-or-later
// Where a game run from its build folder finds what an installed one finds
// in its prefix: the source tree's sounds and lessons, and the catalogs built
// beside it. CMake writes them into one small file (paths_file() in
// game/CMakeLists.txt) rather than into the compiles of the files that read
// them: those compiles are then the same in every checkout, and ccache serves
// them to a clone in any folder.
#pragma once

namespace build_paths {
extern const char source_sounds[];
extern const char source_lessons[];
extern const char build_locale[];  // not read on Windows
}  // namespace build_paths
