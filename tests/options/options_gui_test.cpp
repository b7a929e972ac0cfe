// SPDX-License-Identifier: GPL-3.0-or-later
// The Options screen in a real window with real keys: its rows and what each
// key says, the Sounds list, the settings file it keeps (broken, half-wrong,
// in a folder that cannot be written) and the rows a screen reader owns.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <wx/dataview.h>
#include <wx/dialog.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game_window.hpp"
#include "read_only_mount.hpp"
#include "settings/settings.hpp"
#include "sound/sound.hpp"
#include "test_files.hpp"
#include "ui/keys_help.hpp"
#include "ui/speak.hpp"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using json = nlohmann::json;

// Drives the Options screen through key presses and checks what is spoken, what the rows show,
// what reaches the voice and sound code, and what lands in the settings file. The Options fixture
// records voices and sounds through hooks that stand in for the real outputs. A test first
// prepares the file, the folder or the screen_reader flag, then calls start(), which reads the
// settings and opens the window, and then open_options(). The file is looked at after
// leave_options(), and a second start() shows what outlives a run. These rows are what the screen
// shows when no settings file exists.
const Lines kDefaultRows = {"Verbosity: Normal.", "Speech: Game voice.", "Speech rate: 0.",
                            "Pitch: 0.",          "Volume: 100.",        "Voice: Default.",
                            "Sounds: On.",        "Sound volume: 100.",  "Colours: Light.",
                            "Language: System."};

struct Options : testing::Test, gt::GameWindow {
    gt::SpeechLog speech;
    std::vector<VoiceParams> voices_set;
    std::vector<sound::Earcon> played;
    std::string mounted;
    // Set this before start(), which copies it into the voice seam; a later change would not reach
    // the game.
    bool screen_reader = false;

    // Removing the file makes each test begin from the default settings, whatever the one before
    // it saved. The sink holds this fixture's address, so TearDown has to take it out again.
    void SetUp() override {
        fs::remove(settings::path());
        sound::set_sound_sink([this](sound::Earcon e) { played.push_back(e); });
    }
    // The window closes first, while the hooks it may call still exist. The voice seam and the
    // sound sink both point into this fixture, and the sound switch is shared by the whole
    // process, so each is put back for the next test. MNT_DETACH takes the read-only mount away
    // even if something still has the folder open.
    void TearDown() override {
        close();
        if (!mounted.empty()) ::umount2(mounted.c_str(), MNT_DETACH);
        set_voice_seam(std::nullopt);
        sound::set_sound_sink({});
        sound::set_enabled(true);
    }
    // A new run of the game: the settings read afresh from the file.
    void start() {
        // The seam goes in before the window opens, so that the voice set at startup is recorded
        // too. It offers two made-up voices, alpha and beta, which keeps the Voice row independent
        // of the voices installed on the machine.
        set_voice_seam(VoiceSeam{
            [this](const VoiceParams& v) { voices_set.push_back(v); }, {"alpha", "beta"}, screen_reader});
        settings::reload();
        open();
    }
    // "Options." from the main menu, by the keys.
    void open_options() {
        ASSERT_TRUE(showing("Main Menu."));
        // The limit of 8 presses ends the loop if the row is missing; Enter then opens something
        // else and the assertion below reports it.
        for (int i = 0; i < 8 && win->items->GetTextValue(current_row(), 0) != "Options."; ++i)
            gt::press(WXK_DOWN);
        gt::press(WXK_RETURN);
        ASSERT_TRUE(showing("Options.")) << "Enter on Options. did not open the list";
        // Drops what was said on the way in, so that a test sees only the speech its own keys
        // cause.
        speech.clear();
    }
    void leave_options() {
        gt::press(WXK_ESCAPE);
        ASSERT_TRUE(showing("Main Menu.")) << "Escape did not go back to the main menu";
    }
    // Hides the base class's version to clear the speech of the rows passed on the way; the next
    // key is then the only source of lines.
    void down_to(int row) {
        gt::GameWindow::down_to(row);
        speech.clear();
    }
    // Parses the file anew at each call and throws if it is missing or not valid JSON, so call it
    // after the settings have been saved.
    json file() const { return json::parse(gt::read_file(settings::path())); }
};

