// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine.hpp"

#include <array>
#include <algorithm>

namespace numora::detail {

namespace {

// Keeps in d[i] exactly the digits that some assignment of distinct digits to
// all k cells, forming one of the table's sets, gives to cell i. Walks the
// digit sets used by the first cells, pruned to subsets of valid sets, forward
// and back: one pass instead of a check per set and per digit.
bool support(const SumEntry& t, Mask* d, int k) {
    if (k == 1) {
        d[0] &= t.any;
        return d[0] != 0;
    }
    if (k == 2) {
        // Two cells: a digit stays when its partner (sum - digit) can stand beside it.
        Mask a = 0, b = 0;
        for (Mask m = d[0] & t.any; m; m &= m - 1) {
            const Mask bit = m & -m;
            for (Mask o = d[1] & t.any; o; o &= o - 1) {
                const Mask ob = o & -o;
                if (ob != bit && t.subset_ok(bit | ob)) {
                    a |= bit;
                    b |= ob;
                }
            }
        }
        d[0] = a;
        d[1] = b;
        return a && b;
    }
    // All cells alike (common while little is known): any set inside their
    // candidates can be laid out in any order.
    bool alike = true;
    for (int i = 1; i < k && alike; ++i) alike = d[i] == d[0];
    if (alike) {
        Mask keep = 0;
        for (int j = 0; j < t.count; ++j)
            if (!(t.sets[j] & ~d[0])) keep |= t.sets[j];
        for (int i = 0; i < k; ++i) d[i] = keep;
        return keep != 0;
    }
    // Narrow cells first keep the sets of used digits few.
    std::array<int, max_len> order;
    for (int i = 0; i < k; ++i) order[i] = i;
    std::sort(order.begin(), order.begin() + k, [&](int a, int b) { return count(d[a]) < count(d[b]); });
    Mask dd[max_len];
    for (int i = 0; i < k; ++i) dd[i] = d[order[i]];
    std::array<std::array<Mask, 128>, max_len + 1> level;
    std::array<int, max_len + 1> size{};
    std::array<std::uint8_t, 512> reached{}, good{};
    level[0][0] = 0;
    size[0] = 1;
    reached[0] = 1;
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < size[i]; ++j) {
            const Mask used = level[i][j];
            for (Mask m = dd[i] & ~used; m; m &= m - 1) {
                const Mask next = used | (m & -m);
                if (!reached[next] && t.subset_ok(next)) {
                    reached[next] = 1;
                    level[i + 1][size[i + 1]++] = next;
                }
            }
        }
        if (!size[i + 1]) return false;
    }
    // A set of k digits that is a subset of a k-digit set is that set.
    for (int j = 0; j < size[k]; ++j) good[level[k][j]] = 1;
    for (int i = k - 1; i >= 0; --i) {
        Mask keep = 0;
        for (int j = 0; j < size[i]; ++j) {
            const Mask used = level[i][j];
            for (Mask m = dd[i] & ~used; m; m &= m - 1) {
                const Mask bit = m & -m;
                if (good[used | bit]) {
                    good[used] = 1;
                    keep |= bit;
                }
            }
        }
        if (!keep) return false;
        d[order[i]] = keep;
    }
    return true;
}

}  // namespace

Engine::Engine(Shape s) : shape(std::move(s)) {
    dom.assign(shape.cells.size(), all_digits);
    queued_.assign(shape.runs.size(), 0);
    failed_.assign(shape.runs.size(), 0);
    queue_.reserve(shape.runs.size());
}

void Engine::enqueue(int run) {
    if (run >= 0 && !queued_[run]) {
        queued_[run] = 1;
        queue_.push_back(run);
    }
}

void Engine::enqueue_cell(int cell, int except_run) {
    for (int r : shape.runs_of[cell])
        if (r != except_run) enqueue(r);
}

void Engine::clear_queue() {
    for (int r : queue_) queued_[r] = 0;
    queue_.clear();
}

