// SPDX-License-Identifier: GPL-3.0-or-later
// What a move says at each verbosity, and the Options rows' words and steps.
#include <gtest/gtest.h>

#include <memory>

#include "board/square_words.hpp"
#include "options/option_rows.hpp"

namespace {

using numora::Blank;
using numora::Clue;
using numora::Number;
using settings::Verbosity;
using sound::Earcon;

// board[x][y]; rows as the player meets them:
//   y=0  [0, 0]   [0, 7]  [0, 8]  blank    [0, 5]
//   y=1  [12, 0]  0       7       [12, 7]  12
//   y=2  blank    blank   [3, 0]  0        blank
//   y=3  blank    blank   blank   blank    [0, 4]
//   y=4  blank    blank   blank   [4, 0]   4 (fixed: not an entry square)
struct Sample {
    // Five columns of five blank squares. The constructor sets the others, so a square it does not
    // mention stays blank.
    numora::BoardPtr board = std::make_shared<numora::Board>(5, numora::Column(5, numora::Cell{Blank{}}));
    std::unique_ptr<numora::Numora> kak;
    Sample() {
        numora::Board& g = *board;
        // A Clue takes the across sum first and the down sum second. A 0 means no sum in that
        // direction, except that a clue with two zeros has both read out.
        g[0][0] = Clue{0, 0};
        g[1][0] = Clue{0, 7};
        g[2][0] = Clue{0, 8};
        g[4][0] = Clue{0, 5};
        g[0][1] = Clue{12, 0};
        // Number{0} is an entry square not yet filled: Normal reads it as 0, Brief as "empty".
        g[1][1] = Number{0};
        g[2][1] = Number{7};
        g[3][1] = Clue{12, 7};
        g[4][1] = Number{12};
        g[2][2] = Clue{3, 0};
        g[3][2] = Number{0};
        g[4][3] = Clue{0, 4};
        g[3][4] = Clue{4, 0};
        g[4][4] = Number{4};
        // Made after the cells are set, so that it is given the finished board, and before the
        // erase below, which needs its list of entry squares.
        kak = std::make_unique<numora::Numora>(5, board);
        // The square keeps its number on the board but is no longer listed as one to fill in. That
        // is what makes it read "5 5: 4", without the words "entry square" and without runs.
        std::erase(kak->entry_squares, numora::Pos{4, 4});
    }
};

TEST(SquareWords, EachProfileSaysItsOwnWordsAndTheCellsSound) {
    struct Case {
        // Counted from 0 as column, row, while the spoken position counts from 1: {2, 1} is heard
        // as "3 2".
        numora::Pos at;
        Verbosity v;
        bool jumped;
        bool sounds_on;
        // One bit for each candidate, the lowest standing for 1: 0b11 is read as "candidates 1 2"
        // and 0b101 as "candidates 1 3".
        numora::DigitSet marks;
        const char* words;
        // The sound is returned even with sounds off, as the second Brief blank shows. The flag
        // changes the words alone: with no sound to hear, "blank" has to be spoken.
        std::optional<Earcon> sound;
    };
    constexpr auto N = Verbosity::normal, B = Verbosity::brief, D = Verbosity::detailed;
    // In the Detailed rows, "across 12 in 2" means a sum of 12 over two squares. From {1, 1} the
    // run covers {1, 1} and {2, 1} and ends at the clue in {3, 1}. Downwards {1, 2} is blank, so
    // the 7 above has one square. For {2, 1} the down sum is the 8 above it, and the clue at {2,
    // 2} ends that run after one square.
    const Case cases[] = {
        // Normal: every word as ever, jumped or not.
        {{1, 1}, N, false, true, 0, "2 2, entry square: 0", {}},
        {{1, 1}, N, true, true, 0b11, "2 2, entry square: 0, candidates 1 2", {}},
        {{2, 1}, N, false, true, 0, "3 2, entry square: 7", {}},
        {{0, 1}, N, false, true, 0, "1 2: Horizontal sum, 12", Earcon::clue},
        {{1, 0}, N, false, true, 0, "2 1: Vertical sum, 7", Earcon::clue},
        {{3, 1}, N, false, true, 0, "4 2: Horizontal sum: 12, Vertical sum, 7", Earcon::clue},
        {{0, 2}, N, false, true, 0, "1 3: blank", Earcon::blank},
        {{4, 4}, N, false, true, 0, "5 5: 4", {}},
        // Brief: what is there, the position only after a jump; a blank is
        // its sound alone while sounds are heard.
        {{1, 1}, B, false, true, 0, "empty", {}},
        {{1, 1}, B, false, true, 0b11, "empty, candidates 1 2", {}},
        {{2, 1}, B, false, true, 0, "7", {}},
        {{0, 1}, B, false, true, 0, "across 12", Earcon::clue},
        {{1, 0}, B, false, true, 0, "down 7", Earcon::clue},
        {{3, 1}, B, false, true, 0, "across 12, down 7", Earcon::clue},
        {{0, 0}, B, false, true, 0, "across 0, down 0", Earcon::clue},
        {{0, 2}, B, false, true, 0, "", Earcon::blank},
        {{0, 2}, B, false, false, 0, "blank", Earcon::blank},
        {{4, 4}, B, false, true, 0, "4", {}},
        {{1, 1}, B, true, true, 0, "2 2: empty", {}},
        {{0, 2}, B, true, true, 0, "1 3: blank", Earcon::blank},
        {{3, 1}, B, true, true, 0, "4 2: across 12, down 7", Earcon::clue},
        // Detailed: Normal, then an entry square's runs.
        {{1, 1}, D, false, true, 0, "2 2, entry square: 0, across 12 in 2, down 7 in 1", {}},
        {{1, 1},
         D,
         false,
         true,
         0b101,
         "2 2, entry square: 0, candidates 1 3, across 12 in 2, down 7 in 1",
         {}},
        {{2, 1}, D, false, true, 0, "3 2, entry square: 7, across 12 in 2, down 8 in 1", {}},
        {{3, 2}, D, false, true, 0, "4 3, entry square: 0, across 3 in 1, down 7 in 1", {}},
        {{3, 1}, D, false, true, 0, "4 2: Horizontal sum: 12, Vertical sum, 7", Earcon::clue},
        {{4, 4}, D, false, true, 0, "5 5: 4", {}},
        {{0, 2}, D, false, true, 0, "1 3: blank", Earcon::blank},
    };
    // One board serves all rows, as square_words is given it to read and the marks come from the
    // row itself.
    const Sample s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "[" << c.at[0] << ", " << c.at[1] << "] " << settings::verbosity_name(c.v)
                     << (c.jumped ? " jumped" : "") << (c.sounds_on ? "" : " sounds off"));
        const board::Heard h =
            board::square_words(*s.board, *s.kak, c.at, c.marks, c.v, c.jumped, c.sounds_on);
        EXPECT_EQ(h.words, c.words);
        EXPECT_EQ(h.sound, c.sound);
    }
}

