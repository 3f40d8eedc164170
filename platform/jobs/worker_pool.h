#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/jobs/function_ref.h"

namespace Engine::Jobs {

// The threads behind the parallel loops. Workers sleep on a condition variable between loops and
// only as many are woken as a loop has chunks left to share; none of them spins while waiting, so
// an idle pool costs nothing. One loop at a time owns the pool: a loop started from a worker, or
// from another thread while the pool is busy, runs on its own thread.
class WorkerPool {
public:
    // The process's pool; its threads start on the first loop that wants them.
    static WorkerPool& Instance();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // What the calling thread did itself in a shared loop: its own chunks and the time they took
    // (the workers' time is theirs: a worker waiting for a core must not make chunks look dear).
    struct Share {
        bool ran = false;  // false: the pool was taken and nothing ran
        size_t ownChunks = 0;
        std::chrono::nanoseconds ownTime{};
    };

    // Runs body(chunk) for every chunk in [first, count) with up to `helpers` workers beside the
    // calling thread, and returns once all have run. After an exception no further chunk starts;
    // the first exception is rethrown here. Runs nothing when the pool is taken (the caller then
    // runs the chunks itself).
    Share Run(size_t first, size_t count, size_t helpers, FunctionRef<void(size_t)> body);

    // Loops handed to the pool so far, and the workers they woke in all.
    struct Stats {
        uint64_t sharedLoops = 0;
        uint64_t workersWoken = 0;
    };
    Stats stats() const;

    // True on a pool thread and on a thread inside Share: loops started there run inline.
    static bool InsideLoop();

private:
    WorkerPool();
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine::Jobs
