#include "platform/jobs/job_system.h"

#include <tbb/global_control.h>
#include <tbb/info.h>

#include <algorithm>

namespace Engine::Jobs {

struct JobSystem::Limit {
    explicit Limit(size_t threads)
        : control(tbb::global_control::max_allowed_parallelism, threads) {}
    tbb::global_control control;
};

size_t ActiveThreadCount() {
    return tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism);
}

size_t HardwareThreadCount() {
    return static_cast<size_t>(std::max(1, tbb::info::default_concurrency()));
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