template <bool Trail>
bool Engine::revise(int run) {
    if constexpr (Trail) ++revised_;
    const Run& r = shape.runs[run];
    const int* cells = &shape.run_cells[r.start];
    // Decided cells leave the run: what remains must make up the rest of the
    // sum with the digits they have not used.
    Mask fixed = 0;
    long long rest = r.sum;
    int free_cells[max_len];
    Mask d[max_len];
    int k = 0;
    for (int i = 0; i < r.len; ++i) {
        const Mask m = dom[cells[i]];
        if (single(m)) {
            if (fixed & m) return false;
            fixed |= m;
            rest -= only_digit(m);
        } else {
            free_cells[k] = cells[i];
            d[k++] = m;
        }
    }
    if (!k) return rest == 0;
    const SumEntry& t = combos(rest, k);
    if (!t.count) return false;
    for (int i = 0; i < k; ++i)
        if (!(d[i] &= ~fixed)) return false;
    if (!cached_support(t, rest, d, k)) return false;
    for (int i = 0; i < k; ++i) {
        const int c = free_cells[i];
        if (d[i] != dom[c]) {
            if constexpr (Trail) record(c);
            dom[c] = d[i];
            enqueue_cell(c, single(d[i]) ? -1 : run);
        }
    }
    return true;
}

void Engine::use_cache(int log2_entries) {
    cache_.assign(std::size_t{1} << log2_entries, CacheEntry{});
}

bool Engine::cached_support(const SumEntry& t, long long rest, Mask* d, int k) {
    if (cache_.empty() || k < 3) return support(t, d, k);
    // The same run with the same candidates comes back again and again while
    // a puzzle is steered, each time with a sum or two changed elsewhere.
    std::uint64_t a = 0, b = static_cast<std::uint64_t>(rest) << 18 | static_cast<std::uint64_t>(k) << 24 | 1u << 28;
    for (int i = 0; i < k; ++i) {
        if (i < 7) a |= static_cast<std::uint64_t>(d[i]) << (9 * i);
        else b |= static_cast<std::uint64_t>(d[i]) << (9 * (i - 7));
    }
    const std::uint64_t h = (a * 0x9e3779b97f4a7c15ULL ^ b * 0xc2b2ae3d27d4eb4fULL);
    CacheEntry& e = cache_[(h ^ (h >> 29)) & (cache_.size() - 1)];
    if (e.a == a && e.b == b) {
        if (!e.ok) return false;
        std::copy(e.out.begin(), e.out.begin() + k, d);
        return true;
    }
    e.a = a;
    e.b = b;
    e.ok = support(t, d, k);
    std::copy(d, d + k, e.out.begin());
    return e.ok;
}

template <bool Trail>
bool Engine::propagate() {
    // Runs are taken from the back: the newest news is usually the sharpest.
    while (!queue_.empty()) {
        const int run = queue_.back();
        queue_.pop_back();
        queued_[run] = 0;
        if (!revise<Trail>(run)) {
            if constexpr (Trail) ++failed_[run];
            clear_queue();
            return false;
        }
    }
    return true;
}

bool Engine::propagate_from_scratch() {
    clear_queue();
    dom.assign(shape.cells.size(), all_digits);
    if (shape.hopeless) return false;
    for (int r = 0; r < static_cast<int>(shape.runs.size()); ++r) enqueue(r);
    return propagate<false>();
}

int Engine::undecided() const {
    int n = 0;
    for (Mask m : dom) n += !single(m);
    return n;
}

SearchOutcome Engine::search(const SearchOptions& opt) {
    if (!propagate_from_scratch()) return SearchOutcome{};
    return search_here(opt);
}

SearchOutcome Engine::search_here(const SearchOptions& opt) {
    opt_ = opt;
    out_ = SearchOutcome{};
    trail_.resize(8 * dom.size());
    trail_size_ = 0;
    dfs();
    return out_;
}

void Engine::undo_to(std::size_t mark) {
    while (trail_size_ > mark) {
        --trail_size_;
        dom[trail_[trail_size_].cell] = trail_[trail_size_].was;
    }
}

bool Engine::restrict(int cell, Mask keep) {
    const Mask m = dom[cell] & keep;
    if (m == dom[cell]) return m != 0;
    dom[cell] = m;
    if (!m) return false;
    enqueue_cell(cell, -1);
    return propagate<false>();
}

int Engine::branch_cell() const {
    // Fewest candidates first; two is as few as an open cell has.
    int best = -1, best_n = 10;
    for (int c = 0; c < static_cast<int>(dom.size()); ++c) {
        const int n = count(dom[c]);
        if (n > 1 && n < best_n) {
            best = c;
            best_n = n;
            if (n == 2) break;
        }
    }
    return best;
}

bool Engine::solution_found() {
    std::vector<std::uint8_t> digits(dom.size());
    for (std::size_t c = 0; c < dom.size(); ++c) digits[c] = static_cast<std::uint8_t>(only_digit(dom[c]));
    if (opt_.known && digits == *opt_.known) return false;
    if (++out_.count == 1) out_.first = std::move(digits);
    return out_.count >= opt_.limit;
}

