// SPDX-License-Identifier: GPL-3.0-or-later
// Which sound the game plays for which event, heard through the sound sink,
// in real windows with real keys; and what an arrow at the edge of the board
// does to the speech before it.
#include <wx/msgdlg.h>

#include "entry_fixture.hpp"
#include "sound/sound.hpp"

namespace {

using entry_test::BoardScreen;
using numora::Pos;
using sound::Earcon;
using Lines = std::vector<std::string>;
using Sounds = std::vector<Earcon>;

struct Sound : BoardScreen {
    gt::SoundLog sounds;
    void SetUp() override {
        open(entry_test::five_by_five());
        // As after loading a game: the puzzle object has a board of its own.
        win->game->kak->board = std::make_shared<numora::Board>(*win->game->board);
        sounds.clear();
    }
    void TearDown() override {
        sound::set_enabled(true);
        sound::set_volume(100);
        BoardScreen::TearDown();
    }
    void go(int x, int y) {
        BoardScreen::go(x, y);
        sounds.clear();
    }
};

TEST_F(Sound, AnArrowAtTheEdgePlaysTheEdgeSoundAndStays) {
    struct Bump {
        const char* name;
        Pos from;
        int key;
    };
    const Bump bumps[] = {
        {"left edge", {0, 2}, WXK_LEFT},
        {"top edge", {2, 0}, WXK_UP},
        {"right edge", {4, 1}, WXK_RIGHT},
        {"bottom edge", {3, 4}, WXK_DOWN},
        {"bottom-right corner, right", {4, 4}, WXK_RIGHT},
        {"bottom-right corner, down", {4, 4}, WXK_DOWN},
    };
    for (const Bump& b : bumps) {
        SCOPED_TRACE(b.name);
        go(b.from[0], b.from[1]);
        press(b.key);
        EXPECT_EQ(cursor(), b.from);
        EXPECT_EQ(sounds.played, Sounds{Earcon::edge});
        EXPECT_EQ(speech.lines, Lines{});
        EXPECT_EQ(speech.hushes, std::vector<std::size_t>{}) << "the edge cut off the speech";
    }
    // A move is no bump: the square is said, after the usual cut.
    go(0, 0);
    press(WXK_RIGHT);
    EXPECT_EQ(sounds.played, Sounds{Earcon::clue});
    EXPECT_EQ(speech.lines, Lines{"2 1: Vertical sum, 12"});
    EXPECT_EQ(speech.hushes, std::vector<std::size_t>{0});
}

// Eight Rights and one more: the last square is heard to the end.
TEST_F(Sound, TheSquareBeforeTheEdgeIsHeardToTheEnd) {
    go(2, 1);
    press(WXK_RIGHT);
    press(WXK_RIGHT);
    EXPECT_EQ(speech.lines, (Lines{"4 2: Vertical sum, 5", "5 2: blank"}));
    ASSERT_EQ(speech.hushes, (std::vector<std::size_t>{0, 1}));
    press(WXK_RIGHT);
    EXPECT_EQ(speech.lines, (Lines{"4 2: Vertical sum, 5", "5 2: blank"}));
    EXPECT_EQ(speech.hushes, (std::vector<std::size_t>{0, 1})) << "the bump cut off \"5 2: blank\"";
    EXPECT_EQ(sounds.played, (Sounds{Earcon::clue, Earcon::blank, Earcon::edge}));
    // The next real move cuts off as before.
    press(WXK_LEFT);
    EXPECT_EQ(speech.hushes, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(speech.last(), "4 2: Vertical sum, 5");
}

// Every key but a bump at the edge cuts off the sound still playing, as it
// cuts off speech; a bump's own sound cuts off the one before.
TEST_F(Sound, EveryKeyCutsOffTheSoundPlaying) {
    go(1, 1);
    press('8');
    press(WXK_RIGHT);
    press('8');  // a repeat: the warning sound
    ASSERT_EQ(sounds.played, Sounds{Earcon::warning});
    press(WXK_DOWN);
    press(WXK_LEFT);
    press(WXK_LEFT);
    press(WXK_LEFT);  // the left edge
    EXPECT_EQ(cursor(), (Pos{0, 2}));
    EXPECT_EQ(sounds.played, (Sounds{Earcon::warning, Earcon::clue, Earcon::edge}));
    EXPECT_EQ(sounds.stops, (std::vector<std::size_t>{0, 0, 0, 1, 1, 1})) << "one cut per key, none for the bump";
}

TEST_F(Sound, WithSoundsOffOrSilentTheEdgeIsSaid) {
    struct Setting {
        const char* name;
        bool on;
        int volume;
    };
    for (const Setting s : {Setting{"sounds off", false, 100}, Setting{"volume 0", true, 0}}) {
        SCOPED_TRACE(s.name);
        sound::set_enabled(s.on);
        sound::set_volume(s.volume);
        go(1, 0);
        press(WXK_LEFT);
        EXPECT_EQ(speech.lines, Lines{"1 1: blank"});
        press(WXK_LEFT);
        EXPECT_EQ(speech.lines, (Lines{"1 1: blank", "Edge."}));
        EXPECT_EQ(speech.hushes, std::vector<std::size_t>{0}) << "the edge cut off the speech";
        // Held at the edge: each "Edge." cuts off the one before, no pile-up.
        press(WXK_LEFT);
        press(WXK_LEFT);
        EXPECT_EQ(speech.lines, (Lines{"1 1: blank", "Edge.", "Edge.", "Edge."}));
        EXPECT_EQ(speech.hushes, (std::vector<std::size_t>{0, 2, 3}));
        EXPECT_EQ(sounds.played, Sounds{});
    }
}

// Square by square to the solution: a run that adds up is a ding, a broken
// rule a warning, never both, and the last digit the solved sound alone.
TEST_F(Sound, PlacementsSoundTheirRunsAndTheSolvedBoard) {
    struct Step {
        Pos at;
        char digit;
        Lines heard;
        Sounds played;
    };
    const Step steps[] = {
        {{1, 1}, '8', {"eight"}, {}},
        {{1, 2}, '4', {"four"}, {Earcon::run_done}},                                   // down 12
        {{2, 1}, '5', {"five"}, {Earcon::run_done}},                                   // across 13
        {{2, 2}, '4', {"four", "Already in the across run."}, {Earcon::warning}},
        {{2, 2}, '2', {"two"}, {}},
        {{2, 3}, '9', {"nine"}, {Earcon::run_done}},                                   // down 16
        {{3, 2}, '1', {"one"}, {Earcon::run_done}},                                    // across 7
        {{3, 3}, '3', {"three", "Across adds up to 12."}, {Earcon::warning}},          // down 4 too
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.digit << " at [" << step.at[0] << ", " << step.at[1] << "]");
        go(step.at[0], step.at[1]);
        press(step.digit);
        EXPECT_EQ(speech.lines, step.heard);
        EXPECT_EQ(sounds.played, step.played);
    }

    // The last digit: the solved sound, before the box comes up.
    go(3, 3);
    gt::Dialogs dialogs;
    Sounds played_before_box;
    dialogs.then([&](wxDialog*) {
        played_before_box = sounds.played;
        gt::press(WXK_RETURN);
    });
    dialogs.then(gt::Dialogs::keys({WXK_ESCAPE}));  // any further one is a fault; don't hang on it
    press('4');
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 1; })) << "no completion box";
    EXPECT_EQ(played_before_box, Sounds{Earcon::solved});
    EXPECT_EQ(sounds.played, Sounds{Earcon::solved});
}

TEST_F(Sound, EachHintBeginsWithTheHintSound) {
    // The next step a person would take.
    press('H');
    ASSERT_EQ(speech.lines.size(), 2u);
    EXPECT_EQ(sounds.played, Sounds{Earcon::hint});

    // A wrong square comes first.
    go(1, 1);
    press('9');
    speech.clear();
    sounds.clear();
    press('H');
    EXPECT_EQ(speech.lines, (Lines{"2 2, entry square: 9", "This square is wrong."}));
    EXPECT_EQ(sounds.played, Sounds{Earcon::hint});
}

TEST_F(Sound, NoHintNoHintSound) {
    win->Destroy();
    gt::pump(50);
    // Two solutions: 1 2 / 2 1 and 2 1 / 1 2.
    open(entry_test::board_from_rows({{".", "v3", "v3"}, {"h3", "0", "0"}, {"h3", "0", "0"}}));
    sounds.clear();
    press('H');
    EXPECT_EQ(speech.lines, Lines{"No hint for this board."});
    EXPECT_EQ(sounds.played, Sounds{});
}

}  // namespace
