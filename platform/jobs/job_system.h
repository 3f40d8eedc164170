#pragma once

#include <cstddef>
#include <memory>

namespace Engine::Jobs {

// The number of threads parallel loops may use right now, the calling thread included: the
// hardware concurrency unless a JobSystem limits it.
size_t ActiveThreadCount();
// The hardware concurrency (what ActiveThreadCount is without a limit).
size_t HardwareThreadCount();

// Sets how many threads the parallel loops use while it lives. The application keeps one for
// its whole run; a benchmark or a test may hold its own for a while. The limit is process-wide
// (there is one worker pool); when several job systems live at once the smallest limit
// applies. A count of 1 makes every loop run inline on the calling thread, which single-thread
// benchmarks and deterministic tests use.
class JobSystem {
public:
    // 0 means the hardware concurrency.
    explicit JobSystem(size_t threadCount = 0);
    ~JobSystem();
    JobSystem(const JobSystem&) = delete;
    JobSystem& operator=(const JobSystem&) = delete;

    void SetThreadCount(size_t threadCount);
    // The count this system asks for, 0 resolved to the hardware concurrency (the effective
    // count is ActiveThreadCount()).
    size_t ThreadCount() const { return threadCount_; }

private:
    struct Limit;
    std::unique_ptr<Limit> limit_;
    size_t threadCount_ = 0;
};

}  // namespace Engine::Jobs
