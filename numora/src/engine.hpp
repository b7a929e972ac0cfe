// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate digits per cell, narrowed run by run, and the search over them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "combos.hpp"
#include "shape.hpp"

namespace numora::detail {

struct SearchOptions {
    int limit = 2;                   // stop after this many solutions
    std::uint64_t node_limit = 0;    // branch points allowed; 0: no budget
    // A known solution: its digit is tried last in each cell and the solution
    // itself is not counted, so a second one, if any, turns up first.
    const std::vector<std::uint8_t>* known = nullptr;
    // Digits tried first, so the search stays close to a given solution.
    const std::vector<std::uint8_t>* prefer = nullptr;
};

struct SearchOutcome {
    int count = 0;
    bool decided = true;
    std::uint64_t nodes = 0;
    std::vector<std::uint8_t> first;  // digits of the first solution counted
};

class Engine {
public:
    explicit Engine(Shape s);

    Shape shape;
    std::vector<Mask> dom;  // candidates of each cell

    // Starts every cell from all nine digits and narrows to a fixed point.
    // False when some cell is left without a candidate.
    bool propagate_from_scratch();

    // Cells with more than one candidate left.
    int undecided() const;

    SearchOutcome search(const SearchOptions& opt);
    // The same from the candidates as they stand (already at a fixed point).
    // When it stops early (the limit reached, the budget spent) the candidates
    // are left as they were at that point.
    SearchOutcome search_here(const SearchOptions& opt);

    // The open cells in groups that no run joins, smallest first: each group's
    // digits can be chosen without a glance at the others'. False when some
    // group cannot be filled: its across sums and its down sums disagree.
    bool groups(std::vector<std::vector<int>>& out);

    // Counts the solutions of one group, up to `limit`, within node_limit
    // steps (see steps(); 0: no budget). After every choice what is still
    // open is split into groups again and each is counted alone, so a group
    // with no solution ends the branch at once instead of being tried again
    // under every choice in the others. Leaves the candidates as they were;
    // `first` follows the order of `group`. Failures met are remembered
    // from call to call, to choose where to branch next time.
    SearchOutcome count_group(const std::vector<int>& group, int limit, std::uint64_t node_limit);

    // Narrows one cell and propagates; false on a contradiction.
    bool restrict(int cell, Mask keep);

    // Remembers run results, for callers that propagate the same puzzle
    // again and again with small changes; 2^log2_entries entries.
    void use_cache(int log2_entries);

private:
    struct CacheEntry {
        std::uint64_t a = 0, b = 0;  // the run's candidates, sum and length
        std::array<Mask, max_len> out{};
        bool ok = false;
    };
    std::vector<CacheEntry> cache_;
    bool cached_support(const SumEntry& t, long long rest, Mask* d, int k);
    std::vector<int> queue_;
    std::vector<char> queued_;
    // While searching, every candidate change with the mask it replaced, so a
    // branch is undone change by change: memory grows with the board, not
    // with the board times the depth. Each change narrows a cell, so one path
    // makes at most eight per cell and the trail never needs to grow.
    struct Change {
        int cell;
        Mask was;
    };
    std::vector<Change> trail_;
    std::size_t trail_size_ = 0;
    SearchOptions opt_;
    SearchOutcome out_;

    void enqueue(int run);
    void enqueue_cell(int cell, int except_run);
    // Trail: record changes for the search to undo; the generator's steering
    // propagates far more often outside a search and pays nothing for it.
    template <bool Trail>
    bool revise(int run);
    template <bool Trail>
    bool propagate();
    void clear_queue();
    void record(int cell) { trail_[trail_size_++] = {cell, dom[cell]}; }
    void undo_to(std::size_t mark);
    int branch_cell() const;  // -1 when every cell in scope is decided
    bool solution_found();    // true: stop
    bool dfs();               // true: stop

    struct Count {
        long long count = 0;
        bool decided = true;
    };
    std::vector<int> seen_cell_, seen_run_;  // split()'s marks, told apart by stamp
    int stamp_ = 0;
    std::vector<int> found_, rest_;     // split()'s scratch
    std::vector<int> scope_;            // count_group()'s cells, regrouped in place
    std::vector<std::uint8_t> digits_;  // the first solution, as count_group() finds it
    // count_group()'s budget is in steps of about the same time each: a digit
    // tried, a run revised (one choice can set off a long train of them), or
    // 64 cells looked at in choosing a square and regrouping (on a large board
    // those add up as much).
    std::uint64_t budget_ = 0;
    std::uint64_t tried_ = 0;
    std::uint64_t revised_ = 0;
    std::uint64_t scanned_ = 0;
    std::uint64_t steps() const { return tried_ + revised_ + scanned_ / 64; }
    std::vector<std::uint32_t> failed_;  // per run, contradictions met while searching
    // Choices stacked up in count_group(). Each decides a square, so a board
    // of side 50 never goes deeper than this; on larger ones the search gives
    // up (undecided) rather than run out of stack, at some 600 bytes a level.
    static constexpr int max_depth = 4096;
    int depth_ = 0;
    // Reorders cells[0, n) into its groups, then its decided cells, and sets
    // where each group ends, smallest group first; false as for groups().
    bool split(int* cells, int n, std::vector<int>& ends);
    Count count_in(int* cells, int n, long long limit);      // one group, every cell open
    Count count_branch(int* cells, int n, long long limit);  // after a choice in that group
};

}  // namespace numora::detail
