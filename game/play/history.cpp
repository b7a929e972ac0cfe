// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/history.hpp"

#include <utility>

namespace play {

// Squares outside either board are skipped. A square that differs in cell or candidates is
// recorded with both, so apply() can restore it without knowing which one changed.
std::vector<Change> diff(const Snapshot& before, const numora::Board& b, const Marks& m) {
    std::vector<Change> out;
    for (std::size_t x = 0; x < b.size() && x < before.board.size(); ++x)
        for (std::size_t y = 0; y < b[x].size() && y < before.board[x].size(); ++y) {
            const numora::Pos p{static_cast<int>(x), static_cast<int>(y)};
            const numora::DigitSet was = before.marks.at(p), now = m.at(p);
            if (before.board[x][y] != b[x][y] || was != now)
                out.push_back({p, before.board[x][y], b[x][y], was, now});
        }
    return out;
}

// Each change holds whole states, not differences, so the squares can be set in any order.
// Candidates go through set(), not placed() or cleared(), so what Marks remembers of taken digits
// stays as it was.
void apply(const Step& step, bool forward, numora::Board& b, Marks& m) {
    for (const Change& c : step.changes) {
        b[c.at[0]][c.at[1]] = forward ? c.cell_after : c.cell_before;
        m.set(c.at, forward ? c.marks_after : c.marks_before);
    }
}

void History::record(Step step) {
    if (step.changes.empty()) return;
    done_.push_back(std::move(step));
    // The undone steps started from a board that this step has changed, so redoing them would
    // write states that no longer fit.
    undone_.clear();
}

std::optional<Step> History::undo() {
    if (done_.empty()) return std::nullopt;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    // A copy goes to the caller; the step itself stays in undone_ for redo().
    return undone_.back();
}

std::optional<Step> History::redo() {
    if (undone_.empty()) return std::nullopt;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return done_.back();
}

void History::clear() {
    done_.clear();
    undone_.clear();
}

}  // namespace play
