// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes through what "Load Game." does with a file's
// text before the window is touched, plus the promises the board screen and
// a later save rely on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numora/document.hpp"
#include "savefile/savefile.hpp"

namespace {

[[noreturn]] void broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// Whatever the reader accepts, the writer writes so that it reads back the same.
void check_document(std::string_view text) {
    numora::Document doc;
    try {
        doc = numora::parse_document(text);
    } catch (const numora::DocumentError&) {
        return;
    }
    const std::string line = numora::to_json_text(doc);
    const numora::Document again = numora::parse_document(line);
    if (again.board != doc.board || again.difficulty != doc.difficulty || again.size != doc.size)
        broken("a document reads back as it was written");
    if (numora::to_json_text(again) != line) broken("writing is stable");
}

void check_game(std::string_view text) {
    const savefile::Game g = savefile::read_game(text);
    if (g.fault != savefile::Fault::none) {
        if (g.board || g.kak) broken("a refused file hands over nothing");
        return;
    }
    if (!g.board || !g.kak || g.kak->board != g.board) broken("the puzzle object holds the window's board");
    const numora::Board& b = *g.board;
    if (b.empty() || !numora::is_square(b)) broken("a loaded board is a non-empty square");
    if (g.size.empty() || g.size[0] != static_cast<numora::Number>(b.size())) broken("size[0] is the side");
    for (const numora::Pos& p : g.kak->entry_squares)
        if (p[0] < 0 || p[1] < 0 || static_cast<std::size_t>(p[0]) >= b.size() ||
            static_cast<std::size_t>(p[1]) >= b.size() || !numora::is_number(b[p[0]][p[1]]))
            broken("entry squares are number cells of the board");
    // What the board screen and the completion check do with a loaded game.
    for (const numora::Column& col : b)
        for (const numora::Cell& c : col) (void)numora::cell_text(c);
    (void)g.kak->solved();

    const savefile::Game again = savefile::read_game(numora::to_json_text({b, g.difficulty, g.size, g.candidates}));
    if (again.fault != savefile::Fault::none || *again.board != b || again.difficulty != g.difficulty ||
        again.size != g.size)
        broken("a loaded game saves and loads back unchanged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_document(text);
    check_game(text);
    return 0;
}
