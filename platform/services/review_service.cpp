/*
 * Numbers each review request and answers it through a callback one frame later, on a sequence of
 * the current runtime. A granted answer carries the request's number, which LaunchReviewFlow
 * checks before counting a launch. Both sides share a generation counter that lets ResetState
 * cancel answers still waiting.
 */
#include "platform/services/review_service.h"

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/services/network_reachability.h"

namespace Engine::Services {

namespace {

// The store answers on a later frame, as a real one would after its round trip.
Sequence AnswerLater(std::function<void()> answer) {
    // The callback is a by-value parameter, so the coroutine keeps its own copy across the wait.
    co_await NextFrame{};
    answer();
}

}  // namespace

ReviewService& ReviewService::Instance() {
    static ReviewService instance;
    return instance;
}

void ReviewService::RequestReviewFlow(RequestCallback onDone) {
    const int number = ++requests_;
    Log::Info(fmt::format("In-app review: request {0}", number));
    if (!Runtime::HasCurrent()) {
        Log::Warning("In-app review: no running engine to answer on; refused");
        // Here the callback runs before RequestReviewFlow returns.
        if (onDone) onDone(false, ReviewInfo{});
        return;
    }
    const uint64_t generation = generation_;
    Runtime::Current().StartSequence(
        AnswerLater([this, generation, number, onDone] { Answer(generation, number, onDone); }));
}

void ReviewService::Answer(uint64_t generation, int number, const RequestCallback& onDone) {
    if (generation != generation_) return;
    // Refusal and network are read when the answer falls due, so a change made after the request
    // still counts.
    const bool ok = !refuse_ && InternetReachability() != NetworkReachability::NotReachable;
    Log::Info(fmt::format("In-app review: request {0} {1}", number, ok ? "granted" : "refused"));
    if (onDone) onDone(ok, ok ? ReviewInfo{number} : ReviewInfo{});
}

void ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    // Granted numbers start at 1, so the 0 of a default ReviewInfo marks a refusal.
    if (info.requestNumber <= 0) {
        Log::Warning("In-app review: launch without a granted request ignored");
        return;
    }
    ++launches_;
    Log::Info(
        fmt::format("In-app review: review flow launched for request {0} (the desktop shows "
                    "no store dialog)",
                    info.requestNumber));
}

void ReviewService::ResetState() {
    requests_ = 0;
    launches_ = 0;
    refuse_ = false;
    // Raised, not zeroed: an answer started under generation 0 finds 1 and is dropped without
    // calling its callback.
    ++generation_;
}

}  // namespace Engine::Services