using options::Row;

// The steps run in order on the same settings, so each row starts from the value the one before it
// left. Moving or removing a step changes what later ones for that option must expect.
TEST(OptionRows, LeftAndRightStepWithinEachRowsRange) {
    options::Context c;
    // The list holds the named voices alone. "Default" comes before the first of them, so one step
    // right from it gives alpha and one step left does nothing.
    c.voices = {"alpha", "beta"};
    settings::Settings s;
    struct Step {
        Row row;
        int dir;
        // False at the end of a range, where the value stays and the text is the same as before.
        bool changed;
        const char* heard;
    };
    // Numbers move by 10. Speech volume and sound volume start at their top, 100, so their first
    // step up changes nothing. Sounds has two values and flips with either key, so it has no end
    // to stop at.
    const Step steps[] = {
        {Row::verbosity, +1, true, "Verbosity: Detailed."},
        {Row::verbosity, +1, false, "Verbosity: Detailed."},
        {Row::verbosity, -1, true, "Verbosity: Normal."},
        {Row::verbosity, -1, true, "Verbosity: Brief."},
        {Row::verbosity, -1, false, "Verbosity: Brief."},
        {Row::rate, +1, true, "Speech rate: 10."},
        {Row::rate, -1, true, "Speech rate: 0."},
        {Row::pitch, -1, true, "Pitch: -10."},
        {Row::volume, +1, false, "Volume: 100."},
        {Row::volume, -1, true, "Volume: 90."},
        {Row::voice, -1, false, "Voice: Default."},
        {Row::voice, +1, true, "Voice: alpha."},
        {Row::voice, +1, true, "Voice: beta."},
        {Row::voice, +1, false, "Voice: beta."},
        {Row::voice, -1, true, "Voice: alpha."},
        {Row::sounds, +1, true, "Sounds: Off."},
        {Row::sounds, -1, true, "Sounds: On."},
        {Row::sound_volume, +1, false, "Sound volume: 100."},
        {Row::sound_volume, -1, true, "Sound volume: 90."},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.heard);
        EXPECT_EQ(options::change(st.row, st.dir, s, c), st.changed);
        EXPECT_EQ(options::row_text(st.row, s, c), st.heard);
    }
    // From the ends of the range, step by step.
    s.voice.rate = 100;
    // At the top there is no room for another step, and false tells the caller so.
    EXPECT_FALSE(options::change(Row::rate, +1, s, c));
    // A full step from -95 would reach -105. It is shortened to -100 and still counts as a change.
    s.voice.rate = -95;
    EXPECT_TRUE(options::change(Row::rate, -1, s, c));
    EXPECT_EQ(s.voice.rate, -100);
    s.sound_volume = 0;
    EXPECT_FALSE(options::change(Row::sound_volume, -1, s, c));
}

