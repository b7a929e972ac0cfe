// SPDX-License-Identifier: GPL-3.0-or-later
// The game heard in another language, in real windows with real keys: a
// walk through a pseudo-language that wraps every catalog text in ⟦ ⟧, where
// any word outside the brackets never went through the catalog; and a game
// in Spanish.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/stockitem.h>

#include <cctype>
#include <cstdlib>
#include <set>

#include "entry_fixture.hpp"
#include "game_window.hpp"
#include "gui_test.hpp"
#include "lang/lang.hpp"
#include "lang/tr.hpp"
#include "new_game_steps.hpp"
#include "stats/play_clock.hpp"
#include "test_paths.hpp"

namespace {

using Lines = std::vector<std::string>;

// What is left of a text once every catalog text in it is taken out: marks
// nest, since a filled pattern holds other texts, so the innermost go first.
// Digits, positions and the board sizes ("5x5") are the same in every language.
std::string unmarked(std::string s) {
    const std::string open = "\u27e6", close = "\u27e7";
    for (;;) {
        // The first closing mark and the nearest opening mark before it are an innermost pair. In
        // ⟦Must be 9: ⟦across 10 in 2⟧ is 1 and 9.⟧ the inner run goes in the first round and the
        // rest in the second.
        const std::size_t end = s.find(close);
        // A mark without its partner ends the loop and stays in the text. Its bytes are 0x80 or
        // above, so they count as letters below and the text is reported.
        if (end == std::string::npos) break;
        const std::size_t begin = s.rfind(open, end);
        if (begin == std::string::npos) break;
        // A space goes in, not nothing, so the pieces on either side do not join: a digit, a
        // taken-out text and "x5" must not turn into a board size.
        s.replace(begin, end + close.size() - begin, " ");
    }
    std::string letters;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const bool size_x = c == 'x' && i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
                            i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]));
        // Bytes of 0x80 and above count as letters, so an accented word outside the marks is
        // caught too. Spaces, digits and punctuation are dropped, which is why "⟦Check⟧: 2
        // mistakes" leaves just "mistakes".
        if ((std::isalpha(c) || c >= 0x80) && !size_x) letters += s[i];
    }
    return letters;
}

// The walk below relies on an empty result, so the last two cases matter as much as the first
// three: they show that plain English is not swallowed.
TEST(Unmarked, FindsTheWordsOutsideTheMarks) {
    EXPECT_EQ(unmarked("\u27e6Must be 9: \u27e6across 10 in 2\u27e7 is 1 and 9.\u27e7"), "");
    EXPECT_EQ(unmarked("3 5, \u27e6entry square: 0\u27e7"), "");
    EXPECT_EQ(unmarked("\u27e610x10, Medium.\u27e7 5x5"), "");
    EXPECT_EQ(unmarked("\u27e6Check\u27e7: 2 mistakes"), "mistakes");
    EXPECT_EQ(unmarked("Already in the across run."),
              "Alreadyinthe"
              "acrossrun");
}

// Everything the walk met that the catalog did not give.
struct Walk : testing::Test, gt::GameWindow {
    gt::SpeechLog speech;
    gt::Dialogs dialogs;
    std::set<std::string> missed;
    // Counts clean texts as well as missed ones. The walk ends by asking for more than 150, since
    // an empty missed set proves nothing if little was heard.
    std::size_t checked = 0;