TEST_F(Options, TheListSaysEachSettingAndLeftAndRightChangeIt) {
    start();
    EXPECT_EQ(rows().at(5), "Options.") << "after Load Game. and Statistics., before Exit.";
    EXPECT_EQ(rows().at(6), "Exit.");
    open_options();
    EXPECT_EQ(gt::accessible_name(win->items), "Options.");
    EXPECT_EQ(rows(), kDefaultRows);
    EXPECT_EQ(current_row(), 0);

    struct Step {
        int row, key;
        const char* heard;
    };
    // The steps build on each other, so their order matters: Verbosity goes right to Detailed,
    // stays there on a second Right, then comes back through Normal to Brief. At an end of the
    // range the value holds but is spoken again, as with Volume at 100. The numbers move by 10.
    const Step steps[] = {
        {0, WXK_RIGHT, "Verbosity: Detailed."},   {0, WXK_RIGHT, "Verbosity: Detailed."},
        {0, WXK_LEFT, "Verbosity: Normal."},      {0, WXK_LEFT, "Verbosity: Brief."},
        {1, WXK_RIGHT, "Speech: Screen reader."}, {1, WXK_LEFT, "Speech: Game voice."},
        {2, WXK_RIGHT, "Speech rate: 10."},       {3, WXK_LEFT, "Pitch: -10."},
        {4, WXK_RIGHT, "Volume: 100."},           {4, WXK_LEFT, "Volume: 90."},
        {5, WXK_RIGHT, "Voice: alpha."},          {6, WXK_LEFT, "Sounds: Off."},
        {7, WXK_LEFT, "Sound volume: 90."},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.heard);
        down_to(s.row);
        const wxString before = gt::row_accessible_name(win->items, s.row);  // read on arrival, as Orca does
        EXPECT_FALSE(before.empty());
        gt::press(s.key);
        // Comparing the whole list also proves that the change is spoken once and that nothing
        // else is said with it.
        EXPECT_EQ(speech.lines, Lines{s.heard});
        // The name was already fetched before the key, so a row that kept its first answer would
        // still give the old value here.
        EXPECT_EQ(gt::row_accessible_name(win->items, s.row), s.heard) << "read with its old value";
        EXPECT_EQ(rows().at(static_cast<std::size_t>(s.row)), s.heard);
        EXPECT_EQ(current_row(), s.row) << "Left or Right moved the cursor";
    }
    // Each change took effect at once.
    ASSERT_FALSE(voices_set.empty());
    // Several steps change the voice, so only the last call carries them all: rate 10, pitch -10,
    // volume 90, voice alpha.
    EXPECT_EQ(voices_set.back(), (VoiceParams{10, -10, 90, "alpha"}));
    EXPECT_FALSE(sound::enabled());
    EXPECT_EQ(sound::volume(), 90);

    speech.clear();
    leave_options();
    // Leaving is silent when the settings could be saved.
    EXPECT_TRUE(speech.lines.empty()) << speech.last();
    const json kept = file();
    EXPECT_EQ(kept["verbosity"], "brief");
    EXPECT_EQ(kept["speech_rate"], 10);
    EXPECT_EQ(kept["speech_pitch"], -10);
    EXPECT_EQ(kept["speech_volume"], 90);
    EXPECT_EQ(kept["voice"], "alpha");
    EXPECT_EQ(kept["sounds"], false);
    EXPECT_EQ(kept["sound_volume"], 90);
    EXPECT_EQ(kept["speech"], "game_voice") << "the player's pick is kept, even the default one";

    // The next run starts with them.
    close();
    voices_set.clear();
    // The switch is still off from the steps above. Turning it on here means that sounds found off
    // after start() can only come from the file.
    sound::set_enabled(true);
    start();
    EXPECT_FALSE(sound::enabled());
    ASSERT_FALSE(voices_set.empty());
    // The list was cleared before the restart, so this voice was set by starting up alone, with no
    // key pressed.
    EXPECT_EQ(voices_set.back(), (VoiceParams{10, -10, 90, "alpha"}));
    open_options();
    EXPECT_EQ(rows(), (Lines{"Verbosity: Brief.", "Speech: Game voice.", "Speech rate: 10.", "Pitch: -10.",
                             "Volume: 90.", "Voice: alpha.", "Sounds: Off.", "Sound volume: 90.",
                             "Colours: Light.", "Language: System."}));
}