bool Engine::dfs() {
    const int best = branch_cell();
    if (best < 0) return solution_found();
    if (opt_.node_limit && out_.nodes >= opt_.node_limit) {
        out_.decided = false;
        return true;
    }
    ++out_.nodes;
    const std::size_t mark = trail_size_;
    // Up to three groups in turn: the preferred digit, the others, the known one.
    const Mask rest = dom[best];
    std::array<Mask, 3> groups{};
    if (opt_.prefer) groups[0] = rest & digit_bit((*opt_.prefer)[best]);
    if (opt_.known) groups[2] = rest & ~groups[0] & digit_bit((*opt_.known)[best]);
    groups[1] = rest & ~groups[0] & ~groups[2];
    for (Mask choices : groups) {
        for (Mask m = choices; m; m &= m - 1) {
            record(best);
            dom[best] = m & -m;
            enqueue_cell(best, -1);
            if (propagate<true>() && dfs()) return true;
            undo_to(mark);
        }
    }
    return false;
}

bool Engine::split(int* cells, int n, std::vector<int>& ends) {
    seen_cell_.resize(dom.size());
    seen_run_.resize(shape.runs.size());
    if (++stamp_ == 0) {
        std::fill(seen_cell_.begin(), seen_cell_.end(), 0);
        std::fill(seen_run_.begin(), seen_run_.end(), 0);
        stamp_ = 1;
    }
    found_.clear();
    rest_.clear();
    scanned_ += n;
    bool fits = true;
    std::vector<std::array<int, 2>> found;  // where each group starts in found_, its size
    for (int i = 0; i < n; ++i) {
        const int c = cells[i];
        if (single(dom[c])) {
            rest_.push_back(c);
            continue;
        }
        if (seen_cell_[c] == stamp_) continue;
        const int start = static_cast<int>(found_.size());
        seen_cell_[c] = stamp_;
        found_.push_back(c);
        // What the group's open cells must add up to, once by the across runs
        // and once by the down ones; when every cell has a run both ways the
        // two must agree, a contradiction no single run shows.
        long long across = 0, down = 0;
        bool both_ways = true;
        for (std::size_t q = start; q < found_.size(); ++q)
            for (int r : shape.runs_of[found_[q]]) {
                if (r < 0) both_ways = false;
                if (r < 0 || seen_run_[r] == stamp_) continue;
                seen_run_[r] = stamp_;
                const Run& run = shape.runs[r];
                scanned_ += run.len;
                long long rest = run.sum;
                for (int k = 0; k < run.len; ++k) {
                    const int o = shape.run_cells[run.start + k];
                    if (single(dom[o])) {
                        rest -= only_digit(dom[o]);
                    } else if (seen_cell_[o] != stamp_) {
                        seen_cell_[o] = stamp_;
                        found_.push_back(o);
                    }
                }
                (shape.runs_of[shape.run_cells[run.start]][0] == r ? across : down) += rest;
            }
        if (both_ways && across != down) fits = false;
        found.push_back({start, static_cast<int>(found_.size()) - start});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; });
    ends.clear();
    ends.reserve(found.size());
    int at = 0;
    for (const auto& [start, size] : found) {
        std::copy_n(found_.begin() + start, size, cells + at);
        ends.push_back(at += size);
    }
    std::copy(rest_.begin(), rest_.end(), cells + at);
    return fits;
}

bool Engine::groups(std::vector<std::vector<int>>& out) {
    std::vector<int> cells(dom.size()), ends;
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) cells[c] = c;
    const bool fits = split(cells.data(), static_cast<int>(cells.size()), ends);
    out.clear();
    int start = 0;
    for (int end : ends) {
        out.emplace_back(cells.begin() + start, cells.begin() + end);
        start = end;
    }
    return fits;
}

SearchOutcome Engine::count_group(const std::vector<int>& group, int limit, std::uint64_t node_limit) {
    scope_ = group;
    digits_.resize(dom.size());
    trail_.resize(8 * dom.size());
    trail_size_ = 0;
    budget_ = node_limit;
    tried_ = revised_ = scanned_ = 0;
    depth_ = 0;
    // A solution first, whose digits are then kept: a search for one alone
    // writes each part's digits as it finds them, and the parts that make up
    // the solution it ends with write last.
    SearchOutcome out;
    Count got = count_in(scope_.data(), static_cast<int>(scope_.size()), 1);
    if (got.count) {
        for (int c : group) out.first.push_back(digits_[c]);
        if (limit > 1) {
            got = count_in(scope_.data(), static_cast<int>(scope_.size()), limit);
            got.count = std::max(got.count, 1LL);
        }
    }
    out.count = static_cast<int>(got.count);
    out.decided = got.decided;
    out.nodes = steps();
    return out;
}

