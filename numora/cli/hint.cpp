// SPDX-License-Identifier: GPL-3.0-or-later
// numora hint: the next step for a saved game, as the game's H finds it; and
// bench --hints: whole puzzles played by H alone.
#include <algorithm>
#include <array>
#include <fstream>
#include <ostream>
#include <string>

#include "commands.hpp"
#include "numora/deduce.hpp"
#include "numora/hint_play.hpp"
#include "numora/runs.hpp"
#include "numora/solver.hpp"
#include "timing.hpp"

namespace cli {

namespace {

// Prints the next step for one saved game, and measures whole puzzles played by such steps. hint
// first looks for a wrong square, then for marks that leave out the answer, and only then asks
// next_step and hands the result to print_step, which writes one "key: value" line for each part
// of the reason that the technique filled in. bench_hints plays the given puzzles and then
// generated ones, gathers the results in a Tally for each group and prints each as a table row.
void print_step(const numora::Step& s, std::ostream& out) {
    out << "square: " << where(s.at) << '\n';
    out << "technique: " << numora::name_of(s.technique) << '\n';
    out << "level: " << numora::name_of(s.level) << '\n';
    if (s.placed) out << "places: " << s.placed << '\n';
    out << "rules out: " << digits(s.removed) << '\n';
    out << "leaves: " << digits(s.left) << '\n';
    for (const numora::RunPart& p : s.runs) {
        out << "run: " << (p.run.across ? "across " : "down ") << p.run.sum << " in " << p.run.length
            << " from " << where(p.run.clue) << "; placed " << digits(p.used);
        if (!p.combos.empty()) {
            // As they are read out: the smallest digit in which two differ decides.
            std::vector<numora::DigitSet> sets = p.combos;
            // diff & -diff keeps the lowest bit in which the sets differ, and the set that has it
            // goes first. For 1 4 (binary 1001) and 2 3 (0110) that is bit 0, so 1 4 leads
            // although its value is larger. Equal sets give false, as std::sort requires.
            std::sort(sets.begin(), sets.end(), [](numora::DigitSet a, numora::DigitSet b) {
                const unsigned diff = a ^ b;
                return diff && (a & diff & -diff);
            });
            out << "; combinations ";
            for (std::size_t i = 0; i < sets.size(); ++i) out << (i ? ", " : "") << digits(sets[i]);
        }
        out << '\n';
    }
    if (s.digits) out << "digits: " << digits(s.digits) << '\n';
    if (!s.squares.empty()) {
        out << "squares: ";
        for (std::size_t i = 0; i < s.squares.size(); ++i) out << (i ? ", " : "") << where(s.squares[i]);
        out << '\n';
    }
    if (s.rest_length) out << "rest: " << s.rest_sum << " in " << s.rest_length << '\n';
    // Chosen by technique, not by rest_length, because pair_sum fills in the rest as well but has
    // no others_low and others_high.
    if (s.technique == numora::Technique::remaining_sum)
        out << "others: " << s.others_low << " to " << s.others_high << '\n';
    if (s.technique == numora::Technique::area_sum) {
        // A block of rows is summed by its across runs and crossed by down runs; for a block of
        // columns the two words swap.
        const char* own = s.area_rows ? "across" : "down";
        const char* cross = s.area_rows ? "down" : "across";
        // The step counts lines from 0 and the player from 1, so area_first 0 and area_last 2 read
        // "1 to 3".
        out << "area: " << (s.area_rows ? "rows " : "columns ") << s.area_first + 1 << " to "
            << s.area_last + 1 << "; squares " << (s.area_outside ? "outside" : "inside") << "; " << own
            << " runs " << s.area_total << "; " << cross << " runs "
            << (s.area_outside ? "through " : "inside ") << s.area_cross << "; placed " << s.area_placed
            << '\n';
    }
    // A link that only narrows its square shows its digits joined by "/".
    const auto sets = [&](const char* key, const std::vector<numora::DigitSet>& v) {
        if (v.empty()) return;
        out << key << ": ";
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string d = digits(v[i]);
            // Spaces separate one square's entry from the next on this line, so the digits within
            // an entry need another separator.
            std::replace(d.begin(), d.end(), ' ', '/');
            out << (i ? " " : "") << d;
        }
        out << '\n';
    };
    sets("forces", s.values);
    sets("takes", s.takes);
}

}  // namespace

