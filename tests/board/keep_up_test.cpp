// SPDX-License-Identifier: GPL-3.0-or-later
// Speech keeps up with the keys: through a real speech server whose every
// text takes three seconds to say (long enough that, on a loaded machine, the
// first square is still being said when the keys come), quick moves end on
// the square the cursor is on, and nothing said before it comes after it.
#include <gtest/gtest.h>
#include <wx/grid.h>

#include <cstdlib>
#include <iostream>

#include "../numora/published.hpp"
#include "game_window.hpp"
#include "private_speechd.hpp"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "  " + l + "\n";
    return s;
}

TEST(SpeechKeepsUp, SixQuickMovesEndOnTheLastSquareAndNothingStaleFollows) {
    gt::PrivateSpeechd speechd(3.0);
    ASSERT_TRUE(speechd.start()) << "the private speech server did not start";
    ::setenv("SPEECHD_ADDRESS", speechd.address().c_str(), 1);

    gt::GameWindow window;
    window.open();
    Mywin* const win = window.win;
    win->game->board = std::make_shared<numora::Board>(emptied(published().front().board));
    win->game->kak =
        std::make_shared<numora::Numora>(static_cast<int>(win->game->board->size()), win->game->board);
    win->game->size = {12, 12};
    win->run_game();
    gt::focus(win);
    // The board screen says where the cursor starts; the keys come while it
    // is still being said.
    ASSERT_EQ(speechd.wait_started(1).size(), 1u) << "the first square was never spoken";
    for (int i = 0; i < 6; ++i) gt::press(WXK_RIGHT);
    const std::string last = "7 1: Vertical sum, 17";
    ASSERT_EQ(win->grid->GetGridCursorCol(), 6);

    const std::vector<std::string> spoken = speechd.wait_spoken(1, 10000);
    gt::pump(1500);  // anything stale would have begun by now
    const std::vector<std::string> started = speechd.started();
    std::cout << "begun:\n" << joined(started) << "said to the end:\n" << joined(speechd.spoken());
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back(), last) << "something began after the last square";
    EXPECT_EQ(speechd.spoken(), std::vector<std::string>{last}) << "only the square the cursor is on is said whole";
    window.close();
}

}  // namespace
