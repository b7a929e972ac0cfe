// SPDX-License-Identifier: GPL-3.0-or-later
// The game heard in another language, in real windows with real keys.
#include <gtest/gtest.h>

#include "gui_test.hpp"
#include "lang/lang.hpp"
#include "shell/mywin.hpp"

namespace {

TEST(Lang, PlaceholderUntilTheWalk) {
    SUCCEED();
}

}  // namespace