// An unset rate or pitch is shown and spoken with the start voice, while the settings themselves
// stay unset. With no start voice the same rows begin at 0.
TEST(OptionRows, TheVoiceStartsFromOrcasUntilThePlayerChangesIt) {
    options::Context c;
    c.start = settings::StartVoice{42, 10};
    settings::Settings s;
    EXPECT_EQ(options::row_text(Row::rate, s, c), "Speech rate: 42.");
    EXPECT_EQ(options::row_text(Row::pitch, s, c), "Pitch: 10.");
    EXPECT_EQ(options::voice_params(s, c), (speech_platform::VoiceParams{42, 10, std::nullopt, ""}));
    // The step counts from the value heard, not from 0: 42 + 10 is 52. Only the rate is stored by
    // this, and the pitch of 10 still comes from the start voice.
    ASSERT_TRUE(options::change(Row::rate, +1, s, c));
    EXPECT_EQ(s.voice.rate, 52);
    EXPECT_EQ(options::voice_params(s, c), (speech_platform::VoiceParams{52, 10, std::nullopt, ""}));
    // With nothing set on either side the parameters stay empty, which is different from asking
    // for a rate or pitch of 0.
    EXPECT_EQ(options::voice_params(settings::Settings{}, options::Context{}), speech_platform::VoiceParams{})
        << "without Orca the speech server keeps its own";
}

TEST(OptionRows, WithAScreenReaderTheVoiceRowsAreItsAndStayPut) {
    options::Context c;
    c.screen_reader = true;
    settings::Settings s;
    const std::pair<Row, const char*> rows[] = {{Row::rate, "Speech rate: Set in your screen reader."},
                                                {Row::pitch, "Pitch: Set in your screen reader."},
                                                {Row::volume, "Volume: Set in your screen reader."},
                                                {Row::voice, "Voice: Set in your screen reader."}};
    for (const auto& [row, heard] : rows) {
        SCOPED_TRACE(heard);
        // Both directions are tried, since a value at one end of its range would refuse one of
        // them anyway.
        EXPECT_FALSE(options::change(row, +1, s, c));
        EXPECT_FALSE(options::change(row, -1, s, c));
        EXPECT_EQ(options::row_text(row, s, c), heard);
    }
    // Has to come before the verbosity step below, which does change the settings.
    EXPECT_EQ(s, settings::Settings{});
    EXPECT_TRUE(options::change(Row::verbosity, +1, s, c)) << "the game's own rows still change";
}

TEST(OptionRows, SpeechStartsFromTheBrailleDisplayAndEitherKeyGivesTheOtherValue) {
    using settings::Speech;
    // The braille display decides the starting value. The expected texts are swapped between the
    // two rows.
    const struct {
        bool braille;
        const char* first;
        const char* other;
    } cases[] = {
        {false, "Speech: Game voice.", "Speech: Screen reader."},
        {true, "Speech: Screen reader.", "Speech: Game voice."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.first);
        options::Context c;
        // Lets the player choose. Without it the row is fixed, as in the second half of this test.
        c.choose_speech = true;
        c.braille_display = k.braille;
        settings::Settings s;
        EXPECT_EQ(options::row_text(Row::speech, s, c), k.first);
        // Reading the row must not store its starting value, or a display connected later could no
        // longer change it.
        EXPECT_FALSE(s.speech) << "only the player's pick is kept";
        // Going left twice shows that the direction does not matter: each press flips the value.
        // Three flips are an odd number, so the row ends on the other value, which the check after
        // the loop relies on.
        for (int dir : {+1, -1, -1}) {
            const std::string before = options::row_text(Row::speech, s, c);
            EXPECT_TRUE(options::change(Row::speech, dir, s, c));
            EXPECT_EQ(options::row_text(Row::speech, s, c), before == k.first ? k.other : k.first);
        }
        ASSERT_TRUE(s.speech);
        // Once a value is stored, speech_of returns it and the starting value plays no part.
        EXPECT_EQ(options::speech_of(s, c), *s.speech);
        // A pick stays, display or not.
        c.braille_display = !k.braille;
        EXPECT_EQ(options::row_text(Row::speech, s, c), k.other);
    }
    // Where the platform decides (Windows), the row says what happens there
    // and stays put.
    for (bool reader : {false, true}) {
        // choose_speech is left unset here, so the row follows screen_reader. The text is the same
        // before and after the key, and nothing is stored.
        options::Context c;
        c.screen_reader = reader;
        settings::Settings s;
        const char* heard = reader ? "Speech: Screen reader." : "Speech: Game voice.";
        EXPECT_EQ(options::row_text(Row::speech, s, c), heard);
        EXPECT_FALSE(options::change(Row::speech, +1, s, c));
        EXPECT_EQ(options::row_text(Row::speech, s, c), heard);
        EXPECT_EQ(s, settings::Settings{});
    }
}

