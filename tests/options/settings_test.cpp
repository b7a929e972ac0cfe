// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: what is read from good, broken and half-wrong files,
// what is written back (unknown keys kept), where it lives, and Orca's voice.
#include "settings/settings.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "numora/document.hpp"
#include "savefile/json_file.hpp"
#include "savefile/savefile.hpp"
#include "settings/orca_voice.hpp"

namespace fs = std::filesystem;

namespace {

using settings::Settings;
using settings::Verbosity;
using json = nlohmann::json;

// Each row compares a whole Settings object, so a bad value that disturbs a neighbouring field
// fails just as a misread one does. Fields not set in the expected objects stand for the defaults.
TEST(SettingsText, EachSettingItCannotReadKeepsItsDefault) {
    struct Case {
        const char* name;
        const char* text;
        Settings expected;
    };
    Settings all;
    all.verbosity = Verbosity::detailed;
    // The voice is filled in the order rate, pitch, volume, name. The numbers differ from one
    // another so that two swapped keys would show up.
    all.voice = {{-30}, {40}, {-100}, "en-us"};
    all.sounds = false;
    all.sound_volume = 30;
    // Of the seven keys in the half-wrong text, just two hold whole numbers, and those are
    // clamped: pitch 250 becomes 100 and sound volume -20 becomes 0. The words, the fraction 1.5
    // and the number given as a voice name leave their fields at the default.
    Settings half;
    half.voice.pitch = 100;  // beyond the range: brought back into it
    half.sound_volume = 0;
    Settings brief;
    brief.verbosity = Verbosity::brief;
    // Sound volume 2^64-1 and rate 2^63 both lie above the signed 64-bit range and must end at the
    // top, 100. Pitch -2^63 is the lowest signed 64-bit value and must end at the bottom, -100.
    Settings loud;
    loud.sound_volume = 100;
    loud.voice.rate = 100;
    loud.voice.pitch = -100;
    const Case cases[] = {
        {"empty", "", Settings{}},
        // Cut short: what came before the cut is read all the same.
        {"not JSON", "{\"verbosity\": \"brief\"", brief},
        {"not an object", "[\"brief\"]", Settings{}},
        {"every key",
         R"({"verbosity": "detailed", "speech_rate": -30, "speech_pitch": 40, "speech_volume": -100,
             "voice": "en-us", "sounds": false, "sound_volume": 30})",
         all},
        {"half wrong",
         R"({"verbosity": "Loud", "speech_rate": "fast", "speech_pitch": 250, "speech_volume": 1.5,
             "voice": 7, "sounds": "no", "sound_volume": -20})",
         half},
        // Read as signed, 2^64-1 would be -1, and the sounds silent.
        {"past every integer",
         R"({"sound_volume": 18446744073709551615, "speech_rate": 9223372036854775808,
             "speech_pitch": -9223372036854775808})",
         loud},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settings::from_text(c.text), c.expected);
    }
}

