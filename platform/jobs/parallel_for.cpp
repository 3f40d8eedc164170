#include "platform/jobs/parallel_for.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "platform/jobs/job_system.h"
#include "platform/jobs/worker_pool.h"

namespace Engine::Jobs {
namespace {

using Clock = std::chrono::steady_clock;
using Nanoseconds = std::chrono::duration<double, std::nano>;

// The least work a woken worker should get. Waking a sleeping thread and handing the loop over
// costs some tens of microseconds of the machine's time, and the worker starts on cold caches;
// a share smaller than this costs more CPU than it saves wall time.
constexpr Nanoseconds kWorkerShare = std::chrono::microseconds(250);

// What one index of each loop in the code cost last time (by the kind of its body), so that a
// loop worth sharing is shared from its first chunk. Each calling thread keeps its own.
thread_local std::unordered_map<const void*, double> tNanosecondsPerIndex;

// Workers worth waking beside the calling thread for work of this length: every thread taking
// part should get a worker's share at least, and a chunk at least.
size_t HelpersFor(Nanoseconds work, size_t chunks, size_t threads) {
    const auto shares = size_t(work / kWorkerShare);
    if (shares < 2 || chunks < 2) return 0;
    return std::min({threads - 1, chunks - 1, shares - 1});
}

}  // namespace

void ParallelForImpl(size_t begin, size_t end, size_t grain,
                     FunctionRef<void(size_t, size_t)> body) {
    if (begin >= end) return;
    grain = std::max<size_t>(grain, 1);
    const size_t chunks = (end - begin - 1) / grain + 1;
    auto chunk = [&](size_t c) {
        const size_t from = begin + c * grain;
        body(from, from + std::min(grain, end - from));
    };
    const size_t threads = ActiveThreadCount();
    // One chunk, one thread, or a loop inside a loop (the workers are busy with the outer
    // one): the chunks run here, in order.
    if (chunks == 1 || threads <= 1 || WorkerPool::InsideLoop()) {
        for (size_t c = 0; c < chunks; ++c) chunk(c);
        return;
    }

    const size_t indices = end - begin;
    double& perIndex = tNanosecondsPerIndex[body.kind()];
    // Only this thread's own chunks are timed: a worker held up by a busy machine must not
    // make the loop look dearer, or every frame would wake more of them.
    auto remember = [&](Nanoseconds spent, size_t ranChunks) {
        if (ranChunks == 0) return;
        const double ranIndices = double(ranChunks) * double(indices) / double(chunks);
        const double measured = spent.count() / ranIndices;
        perIndex = perIndex > 0 ? 0.5 * (perIndex + measured) : measured;
    };
    FunctionRef<void(size_t)> run(chunk);
    auto& pool = WorkerPool::Instance();

    // A loop known to be worth it is shared at once.
    if (perIndex > 0)
        if (size_t helpers = HelpersFor(Nanoseconds(perIndex * double(indices)), chunks, threads);
            helpers > 0)
            if (const auto share = pool.Run(0, chunks, helpers, run); share.ran) {
                remember(share.ownTime, share.ownChunks);
                return;
            }

    // Otherwise the chunks run here, in order, for as long as what is left looks too small to
    // share; the first ones show what a chunk costs. Most of the game's loops never wake a
    // worker.
    const auto start = Clock::now();
    size_t c = 0;
    while (c < chunks) {
        chunk(c);
        ++c;
        // A few cheap chunks say little (the first one pays for cold caches): judge only once
        // the work done so far is a fair sample.
        const Nanoseconds done = Clock::now() - start;
        if (done < kWorkerShare / 4) continue;
        const Nanoseconds left = done * double(chunks - c) / double(c);
        const size_t helpers = HelpersFor(left, chunks - c, threads);
        if (helpers == 0) continue;
        if (const auto share = pool.Run(c, chunks, helpers, run); share.ran) {
            remember(done + share.ownTime, c + share.ownChunks);
            return;
        }
    }
    remember(Clock::now() - start, chunks);
}

}  // namespace Engine::Jobs
