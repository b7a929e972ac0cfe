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
    SearchOutcome search_here(const SearchOptions& opt);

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
    std::vector<std::vector<Mask>> saved_;  // domains per search depth
    SearchOptions opt_;
    SearchOutcome out_;

    void enqueue(int run);
    void enqueue_cell(int cell, int except_run);
    bool revise(int run);
    bool propagate();
    void clear_queue();
    bool dfs(std::size_t depth);  // true: stop
};

}  // namespace numora::detail