    // The folder is put in the environment before lang::start, and the window is opened after it,
    // so the texts made while opening already come from the pseudo-language.
    void SetUp() override {
        ::setenv("NUMORA_LOCALEDIR", test_paths::pseudo_locale_dir, 1);
        ASSERT_EQ(lang::start("qps"), "qps") << "the pseudo-language's catalog did not load";
        open();
    }
    void TearDown() override { close(); }
    void check(const std::string& where, const std::string& text) {
        ++checked;
        if (!unmarked(text).empty()) missed.insert(where + ": " + text);
    }
    void check_heard(const std::string& where) {
        for (const std::string& line : speech.lines) check(where, line);
        speech.clear();
    }
    void check_rows(const std::string& where, wxDataViewListCtrl* list) {
        check(where + " (list name)", list->GetName().utf8_string());
        for (const std::string& row : gt::rows_of(list)) check(where, row);
    }
    // Every list and button of a dialog, then the keys that close it.
    gt::Dialogs::Action read_then(const std::string& where, std::vector<int> keys) {
        // The action runs after read_then has returned, so where and keys are captured by value.
        // The keys go last because they close the dialog, and they are passed on even when d is
        // null.
        return [this, where, keys](wxDialog* d) {
            if (d) {
                check(where + " (title)", d->GetTitle().utf8_string());
                for (wxWindow* child : d->GetChildren()) {
                    if (auto* list = dynamic_cast<wxDataViewListCtrl*>(child)) check_rows(where, list);
                    // OK and Cancel are the toolkit's own, from its own catalog.
                    if (auto* button = dynamic_cast<wxButton*>(child);
                        button && !wxIsStockID(button->GetId()))
                        check(where, button->GetLabel().utf8_string());
                }
            }
            gt::Dialogs::keys(keys)(d);
        };
    }
    void down_to(const std::string& row_text) {
        // At most 12 presses, so a row that is missing fails the check after the loop and does not
        // hang the walk.
        for (int i = 0; i < 12 && current_text() != row_text; ++i) gt::press(WXK_DOWN);
        ASSERT_EQ(current_text(), row_text);
    }
};