TEST_F(Options, EnterOnSoundsListsEverySoundAndPlaysIt) {
    start();
    open_options();
    down_to(6);
    gt::press(WXK_RETURN);
    ASSERT_TRUE(showing("Sounds.")) << "Enter on Sounds did not open its list";
    EXPECT_EQ(gt::accessible_name(win->items), "Sounds.");
    EXPECT_EQ(rows(), (Lines{"Clue cell.", "Blank cell.", "Edge of the board.", "Rule warning.",
                             "Run complete.", "Board solved.", "Hint."}));
    // Enter plays Clue cell, two Downs pass Blank cell, and Enter plays Edge of the board. Just
    // two sounds are recorded, so moving through the list plays nothing.
    gt::press(WXK_RETURN);
    gt::press(WXK_DOWN);
    gt::press(WXK_DOWN);
    gt::press(WXK_RETURN);
    EXPECT_EQ(played, (std::vector<sound::Earcon>{sound::Earcon::clue, sound::Earcon::edge}));
    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing("Options.")) << "Escape did not go back to Options";
    EXPECT_EQ(current_row(), 6) << "back on the Sounds row";
    // Enter on any other row opens nothing.
    down_to(0);
    gt::press(WXK_RETURN);
    // There is no event to wait for when nothing should happen, so the window gets some time in
    // which a wrongly opened screen would show.
    gt::pump(100);
    EXPECT_EQ(win->items->GetName(), "Options.");
    leave_options();
}

TEST_F(Options, F1ListsTheKeysOfTheScreen) {
    start();
    open_options();
    gt::Dialogs dialogs;
    Lines seen;
    // Queued before F1 is pressed, since it acts on the dialog that key opens. It copies the rows
    // while the dialog exists and then closes it with Escape.
    dialogs.then([&](wxDialog* d) {
        for (wxWindow* child : d->GetChildren())
            if (auto* list = dynamic_cast<wxDataViewListCtrl*>(child)) seen = gt::rows_of(list);
        gt::Dialogs::keys({WXK_ESCAPE})(d);
    });
    gt::press(WXK_F1);
    // Waits until the handler has run: seen is filled only there, and the handler refers to locals
    // of this test.
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; }));
    EXPECT_EQ(seen, options_key_rows());
    ASSERT_TRUE(showing("Options.")) << "the focus did not come back to the list";
    EXPECT_EQ(rows(), kDefaultRows) << "a key reached the list";
}

