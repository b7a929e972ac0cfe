// The deduction ladder on candidate sets. Run quickly to a fixed point (the
// generator steers by it) or a step at a time with each step recorded
// (grades and hints); both reach the same candidates and the same level,
// since every technique only ever gains ground as candidates shrink.
#pragma once

#include <cstddef>
#include <vector>

#include "combos.hpp"
#include "numora/deduce.hpp"
#include "shape.hpp"

namespace numora::detail {

class Ladder {
public:
    explicit Ladder(Shape s);

    Shape shape;             // sums may change between runs (the generator steers them)
    std::vector<Mask> cand;  // candidates per cell; one left means placed

    struct Outcome {
        Level level = Level::easy;  // the hardest technique that changed anything
        bool solved = false;        // one digit in every cell, every run adding up
        bool broken = false;        // a contradiction: no solution from here
    };

    // Every cell open with all nine digits.
    void reset();

    // Narrows to the fixed point of the techniques up to `top`, recording nothing.
    Outcome close(Level top);

    // The same a step at a time, easiest technique first, each step recorded
    // in `log`; stops after `limit` steps when limit > 0.
    Outcome walk(Level top, std::vector<Step>& log, std::size_t limit = 0);

    RunId run_ref(int run) const;
    int open_cells() const { return open_; }

private:
    struct View {
        int open[max_len];
        int k = 0;           // open cells
        Mask used = 0;       // digits placed
        long long rest = 0;  // the sum less the placed digits
        bool bad = false;    // a digit placed twice
    };
    struct FastEmit;
    struct LogEmit;

    std::vector<char> across_;
    std::vector<int> order_;  // cells in reading order: row by row, left to right
    std::vector<int> queue_[2], stack_;
    std::vector<char> queued_[2];
    int open_ = 0;
    bool broken_ = false;

    View view(int run) const;
    RunPart part(int run, const View& v) const;
    bool consistent() const;
    bool solved() const;
    void count_open();

    // Fast mode: narrowing with the placed digits passed on at once.
    void restrict(int cell, Mask keep);
    void drain();
    void mark(int cell);

    template <class Emit>
    bool easy_pass(Emit& emit, bool placements_only);
    template <class Emit>
    bool medium(int run, const View& v, Emit& emit, Technique t);
    template <class Emit>
    bool hard(int run, const View& v, Emit& emit, Technique t);
};

}  // namespace numora::detail
