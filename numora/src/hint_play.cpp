// SPDX-License-Identifier: GPL-3.0-or-later
#include "numora/hint_play.hpp"

#include <chrono>

#include "combos.hpp"
#include "numora/runs.hpp"

namespace numora {

// Plays a puzzle from empty to wherever the hints lead, checking each one against the known
// solution. The board copy and the pencil marks go into next_step, and the step it returns changes
// them before the next call. Play stops when there is no step, at a step that contradicts the
// solution, at one that changes nothing, or at the step limit.
HintPlay play_by_hints(const Board& solution, double (*cpu_clock)(),
                       std::vector<std::pair<Step, DigitSet>>* said) {
    using detail::all_digits;
    HintPlay out;
    Board board = solution;
    std::vector<std::vector<DigitSet>> marks(board.size());
    std::vector<Pos> squares;
    for (std::size_t x = 0; x < board.size(); ++x) {
        // A mark of 0 means nothing is noted yet, not that no digit fits; such squares are left
        // out of the list given to next_step.
        marks[x].assign(board[x].size(), 0);
        for (std::size_t y = 0; y < board[x].size(); ++y)
            if (auto* n = std::get_if<Number>(&board[x][y])) {
                *n = 0;
                squares.push_back({static_cast<int>(x), static_cast<int>(y)});
            }
    }
    const auto answer = [&](Pos p) { return number_at(solution, p); };
    // Each sound step fills a square or takes a digit from one, so a longer
    // game than this would mean a step that changes nothing.
    const std::size_t most = squares.size() * 9 + 1;
    std::vector<Marked> list;
    while (static_cast<std::size_t>(out.hints) < most) {
        list.clear();
        for (const Pos& p : squares)
            if (marks[p[0]][p[1]]) list.push_back({p, marks[p[0]][p[1]]});
        const double c0 = cpu_clock ? cpu_clock() : 0;
        const auto t0 = std::chrono::steady_clock::now();
        const std::optional<Step> step = next_step(board, list);
        // Recorded before the check for a step, so a final call that finds none is timed too and
        // ms can hold one entry more than hints.
        out.ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (cpu_clock) out.cpu.push_back(cpu_clock() - c0);
        if (!step) break;
        ++out.hints;
        ++out.by_level[static_cast<std::size_t>(step->level)];
        const Pos at = step->at;
        const Number want = answer(at);
        // A removal is sound if it spares the answer: with answer 7, removing 8 and 9 passes,
        // removing 7 and 8 fails. The range test keeps digit_bit to digits 1 to 9.
        const bool sound = step->placed ? step->placed == want
                                        : want >= 1 && want <= 9 &&
                                              !(step->removed & detail::digit_bit(static_cast<int>(want)));
        if (!sound) {
            ++out.wrong;
            break;
        }
        if (step->placed) {
            if (said) said->push_back({*step, 0});
            ++out.placed;
            board[at[0]][at[1]] = Number{step->placed};
            const DigitSet bit = detail::digit_bit(step->placed);
            for (Dir d : {Dir::across, Dir::down})
                if (const std::optional<RunRef> r = run_at(board, at, d))
                    for (const Pos& q : r->cells)
                        if (q != at) marks[q[0]][q[1]] &= static_cast<DigitSet>(~bit);
        } else {
            DigitSet& m = marks[at[0]][at[1]];
            // An unmarked square starts from all nine digits, so removing 3 first leaves eight
            // marked.
            const DigitSet was = m ? m : all_digits;
            m = static_cast<DigitSet>(was & ~step->removed);
            if (m == was) break;  // nothing changed: the next hint would be the same
            if (said) said->push_back({*step, m});
        }
    }
    for (const Pos& p : squares) out.empty_left += number_at(board, p) == 0;
    out.finished = out.empty_left == 0 && out.wrong == 0;
    return out;
}

}  // namespace numora