// The order is Light, Dark, High contrast, with a stop at both ends. Until something is picked, a
// step counts from the desktop's scheme: left from a high-contrast desktop gives Dark.
TEST(OptionRows, ColoursStartFromTheDesktopsAndStepBetweenTheThreeSchemes) {
    using settings::Colours;
    struct Step {
        int dir;
        bool changed;
        const char* heard;
    };
    const struct {
        Colours desktop;
        const char* first;
        std::vector<Step> steps;
    } cases[] = {
        {Colours::light,
         "Colours: Light.",
         {{-1, false, "Colours: Light."},
          {+1, true, "Colours: Dark."},
          {+1, true, "Colours: High contrast."},
          {+1, false, "Colours: High contrast."},
          {-1, true, "Colours: Dark."}}},
        // A high-contrast desktop: heard as such until the player picks.
        {Colours::high_contrast,
         "Colours: High contrast.",
         {{+1, false, "Colours: High contrast."},
          {-1, true, "Colours: Dark."},
          {-1, true, "Colours: Light."}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.first);
        options::Context c;
        c.desktop_colours = k.desktop;
        // Fresh for each desktop, so that a pick made in the first case does not hide the starting
        // value of the second.
        settings::Settings s;
        EXPECT_EQ(options::row_text(Row::colours, s, c), k.first);
        for (const Step& st : k.steps) {
            SCOPED_TRACE(st.heard);
            EXPECT_EQ(options::change(Row::colours, st.dir, s, c), st.changed);
            EXPECT_EQ(options::row_text(Row::colours, s, c), st.heard);
        }
    }
}

TEST(OptionRows, LanguageOffersTheSystemsThenEachShippedLanguageByItsOwnName) {
    // An empty language means the system's, both here and in the settings, so at first the two
    // agree and no restart is mentioned.
    options::Context c;  // this run started with the desktop's language
    settings::Settings s;
    struct Step {
        int dir;
        bool changed;
        const char* heard;
    };
    // The languages come in a fixed order after System, which is not alphabetical, and the last
    // one is a stop. A new language needs its own step here, at its place in that order.
    const Step steps[] = {
        {-1, false, "Language: System."},
        {1, true, "Language: English. Used from the next start."},
        {1, true, "Language: Español. Used from the next start."},
        {1, true, "Language: Deutsch. Used from the next start."},
        {1, true, "Language: Français. Used from the next start."},
        {1, true, "Language: Português do Brasil. Used from the next start."},
        {1, false, "Language: Português do Brasil. Used from the next start."},
    };
    EXPECT_EQ(options::row_text(Row::language, s, c), "Language: System.");
    for (const Step& st : steps) {
        SCOPED_TRACE(st.heard);
        EXPECT_EQ(options::change(Row::language, st.dir, s, c), st.changed);
        EXPECT_EQ(options::row_text(Row::language, s, c), st.heard);
    }
    // The language code is stored, not the name that is read out. An untranslated code is also
    // what the settings file holds.
    EXPECT_EQ(s.language, "pt_BR");
    // Back at the language this run started with, nothing waits for a restart.
    c.language_at_start = "pt_BR";
    // The note about the next start depends on comparing the pick with language_at_start. Now that
    // both are pt_BR it goes, though the pick itself has not changed.
    EXPECT_EQ(options::row_text(Row::language, s, c), "Language: Português do Brasil.");
    // Fixes Language as the last row, so a new row has to go in above it.
    EXPECT_EQ(options::rows().back(), Row::language);
}

}  // namespace