Engine::Count Engine::count_in(int* cells, int n, long long limit) {
    if (depth_ >= max_depth) return {0, false};
    scanned_ += n;
    // Fewest candidates for the most failures in its runs: the squares where
    // the search keeps running into walls are settled first.
    int best = -1;
    long long best_k = 1, best_w = 0;
    for (int i = 0; i < n; ++i) {
        const int c = cells[i];
        const int k = count(dom[c]);
        if (k < 2) continue;
        long long w = 1;
        for (int r : shape.runs_of[c])
            if (r >= 0) w += failed_[r];
        if (k * best_w < best_k * w) best = c, best_k = k, best_w = w;
    }
    if (best < 0) {  // nothing open: the one way to fill these cells
        for (int i = 0; i < n; ++i) digits_[cells[i]] = static_cast<std::uint8_t>(only_digit(dom[cells[i]]));
        return {1, true};
    }
    // Each digit for that square in turn, with what it leaves counted up to
    // `want`; the cells it decides are the first solution's when `want` is 1
    // and none was found before.
    const std::size_t mark = trail_size_;
    auto choose = [&](Mask bit, long long want, bool first) {
        ++tried_;
        record(best);
        dom[best] = bit;
        enqueue_cell(best, -1);
        Count got{0, true};
        if (propagate<true>()) {
            ++depth_;
            got = count_branch(cells, n, want);
            --depth_;
            if (got.count && first)
                for (int i = 0; i < n; ++i)
                    if (single(dom[cells[i]]))
                        digits_[cells[i]] = static_cast<std::uint8_t>(only_digit(dom[cells[i]]));
        }
        undo_to(mark);
        return got;
    };
    // First which digits lead to a solution at all: two that do answer a
    // count of two without counting through either.
    std::array<Count, 9> per{};
    std::array<Mask, 9> bits{};
    int k = 0;
    long long total = 0;
    for (Mask m = dom[best]; m; m &= m - 1, ++k) {
        bits[k] = m & -m;
        if (budget_ && steps() >= budget_) {
            per[k] = {0, false};
            continue;
        }
        per[k] = choose(bits[k], 1, limit == 1 && total == 0);
        total += per[k].count;
        if (total >= limit) return {limit, true};
    }
    // Then count on in those that lead somewhere.
    for (int i = 0; i < k && limit > 1; ++i) {
        if (!per[i].count) continue;
        if (budget_ && steps() >= budget_) {
            per[i].decided = false;  // one solution found there, maybe more
            continue;
        }
        const Count more = choose(bits[i], limit - (total - per[i].count), false);
        total += std::max(more.count, per[i].count) - per[i].count;
        per[i] = {std::max(more.count, per[i].count), more.decided};
        if (total >= limit) return {limit, true};
    }
    Count out{total, true};
    for (int i = 0; i < k; ++i) out.decided = out.decided && per[i].decided;
    return out;
}

Engine::Count Engine::count_branch(int* cells, int n, long long limit) {
    std::vector<int> ends;
    if (!split(cells, n, ends)) return {0, true};
    // First a solution in every part: one part with none ends the branch, so
    // no part is counted through before all are known to have one.
    std::vector<Count> part(ends.size());
    bool all_found = true;
    for (std::size_t i = 0, start = 0; i < ends.size(); start = ends[i++]) {
        part[i] = count_in(cells + start, ends[i] - start, 1);
        if (part[i].count) continue;
        if (part[i].decided) return {0, true};
        all_found = false;
    }
    if (!all_found) return {0, false};
    auto product = [&] {
        long long p = 1;
        for (const Count& c : part) p = std::min(p * c.count, limit);
        return p;
    };
    for (std::size_t i = 0, start = 0; i < ends.size() && product() < limit; start = ends[i++]) {
        const Count more = count_in(cells + start, ends[i] - start, limit);
        part[i] = {std::max(more.count, part[i].count), more.decided};
    }
    Count out{product(), true};
    if (out.count < limit)
        for (const Count& c : part) out.decided = out.decided && c.decided;
    return out;
}

}  // namespace numora::detail
