// SPDX-License-Identifier: GPL-3.0-or-later
// The deduction ladder on candidate sets. Run quickly to a fixed point (the
// generator steers by it) or a step at a time with each step recorded
// (grades and hints); both reach the same candidates and the same level,
// since every technique only ever gains ground as candidates shrink.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    // The longest chain the expert techniques follow square by square, in
    // links (forced squares between the supposition and the run that cannot
    // be made); at most short_chain.
    int chain_links = 3;
    static constexpr int short_chain = 3;
    // The longest chain found by following everything the supposition forces
    // at once, in links; 0 leaves long chains out.
    int long_links = 16;
    // Techniques left out, a bit each (1 << Technique), to measure what
    // each one adds.
    unsigned without = 0;

    struct Outcome {
        Level level = Level::easy;  // the hardest technique that changed anything
        bool solved = false;        // one digit in every cell, every run adding up
        bool broken = false;        // a contradiction: no solution from here
        bool out_of_work = false;   // walk() stopped at work_limit
    };

    // What walk() has looked at, counted in squares and runs (a run weighed
    // by a hard technique, or filled every way a chain tries, counts
    // hard_cost), kept across walks; a walk stops once it passes work_limit
    // (0: no limit).
    std::uint64_t work = 0;
    std::uint64_t work_limit = 0;
    static constexpr std::uint64_t hard_cost = 16;

    // Every cell open with all nine digits.
    void reset();

    // Narrows to the fixed point of the techniques up to `top`, recording nothing.
    Outcome close(Level top);

    // The same a step at a time, easiest technique first, each step recorded
    // in `log`; stops after `limit` steps when limit > 0. Each step looks
    // again only at what the steps before it changed, so a walk's work grows
    // with the board, not with the board times its steps.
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

    // walk() goes through the squares in reading order looking for an easy
    // step, again and again, and through the runs in order for each harder
    // technique. What gave nothing gives nothing again until a square it
    // reads changes, so only what a change touched is looked at again. A
    // square touched ahead of a pass through the squares joins that pass,
    // one touched behind it waits for the next pass, as a pass over the
    // whole board would have met them.
    class Sweep {
    public:
        void reset(int n);  // everything to look at
        void mark(int place);
        void start();  // a new pass from the first place
        int next();    // the next place to look at, taken off; -1 at the end

    private:
        std::vector<char> marked_;
        std::vector<int> ahead_;  // a heap, smallest place first
        std::vector<int> later_;
        int at_ = -1;  // the place being looked at; past the end between passes
    };
    std::array<Sweep, 2> squares_;       // by place in order_: placements alone, every easy step
    std::array<Sweep, 6> runs_waiting_;  // by run: the medium techniques, then the hard ones
    std::vector<int> place_;             // each cell's place in order_
    void touched(int cell);
    bool out_of_work() const { return work_limit && work > work_limit; }
    // One square of easy_pass; false when the emitter says to stop.
    template <class Emit>
    bool easy_square(int c, Emit& emit, bool placements_only);

    std::vector<char> across_;
    // Where each run lies: its line (row for across, column for down) and the
    // first and last line it crosses the other way; per line, whether every
    // square on it has both runs (area sums need that).
    std::vector<int> line_, low_, high_;
    std::array<std::vector<char>, 2> whole_line_;
    std::array<std::vector<std::vector<int>>, 2> on_line_;  // the squares on each line
    int lines_ = 0;
    std::vector<int> mark_;                   // runs met in the block being summed, by stamp_
    std::vector<int> area_own_, area_cross_;  // ... and the runs each way it adds up
    int stamp_ = 0;
    std::vector<Mask> trial_;  // chains: the candidates under the supposition
    std::vector<int> order_;   // cells in reading order: row by row, left to right
    std::vector<int> queue_[3], stack_;
    std::vector<char> queued_[3];
    int queues_ = 2;  // how many of them close() keeps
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
    // Expert: every block of lines, fewest lines first; with `first_only`,
    // stops after the first block that changed anything.
    template <class Emit>
    bool area(Emit& emit, bool first_only);
    template <class Emit>
    bool area_block(bool rows, int a, int b, bool outside, Emit& emit);
    bool area_changes(long long rest, int n, std::uint64_t ids, std::uint64_t squares) const;
    // Chains of exactly `links` links, for every square and digit.
    template <class Emit>
    bool chains(int links, Emit& emit, bool first_only);
    // Long chains: for every square and digit, all that the supposition
    // forces, followed at once; the step is the supposition whose run that
    // cannot be made rests on the fewest links. Links that only narrow a
    // square come in when forced squares alone find nothing. Without
    // `first_only`, every supposition whose trace is short enough as found.
    template <class Emit>
    bool long_chains(Emit& emit, bool first_only = true);
    bool uses(Technique t) const { return !(without >> static_cast<unsigned>(t) & 1); }

    // The digits each open square of the run can take in some way of making
    // the run from `cm` (out[i] for the run's i-th square; placed squares
    // keep theirs); false when there is no way.
    bool fill_run(int run, const std::vector<Mask>& cm, Mask* out) const;
    struct Link {
        int cell, digit, run;
    };
    // Searches from the supposition in trial_, `cell` the square supposed
    // last, for a run that cannot be made after at most `links` more forced
    // squares; the chain found is in `path` and the run that fails in `fails`,
    // with what its squares could take then in `takes_`.
    bool refute(int cell, int links, const Link* pending, int pending_count, std::vector<Link>& path,
                int& fails);
    std::vector<Mask> takes_;
    void take_run(int run, const std::vector<Mask>& cm);

    // A long chain's links: a run leaving a square these digits, resting on
    // earlier links (`deps`, -1 the supposition) in `link_deps_`.
    struct Forced {
        int cell, run;
        Mask digits;
        int deps, dep_count;
    };
    std::vector<Forced> forced_;
    std::vector<int> link_deps_;
    std::vector<int> latest_;  // per cell: its last link, -1 supposed, -2 none
    std::vector<int> touched_, wave_, next_wave_, run_stamp_;
    int wave_mark_ = 0;
    // Follows the supposition of `bit` in `cell` wave by wave, for at most
    // `bound` waves; on a run that cannot be made, the links it rests on, in
    // the order found, go to `slice` and the run to `fails`.
    bool follow(int cell, Mask bit, bool narrow, int bound, std::vector<Forced>& slice, int& fails);
    // Whether the links, in order, each still follow from the supposition and
    // the links kept before them, and leave `fails` no way.
    bool still_holds(int cell, Mask bit, const std::vector<Forced>& links, int fails);
};

}  // namespace numora::detail
