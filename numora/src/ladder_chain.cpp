// SPDX-License-Identifier: GPL-3.0-or-later
// Chains: a digit supposed in a square, followed through the runs it forces
// until one of them cannot be made.
#include <algorithm>

#include "ladder_steps.hpp"

namespace numora::detail {

bool Ladder::fill_run(int r, const std::vector<Mask>& cm, Mask* out) const {
    const Run& run = shape.runs[r];
    int open[max_len], index[max_len], k = 0;
    Mask used = 0;
    for (int i = 0; i < run.len; ++i) {
        const int c = shape.run_cells[run.start + i];
        const Mask m = cm[c];
        if (!m) return false;
        if (single(m)) {
            if (used & m) return false;
            used |= m;
            out[i] = m;
        } else {
            open[k] = c;
            index[k++] = i;
            out[i] = 0;
        }
    }
    const SumEntry& e = combos(run.sum, run.len);
    std::array<std::uint8_t, 512> target{}, f{}, g{};
    Mask reach = 0;
    bool any = false;
    for (int j = 0; j < e.count; ++j)
        if ((e.sets[j] & used) == used) {
            const Mask rest = e.sets[j] & ~used;
            target[rest] = 1;
            reach |= rest;
            any = true;
        }
    if (!any) return false;
    if (k == 0) return true;
    // Ways of filling the first i open squares with the digits of `mask`,
    // then back from the digit sets a combination leaves.
    f[0] = 1;
    for (unsigned mask = 0; mask < 512; ++mask) {
        if (!f[mask] || (mask & ~reach)) continue;
        const int i = count(static_cast<Mask>(mask));
        if (i >= k) continue;
        for (Mask d = cm[open[i]] & reach & ~mask; d; d &= d - 1) f[mask | (d & -d)] = 1;
    }
    for (int mask = 511; mask >= 0; --mask) {
        if (!f[mask]) continue;
        const int i = count(static_cast<Mask>(mask));
        if (i == k) {
            g[mask] = target[mask];
            continue;
        }
        for (Mask d = cm[open[i]] & reach & ~mask; d; d &= d - 1) {
            const Mask bit = d & -d;
            if (g[mask | bit]) {
                g[mask] = 1;
                out[index[i]] |= bit;
            }
        }
    }
    return g[0];
}

void Ladder::take_run(int r, const std::vector<Mask>& cm) {
    const Run& run = shape.runs[r];
    takes_.resize(run.len);
    for (int i = 0; i < run.len; ++i) takes_[i] = cm[shape.run_cells[run.start + i]];
}

// Only the runs of the square just supposed can change: every other run
// forces what it forced before, so its links come down from the caller
// (`pending`). Each set of links is tried once, in the order found.
bool Ladder::refute(int cell, int links, const Link* pending, int pending_count, std::vector<Link>& path,
                    int& fails) {
    constexpr int most = 2 * max_len * (short_chain + 1);
    Link next[most];
    int n = 0;
    for (int i = 0; i < pending_count; ++i)
        if (!single(trial_[pending[i].cell])) next[n++] = pending[i];
    Mask out[max_len];
    for (int r : shape.runs_of[cell]) {
        if (r < 0) continue;
        work += hard_cost;
        if (!fill_run(r, trial_, out)) {
            fails = r;
            take_run(r, trial_);
            return true;
        }
        if (!links) continue;
        const Run& run = shape.runs[r];
        for (int j = 0; j < run.len && n < most; ++j) {
            const int c = shape.run_cells[run.start + j];
            if (single(trial_[c]) || !single(out[j])) continue;
            bool seen = false;
            for (int i = 0; i < n && !seen; ++i) seen = next[i].cell == c;
            if (!seen) next[n++] = {c, only_digit(out[j]), r};
        }
    }
    for (int i = 0; links && i < n; ++i) {
        const Link& l = next[i];
        const Mask was = trial_[l.cell];
        trial_[l.cell] = digit_bit(l.digit);
        path.push_back(l);
        const bool found = refute(l.cell, links - 1, next + i + 1, n - i - 1, path, fails);
        trial_[l.cell] = was;
        if (found) return true;
        path.pop_back();
    }
    return false;
}

namespace {

// What the other squares of the run that cannot be made could take, in its
// order: all but the step's own square.
void takes_but(const Shape& shape, int r, int cell, const std::vector<Mask>& takes, Step& s) {
    const Run& run = shape.runs[r];
    for (int i = 0; i < run.len; ++i)
        if (shape.run_cells[run.start + i] != cell) s.takes.push_back(takes[i]);
}

}  // namespace

template <class Emit>
bool Ladder::chains(int links, Emit& emit, bool first_only) {
    emit.tech = Technique::chain;
    emit.changed = false;
    if (links == 0) {
        // No link: the square's own run cannot be made with the digit, which
        // one look at each run tells for all its squares and digits at once.
        Mask out[max_len];
        for (int c : order_) {
            for (int r : shape.runs_of[c]) {
                if (r < 0 || single(cand[c])) continue;
                work += hard_cost;
                if (!fill_run(r, cand, out)) {
                    emit(c, 0, [](Step&) {});
                    return true;
                }
                const Run& run = shape.runs[r];
                const int i = static_cast<int>(std::find(shape.run_cells.begin() + run.start,
                                                         shape.run_cells.begin() + run.start + run.len, c) -
                                               (shape.run_cells.begin() + run.start));
                const bool go = emit(c, out[i], [&](Step& s) {
                    s.runs.push_back(part(r, view(r)));
                    take_run(r, cand);
                    takes_but(shape, r, c, takes_, s);
                });
                if (!go || broken_) return true;
                if (first_only && emit.changed) return true;
            }
        }
        return emit.changed;
    }
    trial_ = cand;
    std::vector<Link> path;
    for (int c : order_) {
        for (Mask m = cand[c]; m && !single(cand[c]); m &= m - 1) {
            const Mask bit = m & -m;
            if (!(cand[c] & bit)) continue;
            trial_[c] = bit;
            path.clear();
            int fails = -1;
            const bool found = refute(c, links, nullptr, 0, path, fails);
            trial_[c] = cand[c];
            if (!found) continue;
            const bool go = emit(c, static_cast<Mask>(all_digits & ~bit), [&](Step& s) {
                for (const Link& l : path) {
                    s.runs.push_back(part(l.run, view(l.run)));
                    s.squares.push_back(shape.cells[l.cell]);
                    s.values.push_back(digit_bit(l.digit));
                }
                s.runs.push_back(part(fails, view(fails)));
                takes_but(shape, fails, c, takes_, s);
            });
            trial_[c] = cand[c];
            if (!go || broken_) return true;
            if (first_only) return true;
        }
    }
    return emit.changed;
}

// Wave by wave: the runs of the squares the last wave changed. Every link
// keeps the links its run rested on when it was looked at, so the run that
// fails can be traced back to the links it needs and no others.
bool Ladder::follow(int cell, Mask bit, bool narrow, int bound, std::vector<Forced>& slice, int& fails) {
    forced_.clear();
    link_deps_.clear();
    trial_[cell] = bit;
    latest_[cell] = -1;
    touched_.push_back(cell);
    wave_.clear();
    ++wave_mark_;
    for (int r : shape.runs_of[cell])
        if (r >= 0) wave_.push_back(r), run_stamp_[r] = wave_mark_;
    bool found = false;
    Mask out[max_len];
    for (int w = 0; w < bound && !wave_.empty() && !found; ++w) {
        next_wave_.clear();
        ++wave_mark_;
        for (int r : wave_) {
            const Run& run = shape.runs[r];
            const int* cells = &shape.run_cells[run.start];
            const int deps = static_cast<int>(link_deps_.size());
            for (int i = 0; i < run.len; ++i)
                if (latest_[cells[i]] >= 0) link_deps_.push_back(latest_[cells[i]]);
            const int dep_count = static_cast<int>(link_deps_.size()) - deps;
            work += hard_cost;
            if (!fill_run(r, trial_, out)) {
                fails = r;
                found = true;
                // The links the failure rests on, and theirs in turn.
                std::vector<char> need(forced_.size(), 0);
                std::vector<int> stack(link_deps_.begin() + deps, link_deps_.end());
                while (!stack.empty()) {
                    const int k = stack.back();
                    stack.pop_back();
                    if (need[k]) continue;
                    need[k] = 1;
                    const Forced& f = forced_[k];
                    stack.insert(stack.end(), link_deps_.begin() + f.deps,
                                 link_deps_.begin() + f.deps + f.dep_count);
                }
                slice.clear();
                for (std::size_t k = 0; k < forced_.size(); ++k)
                    if (need[k]) slice.push_back(forced_[k]);
                break;
            }
            for (int i = 0; i < run.len; ++i) {
                const int x = cells[i];
                if (out[i] == trial_[x] || (!narrow && !single(out[i]))) continue;
                if (latest_[x] == -2) touched_.push_back(x);
                latest_[x] = static_cast<int>(forced_.size());
                forced_.push_back({x, r, out[i], deps, dep_count});
                trial_[x] = out[i];
                for (int other : shape.runs_of[x])
                    if (other >= 0 && other != r && run_stamp_[other] != wave_mark_)
                        next_wave_.push_back(other), run_stamp_[other] = wave_mark_;
            }
        }
        wave_.swap(next_wave_);
    }
    for (int x : touched_) {
        trial_[x] = cand[x];
        latest_[x] = -2;
    }
    touched_.clear();
    return found;
}

bool Ladder::still_holds(int cell, Mask bit, const std::vector<Forced>& links, int fails) {
    std::vector<std::pair<int, Mask>> undo{{cell, trial_[cell]}};
    trial_[cell] = bit;
    Mask out[max_len];
    bool holds = true;
    for (std::size_t k = 0; k < links.size() && holds; ++k) {
        const Forced& f = links[k];
        const Run& run = shape.runs[f.run];
        work += hard_cost;
        holds = fill_run(f.run, trial_, out);
        for (int i = 0; holds && i < run.len; ++i)
            if (shape.run_cells[run.start + i] == f.cell) holds = !(out[i] & ~f.digits);
        undo.push_back({f.cell, trial_[f.cell]});
        trial_[f.cell] = f.digits;
    }
    if (holds) {
        holds = !fill_run(fails, trial_, out);
        if (holds) take_run(fails, trial_);
    }
    // Back in the opposite order: a square narrowed twice gets its first mask.
    for (std::size_t i = undo.size(); i-- > 0;) trial_[undo[i].first] = undo[i].second;
    return holds;
}

template <class Emit>
bool Ladder::long_chains(Emit& emit, bool first_only) {
    emit.tech = Technique::long_chain;
    emit.changed = false;
    trial_ = cand;
    latest_.assign(cand.size(), -2);
    run_stamp_.assign(shape.runs.size(), 0);
    const auto tell = [&](int cell, Mask bit, int fails, const std::vector<Forced>& links) {
        emit(cell, static_cast<Mask>(all_digits & ~bit), [&](Step& s) {
            for (const Forced& l : links) {
                s.runs.push_back(part(l.run, view(l.run)));
                s.squares.push_back(shape.cells[l.cell]);
                s.values.push_back(l.digits);
            }
            s.runs.push_back(part(fails, view(fails)));
            takes_but(shape, fails, cell, takes_, s);
        });
    };
    if (!first_only) {
        // Every supposition whose trace, as found, is short enough, in one
        // look over the board rather than one look each; the trace is not cut
        // down, so when none is this short, the look below decides.
        std::vector<Forced> slice;
        for (bool narrow : {false, true}) {
            for (int c : order_) {
                for (Mask m = cand[c]; m && !single(cand[c]); m &= m - 1) {
                    const auto bit = static_cast<Mask>(m & -m);
                    if (!(cand[c] & bit)) continue;
                    int fails = -1;
                    if (!follow(c, bit, narrow, long_links + 1, slice, fails)) continue;
                    if (static_cast<int>(slice.size()) > long_links || !still_holds(c, bit, slice, fails))
                        continue;
                    tell(c, bit, fails, slice);
                    trial_[c] = cand[c];
                    if (broken_) return true;
                }
            }
            if (emit.changed) return true;
        }
    }
    struct Found {
        int cell;
        Mask bit;
        int fails;
        std::vector<Forced> links;
    };
    // Forced squares alone first: a link that only narrows is harder to hear.
    for (bool narrow : {false, true}) {
        // The few suppositions with the shortest trace, each then cut down to
        // the links it cannot do without; a trace can only be cut shorter.
        constexpr std::size_t kept = 4;
        std::vector<Found> best;
        std::vector<Forced> slice;
        for (int c : order_) {
            if (single(cand[c])) continue;
            for (Mask m = cand[c]; m; m &= m - 1) {
                const int bound =
                    best.size() < kept ? long_links + 1 : static_cast<int>(best.back().links.size());
                int fails = -1;
                const auto bit = static_cast<Mask>(m & -m);
                if (!follow(c, bit, narrow, bound, slice, fails)) continue;
                if (best.size() == kept && slice.size() >= best.back().links.size()) continue;
                Found f{c, bit, fails, slice};
                const auto at = std::upper_bound(
                    best.begin(), best.end(), f,
                    [](const Found& a, const Found& b) { return a.links.size() < b.links.size(); });
                best.insert(at, std::move(f));
                if (best.size() > kept) best.pop_back();
            }
        }
        Found* chosen = nullptr;
        for (Found& f : best) {
            for (std::size_t i = 0; i < f.links.size();) {
                std::vector<Forced> fewer = f.links;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                if (still_holds(f.cell, f.bit, fewer, f.fails))
                    f.links = std::move(fewer);
                else
                    ++i;
            }
            if (!chosen || f.links.size() < chosen->links.size()) chosen = &f;
        }
        if (!chosen || static_cast<int>(chosen->links.size()) > long_links) continue;
        if (!still_holds(chosen->cell, chosen->bit, chosen->links, chosen->fails)) continue;  // takes_
        tell(chosen->cell, chosen->bit, chosen->fails, chosen->links);
        return true;
    }
    return false;
}

template bool Ladder::chains(int, FastEmit&, bool);
template bool Ladder::chains(int, LogEmit&, bool);
template bool Ladder::long_chains(FastEmit&, bool);
template bool Ladder::long_chains(LogEmit&, bool);

}  // namespace numora::detail