// What a file holds that the reader could not take whole: each setting is
// read on its own, so a fault costs that one alone.
TEST(SettingsText, EachSettingIsReadOnItsOwnPastADamagedPart) {
    // What all three damaged texts must still yield. The rows differ in the voice name alone,
    // which is added to a copy of this in the loop.
    Settings read;
    read.verbosity = Verbosity::brief;
    read.voice.rate = 40;
    read.zoom = 2;
    // In the cut text the list also holds the number 3 and the unfinished string "02-ru. Neither
    // may turn up here: the number is no name, and half a name would count as a lesson that does
    // not exist.
    read.lessons_done = {"01-board", "02-runs"};
    // The brackets balance, so this is well-formed JSON and its depth is the one thing wrong with
    // it. It sits in the middle of the object, with known keys after it, to show that reading
    // resumes behind the dropped member.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    struct Case {
        const char* name;
        std::string text;
        std::string voice;
    };
    // The bytes E9 and E8 are not valid UTF-8 where they stand, and must come back as the UTF-8
    // for U+00E9 and U+00E8. A \x escape takes in all the hex digits that follow it: here l and n
    // end it, but a letter from a to f would be swallowed.
    const Case cases[] = {
        // As an editor that is not UTF-8 saves it: the name is read as Latin-1.
        {"a Latin-1 byte",
         "{\"verbosity\":\"brief\",\"lessons_done\":[\"01-board\",\"02-runs\"],\"speech_rate\":40,"
         "\"voice\":\"H\xe9l\xe8ne\",\"zoom\":2}",
         "H\u00e9l\u00e8ne"},
        // Past the saved games' depth: the member is dropped, not followed
        // into a stack overflow.
        {"nested 200,000 deep",
         "{\"verbosity\":\"brief\",\"x\":" + deep +
             ",\"lessons_done\":[\"01-board\",\"02-runs\"],\"speech_rate\":40,\"zoom\":2}",
         ""},
        {"a broken member and a cut", R"({"verbosity": "brief", "speech_rate": 40, "voice": nope, "zoom": 2,
             "lessons_done": ["01-board", "02-runs", 3, "02-ru)",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings expected = read;
        expected.voice.name = c.voice;
        EXPECT_EQ(settings::from_text(c.text), expected);
    }
}

// Whatever was read, the text written is one the reader takes back whole:
// within the size it reads and the depth it allows, the settings intact.
TEST(SettingsText, AWriteNeverMakesAFileTheReaderRefuses) {
    Settings s;
    s.verbosity = Verbosity::brief;
    s.voice.rate = 40;
    s.lessons_done = {"01-board"};
    // The same three settings as s, as bare members without braces, so that each earlier text can
    // be built by adding an unknown key "x" behind them.
    const std::string settings = R"("verbosity": "brief", "speech_rate": 40, "lessons_done": ["01-board"])";
    // Gives balanced brackets: nested(2) is "[[]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        const char* name;
        std::string previous;
        bool kept;  // the unknown key is still there
    };
    // Being readable is not enough for an unknown key to be kept. Sixty levels are within the
    // reader's depth, and the long text fits as well: the filler is 200 bytes short of the limit
    // and the rest adds 80, which leaves it 120 bytes under. Both still lose "x", while the
    // settings beside it survive.
    const Case cases[] = {
        // Pretty-printed, 10,000 deep grew to 200 MB.
        {"nested 10,000 deep", "{" + settings + R"(, "x": )" + nested(10000) + "}", false},
        {"nested within the reader's depth", "{" + settings + R"(, "x": )" + nested(60) + "}", false},
        {"a text near the read limit",
         "{" + settings + R"(, "x": ")" + std::string(savefile::max_file_bytes - 200, 'a') + "\"}", false},
        {"a small key of another version", "{" + settings + R"(, "x": {"y": [1, 2]})" + "}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the text being replaced. Known keys are written from s, and the
        // old text supplies the unknown ones.
        const std::string text = settings::to_text(s, c.previous);
        EXPECT_LE(text.size(), savefile::max_file_bytes);
        EXPECT_FALSE(numora::nested_too_deep(text));
        EXPECT_TRUE(savefile::read_members(text).whole);
        // Dropping "x" must not cost a setting, so the result is read back and compared whole,
        // whichever way the key went.
        EXPECT_EQ(settings::from_text(text), s);
        EXPECT_EQ(json::parse(text).contains("x"), c.kept);
    }
    // Two thousand small keys are kept, every one.
    std::string many = "{" + settings;
    // Adds key0 to key1999. The object is left open here and closed with the brace in the call
    // below.
    for (int i = 0; i < 2000; ++i) many += ", \"key" + std::to_string(i) + "\": " + std::to_string(i);
    // The count is taken against a write with no earlier text, so the check does not depend on how
    // many keys the settings themselves take up.
    EXPECT_EQ(json::parse(settings::to_text(s, many + "}")).size(),
              json::parse(settings::to_text(s)).size() + 2000);
}

TEST(SettingsText, WritingKeepsTheKeysItDoesNotKnowAndReadsBack) {
    Settings s;
    s.verbosity = Verbosity::brief;
    s.voice.rate = 20;
    // The old text holds three kinds of key: lessons_done, for which s has nothing to add,
    // speech_rate, which s replaces, and voice, which s leaves at its default and so removes.
    const std::string text =
        settings::to_text(s, R"({"lessons_done": [1, 2], "speech_rate": 90, "voice": "x"})");
    const json j = json::parse(text);
    // The old list passes through untouched, even though its numbers are no lesson names. The
    // reader skips them, which is why the text still reads back equal to s below.
    EXPECT_EQ(j["lessons_done"], json::parse("[1, 2]"));
    EXPECT_EQ(j["speech_rate"], 20);
    EXPECT_FALSE(j.contains("voice")) << "the default voice is no name at all";
    // A pitch that was not set gets no key, rather than a 0 that would read back as a choice.
    EXPECT_FALSE(j.contains("speech_pitch"));
    EXPECT_EQ(settings::from_text(text), s);
    // An earlier text that cannot be parsed adds nothing and does not stop the write.
    EXPECT_EQ(settings::from_text(settings::to_text(Settings{}, "not json")), Settings{});
}

