// SPDX-License-Identifier: GPL-3.0-or-later
// numora runs and numora check: what the game answers a player about a saved
// game, as text, positions counted from 1 column first as the player hears them.
#include <optional>
#include <ostream>
#include <string>

#include "commands.hpp"
#include "numora/runs.hpp"
#include "numora/solver.hpp"

namespace cli {

namespace {

// Answers two questions about one saved game: what surrounds a square, and which squares are
// wrong. Both commands load the game through one_game, which refuses input holding any other
// number of documents. runs then describes the square and formats its two runs with run_text,
// while check counts solutions first to decide what the board is judged against. Neither changes
// the game.
numora::Document one_game(std::string_view file, std::istream& in) {
    std::vector<numora::Document> docs = read_documents(read_input(file, in));
    if (docs.size() != 1) throw UsageError("expected one saved game, found " + std::to_string(docs.size()));
    return std::move(docs[0]);
}

// Lists the run's squares with their contents, then its combinations. An absent run gives "no
// run", and a run without combinations ends in "none".
std::string run_text(const numora::Board& b, const std::optional<numora::RunRef>& r) {
    if (!r) return "no run";
    std::string s = "sum " + std::to_string(r->sum) + " from " + where(r->clue) + ":";
    for (std::size_t i = 0; i < r->cells.size(); ++i) {
        const numora::Number v = numora::number_at(b, r->cells[i]);
        s += (i ? ", " : " ") + where(r->cells[i]) + " is " + (v ? std::to_string(v) : "empty");
    }
    std::string sets;
    for (numora::DigitSet set : numora::run_combinations(b, *r))
        sets += (sets.empty() ? "" : ", ") + digits(set);
    return s + "; combinations: " + (sets.empty() ? "none" : sets);
}

}  // namespace

int runs(const Args& args, std::istream& in, std::ostream& out) {
    if (args.size() != 3) throw UsageError("runs takes a file and a square: FILE X Y");
    const numora::Document doc = one_game(args[0], in);
    const std::int64_t x = parse_int(args[1], "X"), y = parse_int(args[2], "Y");
    const auto side = static_cast<std::int64_t>(doc.board.size());
    // Tested while still 64 bits wide, so the narrowing to int below cannot change a value. The
    // side serves for both directions because the board is square.
    if (x < 1 || y < 1 || x > side || y > side)
        throw UsageError("square " + std::to_string(x) + " " + std::to_string(y) +
                         " is off the board of side " + std::to_string(side));
    // The player's 3 1 becomes [2, 0], column first.
    const numora::Pos p{static_cast<int>(x - 1), static_cast<int>(y - 1)};
    const numora::Cell& cell = doc.board[p[0]][p[1]];
    std::string what = numora::is_blank(cell) ? "blank" : numora::is_clue(cell) ? "clue " : "";
    // Only an empty number cell has the text "0"; a clue of two zeros reads "[0, 0]" and is shown
    // as it is.
    if (!numora::is_blank(cell)) what += numora::cell_text(cell) == "0" ? "empty" : numora::cell_text(cell);
    out << "square " << where(p) << ": " << what << '\n';
    out << "across: " << run_text(doc.board, numora::run_at(doc.board, p, numora::Dir::across)) << '\n';
    out << "down: " << run_text(doc.board, numora::run_at(doc.board, p, numora::Dir::down)) << '\n';
    if (numora::is_number(cell))
        out << "candidates: " << digits(numora::allowed_candidates(doc.board, p)) << '\n';
    return 0;
}

// A square is compared with the solution only when there is exactly one, which a count up to 2
// settles. Otherwise check_board gets a null pointer, and the first line printed tells which way
// the board was judged.
int check(const Args& args, std::istream& in, std::ostream& out) {
    if (args.size() != 1) throw UsageError("check takes one file");
    const numora::Document doc = one_game(args[0], in);
    const numora::SolveResult r = numora::count_solutions(doc.board, 2, numora::game_node_limit);
    const bool one = r.decided && r.count == 1;
    const numora::Check c = numora::check_board(doc.board, one ? &r.solution : nullptr);
    out << (c.by_solution ? "by solution" : "by rules") << '\n';
    std::string wrong;
    for (const numora::Pos& p : c.wrong) wrong += (wrong.empty() ? "" : ", ") + where(p);
    out << "wrong: " << (wrong.empty() ? "none" : wrong) << '\n';
    out << "empty: " << c.empty << '\n';
    return 0;
}

}  // namespace cli
