/*
 * Checks that a parallel loop covers its range exactly once, gives the same results as a plain
 * loop, passes exceptions on and wakes workers only when the work is worth it. A JobSystem object
 * sets the thread limit for as long as it lives, so tests create one in a scope and run
 * ParallelFor under it. Whether work was really shared is read from the worker pool's counters, by
 * comparing values from before and after a loop. Several checks depend on real time, so the bodies
 * burn a set amount of it to make sharing worthwhile.
 */
#include "platform/jobs/parallel_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/jobs/job_system.h"
#include "platform/jobs/worker_pool.h"

namespace {

using Engine::Jobs::JobSystem;
using Engine::Jobs::ParallelFor;

// The thread counts every behaviour is checked under: inline, two, eight, the whole machine.
std::vector<size_t> ThreadCounts() {
    // Counts stay ascending and without duplicates, because one is added only if it is above the
    // last and within the hardware's count. Four hardware threads give 1, 2, 4; sixteen give 1, 2,
    // 8, 16; a single one leaves just 1.
    std::vector<size_t> counts{1};
    for (size_t n : {size_t(2), size_t(8), Engine::Jobs::HardwareThreadCount()})
        if (n > counts.back() && n <= Engine::Jobs::HardwareThreadCount()) counts.push_back(n);
    return counts;
}

// The pool is one shared instance whose counters carry over from earlier loops, so only the
// difference between two snapshots means anything.
Engine::Jobs::WorkerPool::Stats PoolStats() {
    return Engine::Jobs::WorkerPool::Instance().stats();
}

// Work that takes about this long, whatever the machine: enough to be worth a worker.
void Busy(std::chrono::microseconds length) {
    // Spins instead of sleeping, so the thread stays occupied for the whole time.
    const auto until = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < until) {
    }
}

// A half-open range: begin is visited, end is not.
struct RangeCase {
    size_t begin, end, grain;
};

// Covers the awkward shapes: a single index, a grain larger than the range, a grain of zero, a
// start other than zero, a length of exactly one grain (4113 - 17 = 4096) and one that leaves a
// remainder (12345 by 1000 leaves 345).
const std::vector<RangeCase> kRanges = {
    {0, 1, 1},   {0, 1000, 1}, {5, 1005, 7},     {0, 100000, 64},
    {3, 4, 100}, {0, 10, 0},   {17, 4113, 4096}, {0, 12345, 1000},
};

TEST(ParallelForTest, VisitsEveryIndexOfTheRangeExactlyOnce) {
    for (size_t threads : ThreadCounts()) {
        JobSystem jobs(threads);
        for (const RangeCase& r : kRanges) {
            SCOPED_TRACE(testing::Message() << threads << " threads, [" << r.begin << ", " << r.end
                                            << ") grain " << r.grain);
            // Eight slots past the end, like those before begin, must stay at zero, so a loop that
            // overruns slightly is caught by the count and does not write outside the vector.
            std::vector<std::atomic<int>> visits(r.end + 8);
            ParallelFor(r.begin, r.end, r.grain, [&](size_t i) { visits[i].fetch_add(1); });
            // Mismatches are counted and checked once, so a broken loop gives one failure and not
            // up to 100000.
            size_t wrong = 0;
            for (size_t i = 0; i < visits.size(); ++i)
                if (visits[i].load() != ((i >= r.begin && i < r.end) ? 1 : 0)) ++wrong;
            EXPECT_EQ(wrong, 0u);
        }
    }
}

TEST(ParallelForTest, ChunksTileTheRangeWithoutOverlap) {
    for (size_t threads : ThreadCounts()) {
        JobSystem jobs(threads);
        for (const RangeCase& r : kRanges) {
            SCOPED_TRACE(testing::Message() << threads << " threads, [" << r.begin << ", " << r.end
                                            << ") grain " << r.grain);
            std::mutex mutex;
            std::vector<std::pair<size_t, size_t>> chunks;
            // A body with two parameters receives whole chunks, from and to, instead of single
            // indices. Chunks may arrive from several threads at once, hence the lock.
            ParallelFor(r.begin, r.end, r.grain, [&](size_t from, size_t to) {
                std::lock_guard lock(mutex);
                chunks.emplace_back(from, to);
            });
            // Arrival order is arbitrary. Once sorted, the chunks tile the range if the first
            // starts at begin, the last stops at end and each one starts where the previous one
            // stopped; a gap or an overlap breaks that last equality.
            std::sort(chunks.begin(), chunks.end());
            ASSERT_FALSE(chunks.empty());
            EXPECT_EQ(chunks.front().first, r.begin);
            EXPECT_EQ(chunks.back().second, r.end);
            for (size_t i = 0; i < chunks.size(); ++i) {
                EXPECT_LT(chunks[i].first, chunks[i].second);
                if (i > 0) {
                    EXPECT_EQ(chunks[i - 1].second, chunks[i].first);
                }
            }
        }
    }
}

