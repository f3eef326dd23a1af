// Long work over a list split among the machine's cores, telling how far it has come and
// stopping when asked: the summary's sorting and its sort keys.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "jobs/read_progress.h"

namespace zarkelon {

// Thrown by PieceTicker::Step inside a piece of work once the work is to stop; RunPieces
// catches it. A piece in the middle of std::sort leaves it so, its range in some order.
struct WorkStopped {};

// How one piece of the work counts its steps for the progress and hears that it is to stop.
// Each piece has its own, and only the piece's thread calls Step; the thread that runs the
// pieces reads Done. On a cache line of its own, as each piece counts all the time.
class alignas(64) PieceTicker {
public:
    explicit PieceTicker(const std::atomic<bool>& stop) : stop_(stop) {}

    // One more step. Every kStepsBetweenLooks steps it tells the count and throws WorkStopped
    // once a stop has been asked for: a comparison or an item costs a counter, no more.
    void Step() {
        if ((++steps_ & kStepsBetweenLooks) == 0) Look();
    }

    std::uint64_t Done() const { return done_.load(std::memory_order_relaxed); }

private:
    static constexpr std::uint64_t kStepsBetweenLooks = 1023;

    void Look() {
        done_.store(steps_, std::memory_order_relaxed);
        if (stop_.load(std::memory_order_relaxed)) throw WorkStopped{};
    }

    const std::atomic<bool>& stop_;
    std::uint64_t steps_ = 0;
    std::atomic<std::uint64_t> done_{0};
};

// One piece of the work: `piece` from 0, its own ticker.
using WorkPiece = std::function<void(std::size_t piece, PieceTicker& ticker)>;

// Runs work(piece, ticker) for every piece from 0 to `pieces` - 1 at once, each on a thread of
// its own, while the calling thread waits and tells `progress` the steps the pieces have made
// (at most `steps`) of `steps`: at the start, every few hundredths of a second, and at the
// end. True when every piece has finished and progress never answered false; once it does,
// the pieces are asked to stop (their tickers throw WorkStopped), all are waited for, and the
// result is false, with the pieces' data in whatever state they left it. Any other exception
// a piece throws comes out of RunPieces once all pieces are over.
bool RunPieces(std::size_t pieces, const WorkPiece& work, std::uint64_t steps,
               const WorkProgress& progress);

// The cores the program may run on: the machine's, less those its affinity leaves out.
std::size_t UsableCores();

// How many pieces to split work on `count` items into: one per usable core (at most
// kMostPieces), none of fewer than `smallest` items, and at least one.
inline constexpr std::size_t kMostPieces = 16;
std::size_t PieceCount(std::size_t count, std::size_t smallest);

// The first item of `piece` of `pieces` over `count` items; piece `pieces` gives `count`.
inline std::size_t PieceStart(std::size_t count, std::size_t pieces, std::size_t piece) {
    // count·piece/pieces without the product, which could overflow.
    return count / pieces * piece + count % pieces * piece / pieces;
}

// The part of `whole` from share `from` to share `to` of it (0 <= from <= to <= 1): a stage of
// longer work tells its own done and total, which `whole` hears as that stretch of its bar.
// Empty when `whole` is.
WorkProgress ProgressPart(const WorkProgress& whole, double from, double to);

// Sorts `items` by `less` (a strict total order, so that the result is the one std::sort
// gives) on up to one thread per core: runs sorted at once, then merged pairwise, also at
// once, telling `progress` how far it has come. False when progress stopped it: `items` is
// then in some order of the same items.
template <typename T, typename Less>
bool SortInParallel(std::vector<T>& items, const Less& less, const WorkProgress& progress) {
    const std::size_t n = items.size();
    const std::size_t pieces = PieceCount(n, 16384);
    std::vector<std::size_t> runs(pieces + 1);
    for (std::size_t k = 0; k <= pieces; ++k) runs[k] = PieceStart(n, pieces, k);

    // The steps: about c·log2(c) comparisons to sort a run of c, then one per item and
    // merging round; the bar is shared out so.
    double sortSteps = 0;
    for (std::size_t k = 0; k < pieces; ++k) {
        const auto c = static_cast<double>(runs[k + 1] - runs[k]);
        sortSteps += c * std::log2(std::max(c, 2.0));
    }
    std::size_t rounds = 0;
    while ((std::size_t{1} << rounds) < pieces) ++rounds;
    const double mergeSteps = static_cast<double>(n) * static_cast<double>(rounds);
    const double sorted = rounds == 0 ? 1 : sortSteps / (sortSteps + mergeSteps);
    const auto merged = [sorted, rounds](std::size_t round) {
        return sorted + (1 - sorted) * static_cast<double>(round) / static_cast<double>(rounds);
    };

    const WorkPiece sortRun = [&items, &runs, &less](std::size_t k, PieceTicker& ticker) {
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(runs[k]),
                  items.begin() + static_cast<std::ptrdiff_t>(runs[k + 1]),
                  [&less, &ticker](const T& a, const T& b) {
                      ticker.Step();
                      return less(a, b);
                  });
    };
    if (!RunPieces(pieces, sortRun, static_cast<std::uint64_t>(sortSteps),
                   ProgressPart(progress, 0, sorted)))
        return false;

    std::vector<T> other(pieces > 1 ? n : 0);
    std::vector<T>* from = &items;
    std::vector<T>* to = &other;
    for (std::size_t round = 0; runs.size() > 2; ++round) {
        // Runs 2k and 2k + 1 become run k of the next round; an odd last run is copied over.
        const std::size_t count = runs.size() - 1;
        const std::size_t merges = (count + 1) / 2;
        const WorkPiece merge = [&](std::size_t k, PieceTicker& ticker) {
            const T* a = from->data() + runs[2 * k];
            const T* aEnd = from->data() + runs[std::min(2 * k + 1, count)];
            const T* b = aEnd;
            const T* bEnd = from->data() + runs[std::min(2 * k + 2, count)];
            T* out = to->data() + runs[2 * k];
            while (a != aEnd && b != bEnd) {
                ticker.Step();
                *out++ = less(*b, *a) ? *b++ : *a++;
            }
            out = std::copy(a, aEnd, out);
            std::copy(b, bEnd, out);
        };
        if (!RunPieces(merges, merge, n, ProgressPart(progress, merged(round), merged(round + 1))))
            return false;
        std::vector<std::size_t> next;
        for (std::size_t k = 0; k < runs.size(); k += 2) next.push_back(runs[k]);
        if (next.back() != n) next.push_back(n);
        runs = std::move(next);
        std::swap(from, to);
    }
    if (from != &items) items.swap(*from);
    return true;
}

}  // namespace zarkelon
