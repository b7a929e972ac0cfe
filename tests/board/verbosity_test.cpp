// SPDX-License-Identifier: GPL-3.0-or-later
// The three verbosities on one walk of the sample board, V and P, the short
// confirmations of Brief, and the clue and blank sounds.
#include <gtest/gtest.h>
#include <wx/grid.h>

#include <fstream>
#include <sstream>

#include "screen_fixture.hpp"
#include "settings/settings.hpp"
#include "sound/sound.hpp"

namespace {

using Lines = std::vector<std::string>;
using sound::Earcon;

// Drives the board window with key presses and checks what is spoken and which sounds are played
// under the Normal, Brief and Detailed profiles. SetUp puts the settings back to their defaults
// before the window starts, and sends sounds into a list through a sink that points at the
// fixture, so TearDown takes the sink out before the base fixture goes. Three of the tests reach a
// profile with choose, which presses V, then place the grid cursor, pump events and empty the
// logs, so that a comparison sees one key's output alone.
struct Verbosity : screen::Fixture {
    std::vector<Earcon> sounds;
    void SetUp() override {
        screen::Fixture::SetUp();
        settings::current() = settings::Settings{};  // as a player who never changed one
        sound::set_enabled(true);
        sound::set_sound_sink([this](Earcon e) { sounds.push_back(e); });
        start();
        speech.clear();
    }
    void TearDown() override {
        sound::set_sound_sink({});
        sound::set_enabled(true);
        screen::Fixture::TearDown();
    }
    // Presses V until the profile is `name`, checking what each press says.
    void choose(const std::string& name) {
        // Three presses go round the whole cycle, so a wrong name fails below instead of looping
        // for ever. When the profile is already the wanted one, V is not pressed at all. The
        // expected line is built after the press, from the settings that press has just changed.
        for (int i = 0; i < 3 && settings::verbosity_name(settings::current().verbosity) != name; ++i) {
            speech.clear();
            gt::press('V');
            EXPECT_EQ(speech.lines,
                      Lines{"Verbosity: " + settings::verbosity_name(settings::current().verbosity) + "."});
        }
        // A failed ASSERT leaves only this function; the test that called it goes on.
        ASSERT_EQ(settings::verbosity_name(settings::current().verbosity), name);
        speech.clear();
        sounds.clear();
    }
};

struct Key {
    int code, mods;
};
// From the top-left cell: every kind of cell by arrows, then a jump (Alt+G).
const Key kWalk[] = {{WXK_DOWN, 0}, {WXK_RIGHT, 0}, {WXK_RIGHT, 0}, {WXK_RIGHT, 0},
                     {WXK_DOWN, 0}, {WXK_LEFT, 0},  {WXK_LEFT, 0},  {'G', wxMOD_ALT}};
// One entry per key of kWalk, in the same order; an empty one means the key plays nothing. The
// keys land on 1 2, 2 2, 3 2, 4 2, 4 3, 3 3 and 2 3, and the jump goes back to 3 2.
const std::vector<std::optional<Earcon>> kWalkSounds = {Earcon::clue,  {}, {}, Earcon::clue, {}, Earcon::clue,
                                                        Earcon::blank, {}};

TEST_F(Verbosity, EachProfileOnTheSameWalk) {
    struct Profile {
        const char* name;
        bool sounds_on;
        std::vector<Lines> heard;  // per key
    };
    // Brief is walked twice because the blank at 2 3 depends on the sounds: with them on it is
    // played and not said, with them off the word is needed. Brief leaves out the place after an
    // arrow but says it after the jump, as "3 2: 7". Each heard list needs an entry for every key
    // of kWalk, as it is indexed by the key's number.
    const Profile profiles[] = {
        {"Normal",
         true,
         {{"1 2: Horizontal sum, 12"},
          {"2 2, entry square: 0"},
          {"3 2, entry square: 7"},
          {"4 2: Horizontal sum: 12, Vertical sum, 7"},
          {"4 3, entry square: 0"},
          {"3 3: Horizontal sum, 3"},
          {"2 3: blank"},
          {"3 2, entry square: 7"}}},
        {"Brief",
         true,
         {{"across 12"}, {"empty"}, {"7"}, {"across 12, down 7"}, {"empty"}, {"across 3"}, {}, {"3 2: 7"}}},
        {"Brief",
         false,
         {{"across 12"},
          {"empty"},
          {"7"},
          {"across 12, down 7"},
          {"empty"},
          {"across 3"},
          {"blank"},
          {"3 2: 7"}}},
        {"Detailed",
         true,
         {{"1 2: Horizontal sum, 12"},
          {"2 2, entry square: 0, across 12 in 2, down 7 in 1"},
          {"3 2, entry square: 7, across 12 in 2, down 8 in 1"},
          {"4 2: Horizontal sum: 12, Vertical sum, 7"},
          {"4 3, entry square: 0, across 3 in 1, down 7 in 1"},
          {"3 3: Horizontal sum, 3"},
          {"2 3: blank"},
          {"3 2, entry square: 7, across 12 in 2, down 8 in 1"}}},
    };
    for (const Profile& p : profiles) {
        SCOPED_TRACE(std::string(p.name) + (p.sounds_on ? "" : ", sounds off"));
        sound::set_enabled(p.sounds_on);
        choose(p.name);
        win->grid->SetGridCursor(0, 0);
        gt::pump(20);
        for (std::size_t i = 0; i < std::size(kWalk); ++i) {
            SCOPED_TRACE(testing::Message() << "key " << i);
            // Emptied before the press, so that what SetGridCursor or the key before caused does
            // not count for this one.
            speech.clear();
            sounds.clear();
            gt::press(kWalk[i].code, kWalk[i].mods);
            EXPECT_EQ(speech.lines, p.heard[i]);
            // The sound is played whether or not it is heard: the player's off switch is the player's.
            if (p.sounds_on && kWalkSounds[i])
                EXPECT_EQ(sounds, std::vector<Earcon>{*kWalkSounds[i]});
            else
                EXPECT_TRUE(sounds.empty());
        }
    }
}

TEST_F(Verbosity, VCyclesTheProfilesAndKeepsTheChoiceInTheSettingsFile) {
    // Begins with Brief because SetUp leaves the profile at Normal; the fourth press shows that
    // the cycle closes.
    const char* order[] = {"Brief", "Detailed", "Normal", "Brief"};
    const char* kept[] = {"brief", "detailed", "normal", "brief"};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        speech.clear();
        gt::press('V');
        EXPECT_EQ(speech.lines, Lines{std::string("Verbosity: ") + order[i] + "."});
        // Opened afresh after every press: the choice has to be in the file at once, not only when
        // the game closes.
        std::ifstream in(settings::path());
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find(std::string("\"verbosity\": \"") + kept[i] + "\""), std::string::npos)
            << text.str();
    }
    EXPECT_EQ(cursor(), std::make_pair(0, 0)) << "V moved the cursor";
}