// One long walk in a single window: a failed ASSERT ends it, since later stages need the screen
// the earlier ones left, while untranslated texts are collected and reported together at the end.
TEST_F(Walk, MenuBoardLessonOptionsAndStatisticsSayNothingTheCatalogDidNotGive) {
    ASSERT_TRUE(showing(wxString::FromUTF8(tr("Main Menu."))));
    check_rows("main menu", win->items);
    check_heard("main menu");
    // The answer is queued before the key that opens the dialog; pending() back at 0 shows that it
    // was used.
    dialogs.then(read_then("main menu F1", {WXK_ESCAPE}));
    gt::press(WXK_F1);
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; })) << "F1 on the main menu";
    check_heard("main menu F1");

    // A new game, its size dialog read on the way.
    dialogs.then(read_then("size dialog", {WXK_TAB, WXK_SPACE}));
    gt::press(WXK_RETURN);
    ASSERT_TRUE(on_board(10000)) << "the new board";
    check_heard("new game");

    struct Key {
        int code, mods;
    };
    // The order counts: the keys act on one board, as the earlier ones left it. Some are pressed
    // twice or more in a row because the reply may change, as with H, whose second press gives the
    // reason.
    const Key keys[] = {
        {WXK_RIGHT, 0},
        {WXK_DOWN, 0},
        {'G', wxMOD_ALT},
        {'5', 0},
        {'A', 0},
        {'D', 0},
        {'C', 0},
        {'N', 0},
        {'P', 0},
        {'T', 0},
        {'K', 0},
        {WXK_BACK, 0},
        {WXK_BACK, 0},
        {'2', wxMOD_CONTROL},
        {'M', 0},
        {'M', wxMOD_CONTROL},
        {'H', 0},
        {'H', 0},
        {'H', wxMOD_SHIFT},
        {'Z', wxMOD_CONTROL},
        {'Y', wxMOD_CONTROL},
        {'Y', wxMOD_CONTROL},
        {'F', wxMOD_ALT},
        {'V', 0},
        {'V', 0},
        {'V', 0},
        {'=', wxMOD_CONTROL},
        {'-', wxMOD_CONTROL},
        {'0', wxMOD_CONTROL},
        {WXK_UP, 0},
        {WXK_LEFT, 0},
        {WXK_LEFT, 0},
        {WXK_LEFT, 0},
        {WXK_UP, 0},
        {WXK_UP, 0},
    };
    for (const Key& k : keys) {
        gt::press(k.code, k.mods);
        // Read after each key, so a missed text names the key that brought it: Ctrl+M is "board
        // key 77+mod".
        check_heard("board key " + std::to_string(k.code) + (k.mods ? "+mod" : ""));
    }
    // Enter: the number prompt.
    dialogs.then(read_then("number prompt", {WXK_ESCAPE}));
    gt::press('G', wxMOD_ALT);
    gt::press(WXK_RETURN);
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; })) << "the number prompt";
    check_heard("number prompt");
    dialogs.then(read_then("board F1", {WXK_ESCAPE}));
    gt::press(WXK_F1);
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; })) << "F1 on the board";
    check_heard("board F1");
    // Ctrl+S: the file dialog is the toolkit's; its title is the game's.
    dialogs.then(read_then("save dialog", {WXK_ESCAPE}));
    gt::press('S', wxMOD_CONTROL);
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; })) << "the save dialog";
    // The loop covers the dialogs of the whole walk so far, not the save dialog alone, and it adds
    // the message, which read_then does not look at.
    for (const gt::ShownDialog& d : dialogs.shown)
        check("dialog " + d.kind.utf8_string(), d.title.utf8_string() + " " + d.message.utf8_string());
    check_heard("save");

    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing(wxString::FromUTF8(tr("Main Menu.")))) << "Escape from the board";
    check_rows("main menu with a kept game", win->items);
    check_heard("back on the main menu");

    // The first lesson: its list, two steps done, a wrong key, F1, Escape.
    down_to(tr("Learn to Play."));
    gt::press(WXK_RETURN);
    ASSERT_TRUE(showing(wxString::FromUTF8(tr("Lessons."))));
    check_rows("Lessons", win->items);
    check_heard("Lessons");
    gt::press(WXK_RETURN);
    ASSERT_TRUE(on_board()) << "the first lesson's board";
    gt::pump(200);
    for (int key : {int(WXK_RIGHT), int('X'), int(WXK_DOWN), int('A'), int(WXK_LEFT)}) {
        gt::press(key);
        EXPECT_FALSE(speech.lines.empty()) << "the lesson said nothing to key " << key;
        check_heard("lesson key " + std::to_string(key));
    }
    dialogs.then(read_then("lesson F1", {WXK_ESCAPE}));
    gt::press(WXK_F1);
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0; })) << "F1 in a lesson";
    check_heard("lesson F1");
    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing(wxString::FromUTF8(tr("Lessons.")))) << "Escape from the lesson";
    check_heard("leaving the lesson");
    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing(wxString::FromUTF8(tr("Main Menu.")))) << "Escape from the Lessons list";
    check_heard("leaving the Lessons list");

    down_to(tr("Options."));
    gt::press(WXK_RETURN);
    ASSERT_TRUE(showing(wxString::FromUTF8(tr("Options."))));
    check_rows("Options", win->items);
    // What is said while the rows are walked is left in the log and checked in one go after the
    // loop.
    for (int r = 0; r < win->items->GetItemCount(); ++r) {
        gt::press(WXK_RIGHT);
        gt::press(WXK_LEFT);
        gt::press(WXK_DOWN);
    }
    check_heard("Options keys");
    check_rows("Options after changes", win->items);
    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing(wxString::FromUTF8(tr("Main Menu."))));
    check_heard("leaving Options");

    down_to(tr("Statistics."));
    gt::press(WXK_RETURN);
    ASSERT_TRUE(gt::wait_until([&] { return win->items && win->items->GetName() != tr("Main Menu."); }));
    check_rows("Statistics", win->items);
    check_heard("Statistics");
    gt::press(WXK_ESCAPE);
    ASSERT_TRUE(showing(wxString::FromUTF8(tr("Main Menu."))));

    EXPECT_GT(checked, 150u) << "the walk heard too little to tell";
    // The list is built by a lambda called on the spot; the streamed part is evaluated when the
    // check fails.
    EXPECT_TRUE(missed.empty()) << [&] {
        std::string all;
        for (const std::string& m : missed) all += "\n  " + m;
        return "texts that did not come from the catalog:" + all;
    }();
}

}  // namespace

