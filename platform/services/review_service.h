#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The store's in-app review flow. A request asks the store for a review slot and answers on a
// later frame; launching the flow with that answer would show the store's dialog, which the
// desktop does not have: both steps are counted and logged.
namespace Engine::Services {

// The store's answer to a request, needed to launch the flow.
struct ReviewInfo {
    int requestNumber = 0;
};

class ReviewService {
public:
    // ok is false when the store refused (no network, or refusals switched on); info is then
    // empty and must not be launched.
    using RequestCallback = std::function<void(bool ok, const ReviewInfo& info)>;

    static ReviewService& Instance();

    // Answers on the next frame of the current engine runtime; without one, at once with a
    // refusal.
    void RequestReviewFlow(RequestCallback onDone);
    void LaunchReviewFlow(const ReviewInfo& info);

    int RequestCount() const { return requests_; }
    int LaunchCount() const { return launches_; }

    // Makes every request fail, as a store with no quota left would (tests).
    void SetRefuseRequests(bool refuse) { refuse_ = refuse; }

    // Forgets the counts and pending answers (tests).
    void ResetState();

private:
    ReviewService() = default;
    void Answer(uint64_t generation, int number, const RequestCallback& onDone);

    int requests_ = 0;
    int launches_ = 0;
    bool refuse_ = false;
    uint64_t generation_ = 0;  // answers of an earlier state are dropped
};

}  // namespace Engine::Services
