#include "platform/jobs/parallel_for.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>

#include "platform/jobs/job_system.h"

namespace Engine::Jobs {

void ParallelForImpl(size_t begin, size_t end, size_t grain,
                     FunctionRef<void(size_t, size_t)> body) {
    if (begin >= end) return;
    grain = std::max<size_t>(grain, 1);
    // A range of one chunk, or a single thread, gains nothing from the scheduler: run the chunks
    // here in order, which also keeps single-thread runs free of task overhead.
    if (end - begin <= grain || ActiveThreadCount() <= 1) {
        for (size_t from = begin; from < end; from += std::min(grain, end - from))
            body(from, from + std::min(grain, end - from));
        return;
    }
    tbb::parallel_for(tbb::blocked_range<size_t>(begin, end, grain),
                      [&body](const tbb::blocked_range<size_t>& r) { body(r.begin(), r.end()); });
}

}  // namespace Engine::Jobs
