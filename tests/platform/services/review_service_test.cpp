/*
 * Checks the two-step review prompt: a request is answered by a callback on a later frame, and a
 * granted answer carries the info that launches the flow. The tests step a runtime to let answers
 * arrive and compare the recorded answers with the request and launch counts. The review service
 * and the network state are shared by the process, so both are reset around each test.
 */
#include "platform/services/review_service.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/services/network_reachability.h"

namespace {

using namespace Engine::Services;

class ReviewServiceTest : public testing::Test {
protected:
    ReviewServiceTest() : runtime_(Options()) {
        Engine::Log::SetConsoleEnabled(false);
        review.ResetState();
        ResetNetworkReachability();
    }
    ~ReviewServiceTest() override {
        // Also drops callbacks still waiting, which hold a pointer to this fixture and must not
        // run once it is gone.
        review.ResetState();
        ResetNetworkReachability();
        Engine::Log::SetConsoleEnabled(true);
    }
    // Static, because it is called while the members are still being built.
    static Engine::RuntimeOptions Options() {
        Engine::RuntimeOptions o;
        o.fixedStepMode = true;
        return o;
    }
    // Requests a flow and launches it when granted, as the rate-us prompt does.
    void RequestAndLaunch() {
        review.RequestReviewFlow([this](bool ok, const ReviewInfo& info) {
            answers.push_back(ok);
            if (ok) review.LaunchReviewFlow(info);
        });
    }

    Engine::Runtime runtime_;
    ReviewService& review = ReviewService::Instance();
    std::vector<bool> answers;
};

TEST_F(ReviewServiceTest, ARequestIsAnsweredOnALaterFrameAndItsAnswerLaunchesTheFlow) {
    RequestAndLaunch();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(review.RequestCount(), 1);
    runtime_.Step(0.f, false);
    // One step is enough, and the launch happens inside the callback during that same step.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(review.LaunchCount(), 1);
}

TEST_F(ReviewServiceTest, RefusalsAreAnsweredWithoutAFlowToLaunch) {
    for (bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "store refuses");
        review.ResetState();
        answers.clear();
        // Exactly one cause of refusal is active in each round: first no network, then a refusing
        // store.
        SetOffline(offline);
        review.SetRefuseRequests(!offline);
        RequestAndLaunch();
        runtime_.Step(0.f, false);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(review.LaunchCount(), 0);
        review.LaunchReviewFlow(ReviewInfo{});  // an empty answer launches nothing
        EXPECT_EQ(review.LaunchCount(), 0);
    }
}

TEST_F(ReviewServiceTest, ResettingDropsPendingAnswers) {
    RequestAndLaunch();
    review.ResetState();
    // This step would have delivered the answer; the reset must cancel the callback as well as
    // zero the counters.
    runtime_.Step(0.f, false);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(review.RequestCount(), 0);
}

TEST(NetworkReachabilityTest, TheDesktopIsOnALocalNetworkUnlessOffline) {
    Engine::Log::SetConsoleEnabled(false);
    ResetNetworkReachability();
    EXPECT_EQ(InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    SetOffline(true);
    EXPECT_EQ(InternetReachability(), NetworkReachability::NotReachable);
    // The reset must also undo a forced offline state, or later tests would inherit it.
    ResetNetworkReachability();
    EXPECT_EQ(InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
