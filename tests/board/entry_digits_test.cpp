// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_fixture.hpp"
#include "ui/speak.hpp"

namespace {

using entry_test::BoardScreen;

struct Digits : BoardScreen {
    void SetUp() override { open(entry_test::four_by_four(), &entry_test::four_by_four_entries); }
};

// [2, 1] and its mirror [1, 2] are both entry squares, so a swapped
// column and row would land in the wrong square, not in a refusal.
TEST_F(Digits, EachDigitKeySaysItsWordThenFillsTheCursorsSquare) {
    struct Heard {
        std::string text;
        numora::Cell square;  // what [2, 1] held while the word was spoken
        std::string shown;
    };
    std::vector<Heard> heard;
    set_speech_sink([&](const std::string& text, bool) {
        heard.push_back({text, (*win->game->board)[2][1], this->text(2, 1)});
    });
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));  // none expected; keeps a stray one from hanging

    const char* words[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    go(2, 1);
    heard.clear();
    numora::Number before = 0;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(testing::Message() << "key " << n);
        EXPECT_EQ(press('0' + n), "[2, 1]\n");
        // Across 4 in 2 is 1 and 3: any other digit is warned of after its word.
        const bool fits = n == 1 || n == 3;
        ASSERT_EQ(heard.size(), fits ? 1u : 2u);
        EXPECT_EQ(heard[0].text, words[n - 1]);
        if (!fits) {
            EXPECT_EQ(heard[1].text, "Across 4 in 2 has no combination with " + std::to_string(n) + ".");
        }
        EXPECT_EQ(heard[0].square, numora::Cell{before});
        EXPECT_EQ(heard[0].shown, std::to_string(before));
        EXPECT_EQ((*win->game->board)[2][1], numora::Cell{numora::Number{n}});
        EXPECT_EQ(text(2, 1), std::to_string(n));
        EXPECT_EQ((*win->game->board)[1][2], numora::Cell{numora::Number{0}});
        EXPECT_EQ(text(1, 2), "0");
        EXPECT_EQ(cursor(), (numora::Pos{2, 1}));
        heard.clear();
        before = n;
    }
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(win->game->kak->board, win->game->board);
}

}  // namespace
