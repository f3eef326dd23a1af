// Long work split among the machine's cores: the threads, the waiting and the progress.
#include "report/parallel_work.h"

#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace zarkelon {
namespace {

// How often the waiting thread tells the progress: often enough for a progress dialog to
// answer its Cancel at once.
constexpr auto kLookEvery = std::chrono::milliseconds(20);

// The progress's units when a part of it is told: fine enough for any bar.
constexpr std::uintmax_t kPartUnits = 1'000'000;

}  // namespace

bool RunPieces(std::size_t pieces, const WorkPiece& work, std::uint64_t steps,
               const WorkProgress& progress) {
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<PieceTicker>> tickers;
    tickers.reserve(pieces);
    for (std::size_t k = 0; k < pieces; ++k) tickers.push_back(std::make_unique<PieceTicker>(stop));
    std::vector<std::exception_ptr> failures(pieces);
    std::mutex mutex;
    std::condition_variable over;
    std::size_t running = pieces;

    bool going = true;
    const auto tell = [&](std::uint64_t done) {
        if (going && progress && !progress(std::min(done, steps), steps)) {
            going = false;
            stop.store(true, std::memory_order_relaxed);
        }
    };
    tell(0);

    std::vector<std::thread> threads;
    threads.reserve(pieces);
    const auto joinAll = [&threads] {
        for (std::thread& thread : threads) thread.join();
    };
    try {
        for (std::size_t k = 0; k < pieces && going; ++k) {
            threads.emplace_back([&, k] {
                try {
                    work(k, *tickers[k]);
                } catch (const WorkStopped&) {
                } catch (...) {
                    failures[k] = std::current_exception();
                }
                const std::lock_guard<std::mutex> lock(mutex);
                --running;
                over.notify_one();
            });
        }
    } catch (...) {
        // No thread to be had: the ones started are stopped first.
        stop.store(true, std::memory_order_relaxed);
        joinAll();
        throw;
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Pieces never started (a stop before) count as over.
        running -= pieces - threads.size();
        while (!over.wait_for(lock, kLookEvery, [&running] { return running == 0; })) {
            lock.unlock();
            std::uint64_t done = 0;
            for (const auto& ticker : tickers) done += ticker->Done();
            tell(done);
            lock.lock();
        }
    }
    joinAll();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    tell(steps);
    return going;
}

std::size_t UsableCores() {
    // The cores the program may run on, which taskset or a container may have cut below the
    // machine's.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0) return static_cast<std::size_t>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

std::size_t PieceCount(std::size_t count, std::size_t smallest) {
    const std::size_t cores = UsableCores();
    const std::size_t most = std::min(cores, kMostPieces);
    return std::clamp<std::size_t>(count / std::max<std::size_t>(smallest, 1), 1, most);
}

WorkProgress ProgressPart(const WorkProgress& whole, double from, double to) {
    if (!whole) return {};
    return [whole, from, to](std::uintmax_t done, std::uintmax_t total) {
        const double share = total ? static_cast<double>(done) / static_cast<double>(total) : 0;
        const double at = from + (to - from) * std::clamp(share, 0.0, 1.0);
        return whole(static_cast<std::uintmax_t>(at * static_cast<double>(kPartUnits)), kPartUnits);
    };
}

}  // namespace zarkelon
