#include "platform/jobs/worker_pool.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Jobs {
namespace {

thread_local bool tInsideLoop = false;

// Chunks of one loop, claimed one at a time by whoever is free.
struct Loop {
    FunctionRef<void(size_t)> body;
    size_t count;
    std::atomic<size_t> next;
    std::atomic<size_t> done{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::exception_ptr error;

    Loop(FunctionRef<void(size_t)> b, size_t first, size_t n) : body(b), count(n), next(first) {}

    // Runs chunks until none is left; returns how many this thread claimed.
    size_t Work() {
        size_t claimed = 0;
        for (size_t c = next.fetch_add(1, std::memory_order_relaxed); c < count;
             c = next.fetch_add(1, std::memory_order_relaxed)) {
            ++claimed;
            if (failed.load(std::memory_order_relaxed)) continue;
            try {
                body(c);
            } catch (...) {
                std::lock_guard lock(errorMutex);
                if (!error) error = std::current_exception();
                failed.store(true, std::memory_order_relaxed);
            }
        }
        return claimed;
    }
};

class InsideLoopScope {
public:
    InsideLoopScope() : previous_(std::exchange(tInsideLoop, true)) {}
    ~InsideLoopScope() { tInsideLoop = previous_; }

private:
    bool previous_;
};

}  // namespace

struct WorkerPool::State {
    std::mutex owner;  // held by the loop that has the pool
    std::mutex mutex;  // guards the fields below
    std::condition_variable wake;
    Loop* loop = nullptr;
    size_t wanted = 0;  // workers still to join the current loop
    bool stop = false;
    std::vector<std::thread> threads;
    // Workers between joining a loop and leaving it: the loop lives until this is zero.
    std::atomic<int> inside{0};
    std::atomic<uint64_t> sharedLoops{0};
    std::atomic<uint64_t> workersWoken{0};

    void WorkerMain() {
        tInsideLoop = true;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stop || (loop && wanted > 0); });
            if (stop) return;
            --wanted;
            Loop* joined = loop;
            inside.fetch_add(1, std::memory_order_relaxed);
            lock.unlock();
            Finish(*joined, joined->Work());
            // The loop may be gone once this reaches zero; the counter lives with the pool.
            if (inside.fetch_sub(1, std::memory_order_acq_rel) == 1) inside.notify_all();
            lock.lock();
        }
    }

    static void Finish(Loop& loop, size_t claimed) {
        if (claimed == 0) return;
        loop.done.fetch_add(claimed, std::memory_order_acq_rel);
        loop.done.notify_all();
    }
};

WorkerPool::WorkerPool() : state_(std::make_unique<State>()) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
    }
    state_->wake.notify_all();
    for (std::thread& t : state_->threads) t.join();
}

WorkerPool& WorkerPool::Instance() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::Stats WorkerPool::stats() const {
    return {state_->sharedLoops.load(std::memory_order_relaxed),
            state_->workersWoken.load(std::memory_order_relaxed)};
}

bool WorkerPool::InsideLoop() {
    return tInsideLoop;
}

WorkerPool::Share WorkerPool::Run(size_t first, size_t count, size_t helpers,
                                  FunctionRef<void(size_t)> body) {
    State& s = *state_;
    std::unique_lock owner(s.owner, std::try_to_lock);
    if (!owner) return {};
    Share share{true};
    if (first >= count) return share;

    while (s.threads.size() < helpers) s.threads.emplace_back([&s] { s.WorkerMain(); });

    s.sharedLoops.fetch_add(1, std::memory_order_relaxed);
    s.workersWoken.fetch_add(helpers, std::memory_order_relaxed);
    Loop loop(body, first, count);
    {
        std::lock_guard lock(s.mutex);
        s.loop = &loop;
        s.wanted = helpers;
    }
    for (size_t i = 0; i < helpers; ++i) s.wake.notify_one();
    {
        InsideLoopScope scope;
        const auto start = std::chrono::steady_clock::now();
        share.ownChunks = loop.Work();
        share.ownTime = std::chrono::steady_clock::now() - start;
        State::Finish(loop, share.ownChunks);
    }

    const size_t total = count - first;
    for (size_t d = loop.done.load(std::memory_order_acquire); d < total;
         d = loop.done.load(std::memory_order_acquire))
        loop.done.wait(d, std::memory_order_acquire);
    // No worker joins from here on; wait for the ones still on their way out.
    {
        std::lock_guard lock(s.mutex);
        s.loop = nullptr;
        s.wanted = 0;
    }
    for (int n = s.inside.load(std::memory_order_acquire); n != 0;
         n = s.inside.load(std::memory_order_acquire))
        s.inside.wait(n, std::memory_order_acquire);

    if (loop.error) std::rethrow_exception(loop.error);
    return share;
}

}  // namespace Engine::Jobs