// For the range from 10 to 3, the length computed as end - begin would wrap round to a huge
// unsigned number, so the order has to be checked before subtracting.
TEST(ParallelForTest, EmptyAndReversedRangesRunNothing) {
    for (size_t threads : ThreadCounts()) {
        JobSystem jobs(threads);
        int calls = 0;
        ParallelFor(0, 0, 1, [&](size_t) { ++calls; });
        ParallelFor(10, 10, 4, [&](size_t, size_t) { ++calls; });
        ParallelFor(10, 3, 1, [&](size_t) { ++calls; });
        EXPECT_EQ(calls, 0);
    }
}

// Per-group work as the game's movement jobs do it: every group reads the shared positions
// and writes only its own slots. A plain loop gives the reference.
std::vector<float> GroupJobs(size_t groups, size_t perGroup, bool parallel) {
    std::vector<float> positions(groups * perGroup);
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = std::sin(0.37f * float(i));
    std::vector<float> out(positions.size());
    // Each output value is summed by one thread, in the fixed order of positions. Float addition
    // depends on order, so splitting a single sum across threads would change its rounding and
    // break the exact comparison.
    auto job = [&](size_t g) {
        for (size_t k = 0; k < perGroup; ++k) {
            float p = positions[g * perGroup + k];
            float push = 0.f;
            for (float q : positions) push += std::tanh(p - q);  // every other jelly
            out[g * perGroup + k] = push;
        }
    };
    if (parallel)
        ParallelFor(0, groups, 1, job);
    else
        for (size_t g = 0; g < groups; ++g) job(g);
    return out;
}

// With 24 groups of 40 there are 960 values, each summed over all 960 positions.
TEST(ParallelForTest, ResultsAreTheSameForEveryThreadCount) {
    const std::vector<float> reference = GroupJobs(24, 40, false);
    for (size_t threads : ThreadCounts()) {
        SCOPED_TRACE(threads);
        JobSystem jobs(threads);
        const auto before = PoolStats();
        EXPECT_EQ(GroupJobs(24, 40, true), reference);  // bit for bit
        // Work this large is shared, so the comparison covers the workers too.
        if (threads > 1) {
            EXPECT_GT(PoolStats().sharedLoops, before.sharedLoops);
        }
    }
}

// A thread count of 0 means all hardware threads, so nothing but the small size of the loop keeps
// it on the caller.
TEST(ParallelForTest, SmallLoopsRunOnTheCallingThreadWithoutWakingWorkers) {
    JobSystem jobs(0);
    const auto caller = std::this_thread::get_id();
    std::vector<int> squares(500);
    // Fifty frames' worth of small loops. The loop is judged by the wall clock, so a caller
    // the machine holds up in the middle of one may share it: a rare round, never the rule.
    int shared = 0;
    for (int round = 0; round < 50; ++round) {
        const auto before = PoolStats();
        // Atomic because workers could set it at the same time if the loop were shared after all.
        std::atomic<bool> elsewhere = false;
        ParallelFor(0, squares.size(), 1, [&](size_t i) {
            squares[i] = int(i * i);
            if (std::this_thread::get_id() != caller) elsewhere = true;
        });
        // The counter is needed besides the thread check: a worker may be woken and find no index
        // left to run.
        if (elsewhere || PoolStats().workersWoken != before.workersWoken) ++shared;
    }
    EXPECT_LE(shared, 5);
    EXPECT_EQ(squares[499], 499 * 499);
}

// The caller takes part in its own loop, so the limit is one less than the smaller of threads and
// chunks: 3 chunks allow 2 workers, 2 threads allow 1, and 8 threads with 40 chunks allow 7.
TEST(ParallelForTest, WakesNoMoreWorkersThanChunksOrThreadsAllow) {
    if (Engine::Jobs::HardwareThreadCount() < 3) GTEST_SKIP() << "needs three cores";
    struct Case {
        size_t threads, chunks, most;  // at most `most` workers beside the caller
    };
    // Two rounds of each: the first learns what a chunk costs (two chunks cannot be shared
    // before one has run), the second is shared from its first chunk.
    for (Case c : {Case{0, 3, 2}, Case{2, 16, 1}, Case{0, 2, 1}, Case{8, 40, 7}}) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(testing::Message()
                         << c.threads << " threads, " << c.chunks << " chunks, round " << round);
            // Made anew each round, so what the first round learned about the cost has to outlast
            // the JobSystem.
            JobSystem jobs(c.threads);
            const auto before = PoolStats();
            std::vector<std::atomic<int>> visits(c.chunks);
            ParallelFor(0, c.chunks, 1, [&](size_t i) {
                Busy(std::chrono::milliseconds(1));
                visits[i].fetch_add(1);
            });
            const auto after = PoolStats();
            // Left out only for two chunks in the first round, where sharing is not yet expected.
            // The upper limit below holds in every round.
            if (round == 1 || c.chunks > 2) {
                EXPECT_EQ(after.sharedLoops, before.sharedLoops + 1);
                EXPECT_GE(after.workersWoken, before.workersWoken + 1);
            }
            EXPECT_LE(after.workersWoken, before.workersWoken + c.most);
            for (auto& v : visits) EXPECT_EQ(v.load(), 1);
        }
    }
}