// The order of the answers matters: a step is worked out from the placed digits and the marks, so
// a fault in either is reported in its place. Each of these answers, "no step" included, returns
// 0; only bad arguments or input leave by an exception.
int hint(const Args& args, std::istream& in, std::ostream& out) {
    if (args.size() != 1) throw UsageError("hint takes one file");
    std::vector<numora::Document> docs = read_documents(read_input(args[0], in));
    if (docs.size() != 1) throw UsageError("expected one saved game, found " + std::to_string(docs.size()));
    const numora::Document& doc = docs[0];
    // What the game says first, when the solution is known: a wrong square,
    // then candidates that leave out the answer, since the steps build on both.
    const numora::SolveResult r = numora::count_solutions(doc.board, 2, numora::game_node_limit);
    // Counting up to 2 is enough to tell a single solution from several. With none, several or an
    // undecided count there is no answer to compare with, and the game goes straight to next_step.
    if (r.decided && r.count == 1) {
        const numora::Check c = numora::check_board(doc.board, &r.solution);
        if (!c.wrong.empty()) {
            out << "wrong: " << where(c.wrong.front()) << '\n';
            return 0;
        }
        for (const numora::Marked& m : doc.candidates) {
            // number_at needs a number cell, and std::get would throw on another kind.
            // parse_document keeps marks only when all of them lie on number cells.
            const numora::Number here = numora::number_at(doc.board, m.at);
            const numora::Number want = numora::number_at(r.solution, m.at);
            // Marks on filled squares are passed over, as next_step ignores them too. The range
            // test on want comes before the shift; an answer of 7 then tests bit 6.
            if (here == 0 && want >= 1 && want <= 9 && !(m.digits & (1u << (want - 1)))) {
                out << "candidates leave out the answer: " << where(m.at) << '\n';
                return 0;
            }
        }
    }
    if (const std::optional<numora::Step> s = numora::next_step(doc.board, doc.candidates))
        print_step(*s, out);
    else
        out << "no step\n";
    return 0;
}

namespace {

// Gathers the results of one group of puzzles. The samples are kept whole because a median cannot
// be updated from a running total.
struct Tally {
    int puzzles = 0, finished = 0, wrong = 0;
    std::vector<double> hints, ms, cpu;
    std::array<std::vector<double>, 4> by_level;  // steps per puzzle at each level
    std::vector<double> hard_or_expert;
    void add(const numora::HintPlay& p) {
        ++puzzles;
        finished += p.finished;
        wrong += p.wrong;
        hints.push_back(p.hints);
        // Times are pooled over every H of every puzzle, while hints and the step counts get one
        // entry per puzzle. A long game therefore weighs more in the time columns.
        ms.insert(ms.end(), p.ms.begin(), p.ms.end());
        cpu.insert(cpu.end(), p.cpu.begin(), p.cpu.end());
        for (std::size_t l = 0; l < by_level.size(); ++l) by_level[l].push_back(p.by_level[l]);
        // Added up per puzzle because medians do not add: with hard and expert steps of 0+3, 3+0
        // and 0+0 both medians are 0, but that of the sums is 3.
        hard_or_expert.push_back(p.by_level[2] + p.by_level[3]);
    }
    // The order and widths must match the heading that bench_hints prints. The worst wall clock
    // and the worst processor time are separate maxima and may come from different hints.
    std::string row(const std::string& group) const {
        return line("%-23s %7d %8d %6d %6.0f %9.3f %9.3f %9.3f %6.0f %6.0f %6.0f %6.0f %6.0f\n",
                    group.c_str(), puzzles, finished, wrong, median(hints), median(ms), worst(ms), worst(cpu),
                    median(by_level[0]), median(by_level[1]), median(by_level[2]), median(by_level[3]),
                    median(hard_or_expert));
    }
};

}  // namespace

// Prints the heading, two rows for the given puzzles, and then, when count is above 0, a row for
// each level and side of generated ones.
void bench_hints(std::int64_t count, const std::vector<numora::Document>& puzzles, const std::string& label,
                 std::ostream& out) {
    out << "hints: puzzles played by H alone (hints per puzzle, median; ms per H, of wall clock, and of "
           "processor\n"
           "for the worst; then the steps per puzzle at each level, median, and at hard or expert "
           "together)\n";
    out << "group                   puzzles finished  wrong  hints    median     worst worst cpu   easy "
           "medium"
           "   hard expert   h+e\n";
    Tally all, reasoned;
    for (const numora::Document& doc : puzzles) {
        const numora::HintPlay p = numora::play_by_hints(doc.board, cpu_ms);
        all.add(p);
        // The digits are cleared on a copy, since the documents are const here.
        numora::Board empty = doc.board;
        for (auto& col : empty)
            for (auto& c : col)
                if (numora::is_number(c)) c = numora::Number{0};
        // No work limit is passed, so the grade is never cut short and guessing means that the
        // ladder itself did not finish.
        if (numora::grade(empty).level != numora::Level::guessing) reasoned.add(p);
    }
    out << all.row(label) << reasoned.row(label + ", not guessing") << std::flush;
    // Every level a puzzle can be made at: all below guessing.
    for (int l = 0; count > 0 && l < static_cast<int>(numora::Level::guessing); ++l) {
        const auto level = static_cast<numora::Level>(l);
        // gen_seeded throws for sides outside 5 to 20, so any side added here must stay in that
        // range.
        for (int n : {9, 12, 20}) {
            Tally t;
            for (std::int64_t s = 1; s <= count; ++s)
                t.add(numora::play_by_hints(
                    *numora::gen_seeded(n, static_cast<std::uint64_t>(s), level)->board, cpu_ms));
            // Flushed after each row, so that finished groups show while the next one is generated
            // and played.
            out << t.row(std::string(numora::name_of(level)) + " " + std::to_string(n)) << std::flush;
        }
    }
}

}  // namespace cli