namespace {

struct Spanish : entry_test::BoardScreen {
    // The walk sets NUMORA_LOCALEDIR for the whole process, so it is taken out before Spanish is
    // loaded; the window is opened later, by the test itself.
    void SetUp() override {
        ::unsetenv("NUMORA_LOCALEDIR");
        ASSERT_EQ(lang::start("es"), "es") << "the Spanish catalog did not load";
    }
};

TEST_F(Spanish, AGameHeardInSpanishFromTheFirstMoveToTheCompletionBox) {
    const auto real_clock = stats::clock_now;
    // The clock stands still, so the solve lasts 0 seconds however long the test takes, as the
    // last spoken line expects.
    stats::clock_now = [] { return stats::Clock::time_point{}; };
    open(entry_test::five_by_five());
    win->game->kak->board = std::make_shared<numora::Board>(*win->game->board);
    // Positions count from 0 and are spoken from 1: Right goes from {1, 1} to {2, 1}, heard as "3
    // 2".
    go(1, 1);
    struct Step {
        int key, mods;
        Lines heard;
    };
    // The steps build on one another: 9 is wrong at 3 2, so K names that square, Backspace clears
    // it, and H moves to 2 3, where the 4 it asks for is the one filled in below.
    const Step steps[] = {
        {WXK_RIGHT, 0, {"3 2, casilla blanca: 0"}},
        {'A', 0, {"Bloque horizontal de 13 en 2 casillas: vacía, vacía. Falta sumar 13 en 2 casillas."}},
        {'D', 0, {"Bloque vertical de 16 en 3 casillas: vacía, vacía, vacía. Falta sumar 16 en 3 casillas."}},
        {'C',
         0,
         {"Bloque horizontal de 13 en 2 casillas: 4 9, o 5 8, o 6 7. Bloque vertical de 16 en 3 casillas: 8 "
          "combinaciones."}},
        {'9', 0, {"nueve"}},
        {'K', 0, {"1 error: 3 2."}},
        {WXK_BACK, 0, {"borrada."}},
        {'H',
         0,
         // The reason is over 30 words with the runs' Spanish names: the
         // answer first, the reason on H again.
         {"2 3, casilla blanca: 0", "Debe ser 4. H otra vez para el porqué."}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.heard.back());
        press(s.key, s.mods);
        // The whole log is compared, so an extra line fails as well as a missing one.
        EXPECT_EQ(speech.lines, s.heard);
        speech.clear();
    }
    // The rest of the solution, the last digit bringing up the box.
    const std::pair<numora::Pos, char> rest[] = {{{1, 1}, '8'}, {{2, 1}, '5'}, {{1, 2}, '4'},
                                                 {{2, 2}, '2'}, {{3, 2}, '1'}, {{2, 3}, '9'}};
    for (const auto& [at, digit] : rest) {
        go(at[0], at[1]);
        press(digit);
    }
    go(3, 3);
    // Drops what the six digits said, so the log ends up with the last digit and the result alone.
    speech.clear();
    gt::Dialogs dialogs;
    dialogs.then(gt::Dialogs::keys({WXK_RETURN}));
    press('4');
    ASSERT_TRUE(gt::wait_until([&] { return dialogs.pending() == 0 && win->items; })) << "the completion box";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title.utf8_string(), "¡Vaya, increíble!");
    EXPECT_EQ(dialogs.shown[0].message.utf8_string(), "¡Has completado el tablero! ¡Eres un genio!");
    // A solve with a hint and a check sets no best time.
    EXPECT_EQ(speech.lines, (Lines{"cuatro", "Resuelto en 0 segundos con 1 pista y 1 comprobación."}));
    // The clock is shared by the whole program, so later tests need the real one back.
    stats::clock_now = real_clock;
}

}  // namespace