TEST(SettingsText, LanguageAndLessonsDoneReadBack) {
    Settings s;
    s.language = "pt_BR";
    s.lessons_done = {"01-board", "03-digits"};
    const std::string text = settings::to_text(s);
    EXPECT_EQ(settings::from_text(text), s);
    // Back to the desktop's language: the key goes. A finished lesson never does.
    s.language.clear();
    s.lessons_done.clear();
    // The earlier text holds both keys, so this shows the two rules side by side: an empty
    // language removes its key, while an empty lesson list leaves the old names in place.
    const json j = json::parse(settings::to_text(s, text));
    EXPECT_FALSE(j.contains("language"));
    EXPECT_EQ(j["lessons_done"], json::parse(R"(["01-board", "03-digits"])"));
    // Anything but names is passed over, and a name twice counts once.
    EXPECT_EQ(settings::from_text(R"({"language": 4, "lessons_done": ["a", 2, "a", null, "b"]})").lessons_done,
              (std::vector<std::string>{"a", "b"}));
}

// Names match by exact spelling, so "Dark" with a capital is unknown. A zoom must be a whole
// number: "2" and 1.5 give 0, while 12 and -4 are clamped to 3 and 0.
TEST(SettingsText, ColoursAndZoomReadBackAndOnlyTheirOwnValuesCount) {
    const struct {
        const char* text;
        std::optional<settings::Colours> colours;
        int zoom;
    } cases[] = {
        {R"({"colours": "dark", "zoom": 2})", settings::Colours::dark, 2},
        {R"({"colours": "high_contrast", "zoom": 3})", settings::Colours::high_contrast, 3},
        {R"({"colours": "light", "zoom": 0})", settings::Colours::light, 0},
        // Unknown or ill-typed: the desktop decides, and the board fits.
        {R"({"colours": "Dark", "zoom": "2"})", std::nullopt, 0},
        {R"({"colours": 1, "zoom": 1.5})", std::nullopt, 0},
        // A zoom out of range: the nearest level.
        {R"({"zoom": 12})", std::nullopt, 3},
        {R"({"zoom": -4})", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Settings s = settings::from_text(c.text);
        EXPECT_EQ(s.colours, c.colours);
        EXPECT_EQ(s.zoom, c.zoom);
        // Holds for the corrected values too: a zoom of 12 was read as 3, is written as 3 and
        // reads back as 3.
        EXPECT_EQ(settings::from_text(settings::to_text(s)), s);
    }
    Settings picked;
    picked.colours = settings::Colours::dark;
    const json j = json::parse(settings::to_text(picked, R"({"colours": "high_contrast"})"));
    EXPECT_EQ(j["colours"], "dark");
    EXPECT_FALSE(json::parse(settings::to_text(Settings{}, R"({"colours": "dark"})")).contains("colours"))
        << "no pick: no key, so the desktop decides again";
}

// Each case in a fresh folder named by XDG_CONFIG_HOME.
struct SettingsFile : testing::Test {
    // Stands in for the user's config folder. Whatever a test creates goes below it, so that
    // TearDown can clear it all in one call.
    std::filesystem::path home;
    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folders.
        // The remove_all below clears what an earlier run with the same id may have left.
        home = std::filesystem::temp_directory_path() /
               ("numora-settings-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    }
    // The variable must go as well, or later code in this process would look for its settings in a
    // folder that has been removed.
    void TearDown() override {
        std::filesystem::remove_all(home);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    // Builds the expected place independently of settings::path(), which the first test compares
    // with it.
    std::filesystem::path file() const { return home / "numora" / "settings.json"; }
    // Makes the folder first, since an ofstream does not create missing folders and would write
    // nothing.
    void write(const std::string& text) const {
        std::filesystem::create_directories(file().parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // test calls reload().
        std::ofstream(file()) << text;
    }
    std::string read() const { return slurp(file()); }
    // Reads the bytes as they are, for exact comparison. A file that cannot be opened gives an
    // empty string, so a missing one shows up as a mismatch rather than an exception.
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SettingsFile, LivesInTheConfigFolderAndIsMadeOnFirstSave) {
    EXPECT_EQ(settings::path(), file().string());
    // settings::current() is state that outlives a single test, so the tests here call reload()
    // before they rely on it, once the folder is as they want it.
    settings::reload();
    EXPECT_EQ(settings::current(), Settings{}) << "no file: every default";
    settings::current().verbosity = Verbosity::detailed;
    // SetUp makes the config folder but not "numora" inside it, so the save has to create that
    // folder as well as the file.
    ASSERT_TRUE(settings::save());
    EXPECT_EQ(json::parse(read())["verbosity"], "detailed");
    // Changed in memory and not saved. Without this a reload() that did nothing would pass, since
    // the value would still be the one just written.
    settings::current().verbosity = Verbosity::normal;
    settings::reload();
    EXPECT_EQ(settings::current().verbosity, Verbosity::detailed);
}

TEST_F(SettingsFile, ABrokenFileIsKeptAsideAndWhatCouldBeReadIsWrittenBackAtOnce) {
    // Cut inside "false": verbosity is complete and is read, while sounds stays at its default.
    const std::string broken = "{\"verbosity\": \"brief\", \"sounds\": fal";
    write(broken);
    settings::reload();
    Settings brief;
    brief.verbosity = Verbosity::brief;
    EXPECT_EQ(settings::current(), brief);
    // No save() has been called yet, so reload() itself did this write. The match with a write
    // that had no earlier text shows that nothing of the damage is carried over.
    EXPECT_EQ(read(), settings::to_text(brief)) << "what could be read, written back whole";
    EXPECT_EQ(slurp(file().string() + ".bad"), broken) << "the broken file, kept aside";
    settings::current().sounds = false;
    ASSERT_TRUE(settings::save());
    EXPECT_EQ(settings::from_text(read()).sounds, false);
    EXPECT_EQ(settings::from_text(read()).verbosity, Verbosity::brief);
    // An ordinary save must leave the copy alone, as it holds the sole record of what the player
    // had.
    EXPECT_EQ(slurp(file().string() + ".bad"), broken);
    // A file past the read limit cannot be read at all: kept aside whole.
    const std::string huge =
        "{\"verbosity\": \"detailed\", \"x\": \"" + std::string(savefile::max_file_bytes, 'a') + "\"}";
    // The filler alone is as long as the limit, so the text exceeds it. Its verbosity comes first
    // and is well formed, yet the defaults are expected: nothing is read from a file this large.
    write(huge);
    settings::reload();
    EXPECT_EQ(settings::current(), Settings{});
    // The name ".bad" is taken by the first broken file, so the second gets a number and does not
    // overwrite it.
    EXPECT_EQ(slurp(file().string() + ".bad.1"), huge);
    EXPECT_EQ(read(), settings::to_text(Settings{}));
}

// A player may keep the settings as a link to a file of their own (dotfiles
// kept in one folder); any other link is neither read nor written through.
TEST_F(SettingsFile, OnlyALinkToAFileOfThePlayersOwnIsFollowed) {
    const fs::path elsewhere = home / "elsewhere";
    fs::create_directories(elsewhere);
    // The link is made by hand below, and create_symlink needs its parent folder to exist.
    fs::create_directories(file().parent_path());

    const fs::path own = elsewhere / "settings.json";
    std::ofstream(own) << R"({"verbosity": "detailed"})";
    fs::create_symlink(own, file());
    settings::reload();
    EXPECT_EQ(settings::current().verbosity, Verbosity::detailed);
    settings::current().zoom = 2;
    // Renaming a new file over the settings path would replace the link and leave the target with
    // its old text. The checks below rule out both.
    ASSERT_TRUE(settings::save());
    EXPECT_TRUE(fs::is_symlink(file())) << "the link stays";
    EXPECT_EQ(settings::from_text(slurp(own)).zoom, 2) << "the file it names is written";

    struct Case {
        const char* name;
        // Called inside the loop, so each target is created just before its own turn.
        std::function<fs::path()> make;  // the link's target
    };
    const Case cases[] = {
        {"a FIFO",
         [&] {
             // Opening a FIFO to read normally blocks until someone opens it to write, so
             // following this link carelessly would hang the test rather than fail it.
             const fs::path p = elsewhere / "fifo";
             ::mkfifo(p.c_str(), 0600);
             return p;
         }},
        {"a folder", [&] { return elsewhere; }},
        {"nothing", [&] { return elsewhere / "missing"; }},
        {"another user's file",
         [&] {
             // Giving a file away needs root on Linux, so without that privilege this case reports
             // a failure. Since root can read the file regardless, the refusal has to come from
             // checking the owner, not from a failed open. The text says brief, so following the
             // link would show in current().
             const fs::path p = elsewhere / "theirs.json";
             std::ofstream(p) << R"({"verbosity": "brief"})";
             if (::chown(p.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "could not give the file away";
             return p;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link itself, not what it points to.
        fs::remove(file());
        const fs::path target = c.make();
        fs::create_symlink(target, file());
        // Does not follow links, and reports a missing target as a type of its own. Comparing
        // types afterwards therefore also catches a save that creates the missing file.
        const fs::file_status before = fs::symlink_status(target);
        // Text is read from regular files alone: slurp() on the FIFO would block.
        const std::string before_text = fs::is_regular_file(target) ? slurp(target) : "";
        settings::reload();
        EXPECT_EQ(settings::current(), Settings{}) << "not read through";
        settings::current().zoom = 3;
        EXPECT_FALSE(settings::save());
        EXPECT_TRUE(fs::is_symlink(file()));
        EXPECT_EQ(fs::symlink_status(target).type(), before.type());
        if (fs::is_regular_file(target)) {
            EXPECT_EQ(slurp(target), before_text);
        }
        // The folder case points at elsewhere itself, which still holds the player's own file.
        // fs::remove throws on a folder that is not empty.
        if (target != elsewhere) fs::remove(target);
    }
}

TEST_F(SettingsFile, AFileOfAnotherVersionKeepsItsOwnKeysOnSave) {
    // A key the reader has no setting for. A save that wrote the known settings alone would lose
    // it.
    write(R"({"verbosity": "brief", "colour_scheme": "yellow on black"})");
    settings::reload();
    EXPECT_EQ(settings::current().verbosity, Verbosity::brief);
    settings::current().sound_volume = 40;
    ASSERT_TRUE(settings::save());
    const json j = json::parse(read());
    EXPECT_EQ(j["colour_scheme"], "yellow on black");
    EXPECT_EQ(j["sound_volume"], 40);
    EXPECT_EQ(j["verbosity"], "brief");
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeKeepsTheSettingsForThisRun) {
    // A file where the folder should be: nothing can be made under it.
    std::ofstream(home / "numora") << "in the way";
    settings::reload();
    settings::current().verbosity = Verbosity::brief;
    // The failure is reported by the return value, and the choice in memory is not rolled back, so
    // it still applies until the program ends.
    EXPECT_FALSE(settings::save());
    EXPECT_EQ(settings::current().verbosity, Verbosity::brief);
}

TEST(OrcaVoice, RateAndPitchComeOverOnTheSpeechServersScale) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<settings::StartVoice> expected;
    };
    // Below the top, the results follow 2 * rate - 98 and 20 * pitch - 90: rate 70 gives 42 and
    // pitch 6.5 gives 40. At the top, rate 100 gives 100 rather than 102, and pitch 10 gives 90,
    // the same as 9 would. A missing pitch counts as 5, hence 10. In activeProfile the second
    // entry, "fast", is the key into profiles. With neither rate nor pitch there is no start voice
    // at all.
    const Case cases[] = {
        {"Orca's defaults",
         R"({"profiles": {"default": {"voices": {"default": {"rate": 50, "average-pitch": 5.0}}}}})",
         settings::StartVoice{2, 10}},
        {"fastest and highest",
         R"({"profiles": {"default": {"voices": {"default": {"rate": 100, "average-pitch": 10}}}}})",
         settings::StartVoice{100, 90}},
        {"slowest and lowest",
         R"({"profiles": {"default": {"voices": {"default": {"rate": 0, "average-pitch": 0}}}}})",
         settings::StartVoice{-98, -90}},
        {"a fraction truncated",
         R"({"profiles": {"default": {"voices": {"default": {"rate": 70, "average-pitch": 6.5}}}}})",
         settings::StartVoice{42, 40}},
        {"only the rate", R"({"profiles": {"default": {"voices": {"default": {"rate": 80}}}}})",
         settings::StartVoice{62, 10}},
        {"the active profile",
         R"({"general": {"activeProfile": ["Fast", "fast"]},
             "profiles": {"default": {"voices": {"default": {"rate": 50}}},
                          "fast": {"voices": {"default": {"rate": 90, "average-pitch": 5}}}}})",
         settings::StartVoice{82, 10}},
        {"the general voice", R"({"general": {"voices": {"default": {"rate": 40, "average-pitch": 4}}}})",
         settings::StartVoice{-18, -10}},
        {"no voice", R"({"general": {}, "profiles": {}})", std::nullopt},
        {"a voice without either", R"({"profiles": {"default": {"voices": {"default": {"family": {}}}}}})",
         std::nullopt},
        {"not JSON", "rate = 50", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settings::orca_voice(c.text), c.expected);
    }
}

}  // namespace