TEST_F(Verbosity, PSaysThePlaceInEveryProfile) {
    for (const char* name : {"Normal", "Brief", "Detailed"}) {
        SCOPED_TRACE(name);
        choose(name);
        // The grid takes row, then column, from 0; the spoken place is column, then row, from 1.
        // Row 2, column 3 is "4 3".
        win->grid->SetGridCursor(2, 3);
        gt::pump(20);
        speech.clear();
        gt::press('P');
        EXPECT_EQ(speech.lines, Lines{"4 3"});
    }
}

// What a key that is not a move says is the same in every profile, but for
// the confirmation of a digit and of a cleared square, which Brief shortens.
TEST_F(Verbosity, BriefShortensTheConfirmationsOnly) {
    struct Step {
        Key key;
        Lines normal, brief, detailed;  // detailed: as normal when empty
    };
    // The order matters. The 5 fills a down run of one square whose sum is 7, hence the warning;
    // the first Backspace clears it, and the second changes nothing and so is no undo step. That
    // leaves 2 2 and 4 3 empty, and Ctrl+Z takes back the first Backspace, not the second.
    const Step steps[] = {
        {{'5', 0}, {"five", "Down adds up to 5."}, {"5", "Down adds up to 5."}, {}},
        {{WXK_BACK, 0}, {"cleared."}, {"cleared"}, {}},
        {{WXK_BACK, 0}, {"Nothing to clear."}, {"Nothing to clear."}, {}},
        {{'N', 0}, {"There are 2 empty squares."}, {"There are 2 empty squares."}, {}},
        {{'Z', wxMOD_CONTROL},
         {"Undone.", "2 2, entry square: 5"},
         {"Undone.", "2 2: 5"},
         {"Undone.", "2 2, entry square: 5, across 12 in 2, down 7 in 1"}},
    };
    for (const char* name : {"Normal", "Brief", "Detailed"}) {
        SCOPED_TRACE(name);
        choose(name);
        win->grid->SetGridCursor(1, 1);
        gt::pump(20);
        for (const Step& s : steps) {
            speech.clear();
            gt::press(s.key.code, s.key.mods);
            const std::string n = name;
            // Only the undo step has a detailed text of its own; the other four fall back to
            // normal.
            EXPECT_EQ(speech.lines, n == "Brief"                             ? s.brief
                                    : n == "Detailed" && !s.detailed.empty() ? s.detailed
                                                                             : s.normal);
        }
        gt::press(WXK_BACK);  // the undone 5 goes again
    }
}

}  // namespace
