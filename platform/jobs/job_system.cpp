#include "platform/jobs/job_system.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Engine::Jobs {
namespace {

// The limits of the job systems alive now; the smallest applies.
struct Limits {
    std::mutex mutex;
    std::vector<size_t> held;
    std::atomic<size_t> active{0};  // 0: no limit

    static Limits& Instance() {
        static Limits limits;
        return limits;
    }
    void Update() {
        active.store(held.empty() ? 0 : *std::min_element(held.begin(), held.end()),
                     std::memory_order_relaxed);
    }
};

size_t CountHardwareThreads() {
#if defined(__linux__)
    // The cores this process may run on (taskset and container limits), not the machine's.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

struct JobSystem::Limit {
    explicit Limit(size_t threads) : threads(threads) {
        Limits& l = Limits::Instance();
        std::lock_guard lock(l.mutex);
        l.held.push_back(threads);
        l.Update();
    }
    ~Limit() {
        Limits& l = Limits::Instance();
        std::lock_guard lock(l.mutex);
        l.held.erase(std::find(l.held.begin(), l.held.end(), threads));
        l.Update();
    }
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;
    size_t threads;
};

size_t ActiveThreadCount() {
    const size_t all = HardwareThreadCount();
    const size_t limit = Limits::Instance().active.load(std::memory_order_relaxed);
    return limit == 0 ? all : std::min(limit, all);
}

size_t HardwareThreadCount() {
    static const size_t count = CountHardwareThreads();
    return count;
}

JobSystem::JobSystem(size_t threadCount) {
    SetThreadCount(threadCount);
}

JobSystem::~JobSystem() = default;

void JobSystem::SetThreadCount(size_t threadCount) {
    threadCount_ = threadCount == 0 ? HardwareThreadCount() : threadCount;
    // The old limit goes first so that the new one is the only one this system holds.
    limit_.reset();
    limit_ = std::make_unique<Limit>(threadCount_);
}

}  // namespace Engine::Jobs
