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
    const auto start = Clock::now();
    auto remember = [&](size_t helpers) {
        // Wall time over the threads that took part: about what the work costs on one.
        const Nanoseconds spent = Clock::now() - start;
        double& perIndex = tNanosecondsPerIndex[body.kind()];
        const double measured = spent.count() * double(helpers + 1) / double(indices);
        perIndex = perIndex > 0 ? 0.5 * (perIndex + measured) : measured;
    };
    FunctionRef<void(size_t)> run(chunk);
    auto& pool = WorkerPool::Instance();

    // A loop known to be worth it is shared at once.
    if (auto known = tNanosecondsPerIndex.find(body.kind()); known != tNanosecondsPerIndex.end())
        if (size_t helpers =
                HelpersFor(Nanoseconds(known->second * double(indices)), chunks, threads);
            helpers > 0 && pool.Share(0, chunks, helpers, run)) {
            remember(helpers);
            return;
        }

    // Otherwise the chunks run here, in order, for as long as what is left looks too small to
    // share; the first ones show what a chunk costs. Most of the game's loops never wake a
    // worker.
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
        if (helpers > 0 && pool.Share(c, chunks, helpers, run)) {
            remember(helpers);
            return;
        }
    }
    remember(0);
}

}  // namespace Engine::Jobs
