// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged catalog never stops the game: the real game started with half a
// catalog, heard through a private speech server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_process.hpp"
#include "private_speechd.hpp"
#include "test_paths.hpp"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DamagedCatalog, IsPassedOverAndTheGameSaysItSpeaksEnglish) {
    gt::PrivateSpeechd speechd;
    ASSERT_TRUE(speechd.start()) << "the private speech server did not start";
    const std::string whole = slurp(fs::path(test_paths::locale_dir) / "es" / "LC_MESSAGES" / "numora.mo");
    ASSERT_FALSE(whole.empty());
    const fs::path cut = fs::temp_directory_path() / ("numora-cut-catalogs-" + std::to_string(::getpid()));
    struct Case {
        const char* language;
        const char* title;              // the window's, in the language the game chose
        std::vector<std::string> said;  // at the start, before any key
    };
    const Case cases[] = {
        // No other catalog of it anywhere: English, said once.
        {"it", "Numora. By Orvane.", {"The game's translation could not be read, so it speaks English."}},
        // The whole catalog of the build folder, looked in next, is the one used.
        {"es", "Numora. De Orvane.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const fs::path mo = cut / c.language / "LC_MESSAGES" / "numora.mo";
        fs::create_directories(mo.parent_path());
        std::ofstream(mo, std::ios::binary) << whole.substr(0, whole.size() / 2);
        const fs::path config = cut / "config";
        fs::create_directories(config / "numora");
        std::ofstream(config / "numora" / "settings.json") << R"({"language": ")" << c.language << R"("})";
        const std::size_t heard_before = speechd.spoken().size();
        gt::Games games;
        const pid_t game = gt::start_game({{"SPEECHD_ADDRESS", speechd.address()},
                                           {"NUMORA_LOCALEDIR", cut.string()},
                                           {"XDG_CONFIG_HOME", config.string()}});
        games.pids.push_back(game);
        const std::string window = std::string("xdotool search --name '^") + c.title + "$' >/dev/null 2>&1";
        ASSERT_TRUE(gt::wait_for([&] { return gt::run(window); }, 15))
            << "no window \"" << c.title << "\" within 15 s; the game "
            << (gt::ended(game) >= 0 ? "ended" : "runs");
        std::vector<std::string> heard;
        gt::wait_for(
            [&] {
                heard = speechd.spoken();
                return heard.size() >=
                       heard_before + c.said.size() + 1;  // one line more than expected: none comes
            },
            2);
        EXPECT_EQ(std::vector<std::string>(heard.begin() + static_cast<long>(heard_before), heard.end()),
                  c.said);
    }
    fs::remove_all(cut);
}

}  // namespace
