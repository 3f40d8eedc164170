#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/jobs/function_ref.h"

// Parallel loops over index ranges, finished before the call returns.
//
// The body runs on the calling thread and on the job system's workers at the same time, so it
// must write only the slots that belong to the indices it was given (its own outputs, its own
// group's buffers) and only read shared state that nobody writes during the loop. Done that
// way, the result does not depend on the thread count or on how the range was split.
namespace Engine::Jobs {

// Splits [begin, end) into chunks of about `grain` indices and calls body(chunkBegin,
// chunkEnd) for each chunk, in parallel when that pays: a loop whose work is small next to the
// cost of waking a worker runs on the calling thread, and a larger one wakes only as many
// workers as it can keep busy (it learns what each loop in the code costs as it goes). Every
// index is in exactly one chunk. With one thread
// (JobSystem::SetThreadCount(1)) the chunks run inline, in ascending order. An exception from
// the body stops the loop and is rethrown here. Nested loops are allowed.
void ParallelForImpl(size_t begin, size_t end, size_t grain,
                     FunctionRef<void(size_t, size_t)> body);

// The body takes either one index, body(i), or a chunk, body(chunkBegin, chunkEnd).
template <class F>
void ParallelFor(size_t begin, size_t end, size_t grain, F&& body) {
    if (begin >= end) return;
    if constexpr (std::is_invocable_v<F&, size_t, size_t>) {
        ParallelForImpl(begin, end, grain, FunctionRef<void(size_t, size_t)>(body));
    } else {
        static_assert(std::is_invocable_v<F&, size_t>,
                      "ParallelFor body takes (size_t index) or (size_t begin, size_t end)");
        auto chunk = [&body](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) body(i);
        };
        ParallelForImpl(begin, end, grain, FunctionRef<void(size_t, size_t)>(chunk));
    }
}

}  // namespace Engine::Jobs