// A file the reader cannot take whole costs only what it cannot read: every
// other setting is heard as it was, and the file is kept aside.
TEST_F(Options, ABrokenFileKeepsWhatCanBeReadAndIsKeptAside) {
    struct Case {
        const char* name;
        std::string text;
        Lines rows;
    };
    // The text breaks off inside the value of sounds, so that setting falls back to On, while the
    // verbosity before it is kept.
    Lines cut = kDefaultRows;
    cut[0] = "Verbosity: Brief.";
    Lines latin1 = cut;
    for (std::string& row : latin1) {
        if (row.starts_with("Speech rate:")) row = "Speech rate: 40.";
        if (row.starts_with("Voice:")) row = "Voice: H\u00e9l\u00e8ne.";
    }
    // The Latin-1 case has to stay last, because the checks after the loop read the file it leaves
    // behind. Its zoom key is not one of the rows, and its two accented letters are single bytes
    // that are not valid UTF-8.
    const Case cases[] = {
        {"cut short", "{\"verbosity\": \"brief\", \"sounds\": fa", cut},
        // As an editor that is not UTF-8 saves it.
        {"a Latin-1 byte",
         "{\"verbosity\":\"brief\",\"lessons_done\":[\"01-board\"],\"speech_rate\":40,"
         "\"voice\":\"H\xe9l\xe8ne\",\"zoom\":2}",
         latin1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the copy put aside by the first case could pass for the second one's.
        fs::remove(settings::path() + ".bad");
        gt::write_file(settings::path(), c.text);
        start();
        open_options();
        EXPECT_EQ(rows(), c.rows);
        leave_options();
        EXPECT_EQ(file()["verbosity"], "brief");
        // The copy must hold the bytes just as they were, including those that could not be read.
        EXPECT_EQ(gt::read_file(settings::path() + ".bad"), c.text);
        close();
    }
    const json kept = file();
    EXPECT_EQ(kept["speech_rate"], 40);
    // The name was read from Latin-1 bytes and is written back as UTF-8, which lets the file be
    // parsed as JSON again.
    EXPECT_EQ(kept["voice"], "H\u00e9l\u00e8ne");
    EXPECT_EQ(kept["zoom"], 2);
    EXPECT_EQ(kept["lessons_done"], json::parse(R"(["01-board"])"));
}

TEST_F(Options, AHalfWrongFileKeepsWhatItCanReadAndWhatItDoesNotKnow) {
    // Valid JSON with one setting of the wrong type: "loud" is not a number, so the sound volume
    // falls back to 100. lessons_done has no row on this screen and must come through unchanged.
    gt::write_file(
        settings::path(),
        R"({"verbosity": "detailed", "sound_volume": "loud", "speech_rate": 35, "lessons_done": [1]})");
    start();
    open_options();
    Lines expected = kDefaultRows;
    expected[0] = "Verbosity: Detailed.";
    expected[2] = "Speech rate: 35.";
    EXPECT_EQ(rows(), expected);
    down_to(2);
    gt::press(WXK_RIGHT);
    // The step of 10 is added to the value as it stands, 35, and is not rounded to a multiple of
    // 10.
    EXPECT_EQ(speech.lines, Lines{"Speech rate: 45."});
    leave_options();
    const json kept = file();
    EXPECT_EQ(kept["lessons_done"], json::parse("[1]"));
    EXPECT_EQ(kept["speech_rate"], 45);
    // Saving replaces the unreadable "loud" with the value in use.
    EXPECT_EQ(kept["sound_volume"], 100);
}

TEST_F(Options, AFolderThatCannotBeWrittenKeepsTheSettingsForTheRunAndSaysSoOnce) {
    const std::string folder = fs::path(settings::path()).parent_path().string();
    // The folder must exist before it can be mounted over.
    fs::create_directories(folder);
    std::string why;
    ASSERT_TRUE(gt::mount_read_only(folder, why)) << why;
    // Noted only once the mount has worked, so TearDown does not unmount a folder that was never
    // mounted.
    mounted = folder;
    start();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
        open_options();
        // The list opens on Verbosity, so Right goes from Normal to Detailed on the first visit
        // and stays at that end on the second.
        gt::press(WXK_RIGHT);
        // Clears what the Right key said, leaving only what is spoken on the way out.
        speech.clear();
        leave_options();
        EXPECT_EQ(speech.lines, visit == 0 ? Lines{"Settings can not be saved."} : Lines{});
    }
    EXPECT_FALSE(fs::exists(settings::path()));
    // Right twice from Normal ends on Detailed, and this run keeps it.
    EXPECT_EQ(settings::current().verbosity, settings::Verbosity::detailed);
}

TEST_F(Options, WithAScreenReaderTheVoiceRowsAreSetThere) {
    screen_reader = true;
    start();
    open_options();
    const Lines expected = {"Verbosity: Normal.",
                            "Speech: Game voice.",
                            "Speech rate: Set in your screen reader.",
                            "Pitch: Set in your screen reader.",
                            "Volume: Set in your screen reader.",
                            "Voice: Set in your screen reader.",
                            "Sounds: On.",
                            "Sound volume: 100.",
                            "Colours: Light.",
                            "Language: System."};
    EXPECT_EQ(rows(), expected);
    // Neither key may change rows 2 to 5; each press just speaks the row again, telling the player
    // where the setting is made.
    for (int row = 2; row <= 5; ++row)
        for (int key : {WXK_RIGHT, WXK_LEFT}) {
            down_to(row);
            gt::press(key);
            EXPECT_EQ(speech.lines, Lines{expected[static_cast<std::size_t>(row)]});
        }
    EXPECT_EQ(rows(), expected);
    // The list is not cleared anywhere in this test, so this covers startup as well as the key
    // presses.
    EXPECT_TRUE(voices_set.empty()) << "the game set a voice the screen reader owns";
}

}  // namespace