// The body appends to a plain vector and sets a plain bool without a lock, which is valid only
// because a limit of one thread keeps every call on the caller.
TEST(ParallelForTest, OneThreadRunsInlineInAscendingOrder) {
    JobSystem jobs(1);
    std::vector<size_t> order;
    bool elsewhere = false;
    const auto caller = std::this_thread::get_id();
    ParallelFor(0, 1000, 16, [&](size_t i) {
        order.push_back(i);
        elsewhere |= std::this_thread::get_id() != caller;
    });
    EXPECT_FALSE(elsewhere);
    ASSERT_EQ(order.size(), 1000u);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
}

// Inner loops start from inside outer bodies, so threads that are already busy wait for further
// work. A scheduler that only blocked while waiting could hang here. The slot g * inner + i is
// unique to each pair, so a lost or repeated inner index shows up as a wrong count.
TEST(ParallelForTest, NestedLoopsCompleteEveryInnerIndex) {
    for (size_t threads : ThreadCounts()) {
        SCOPED_TRACE(threads);
        JobSystem jobs(threads);
        const size_t outer = 16, inner = 2000;
        std::vector<std::atomic<int>> visits(outer * inner);
        ParallelFor(0, outer, 1, [&](size_t g) {
            ParallelFor(0, inner, 64, [&](size_t i) { visits[g * inner + i].fetch_add(1); });
        });
        size_t wrong = 0;
        for (auto& v : visits) wrong += v.load() != 1;
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(ParallelForTest, AnExceptionFromTheBodyReachesTheCaller) {
    for (size_t threads : ThreadCounts()) {
        SCOPED_TRACE(threads);
        JobSystem jobs(threads);
        auto body = [](size_t i) {
            if (i == 777) throw std::runtime_error("bad jelly");
        };
        EXPECT_THROW(ParallelFor(0, 5000, 8, body), std::runtime_error);
        // The same from chunks heavy enough to run on the workers.
        auto heavy = [](size_t i) {
            // One index in every eight is slow, which matches the grain: a chunk costs about 200
            // microseconds, and the 625 chunks come to roughly 125 ms of work. Index 777 follows
            // the slow index 776, so the throw comes after real work.
            if (i % 8 == 0) Busy(std::chrono::microseconds(200));
            if (i == 777) throw std::runtime_error("bad jelly");
        };
        EXPECT_THROW(ParallelFor(0, 5000, 8, heavy), std::runtime_error);
        // The scheduler is usable afterwards.
        std::atomic<size_t> sum{0};
        // The indices 0 to 99 add up to 4950. A loop left half finished by the exceptions above
        // could spoil this one.
        ParallelFor(0, 100, 1, [&](size_t i) { sum += i; });
        EXPECT_EQ(sum.load(), 4950u);
    }
}

// ThreadCount gives the object's own setting, while ActiveThreadCount gives what loops may really
// use. On a machine with one hardware thread, a setting of 2 still reads as 2 but only 1 is
// active. The first check needs every JobSystem from earlier tests to be gone.
TEST(JobSystemTest, LimitsTheThreadCountWhileItLives) {
    const size_t all = Engine::Jobs::HardwareThreadCount();
    EXPECT_EQ(Engine::Jobs::ActiveThreadCount(), all);
    {
        JobSystem jobs(1);
        EXPECT_EQ(jobs.ThreadCount(), 1u);
        EXPECT_EQ(Engine::Jobs::ActiveThreadCount(), 1u);
        jobs.SetThreadCount(2);
        EXPECT_EQ(jobs.ThreadCount(), 2u);
        EXPECT_EQ(Engine::Jobs::ActiveThreadCount(), std::min<size_t>(2, all));
        jobs.SetThreadCount(0);
        EXPECT_EQ(jobs.ThreadCount(), all);
        {
            JobSystem single(1);  // the tighter of two limits applies
            EXPECT_EQ(Engine::Jobs::ActiveThreadCount(), 1u);
        }
        // The inner limit ends with its scope, and the outer object, set to all threads, applies
        // again.
        EXPECT_EQ(Engine::Jobs::ActiveThreadCount(), all);
    }
    EXPECT_EQ(Engine::Jobs::ActiveThreadCount(), all);
}

}  // namespace
