/*
 * Taps a rewarded button on a button scene and checks what the tap leads to: a video request,
 * analytics events, and one of two outcome listeners. The fixture turns both outcomes into words
 * in one trace, so a test can tell which listener ran and whether it ran too early. Each test
 * starts the ads first, taps, and then reads what the services recorded.
 */
#include "game/ui/buttons/rewarded_extended_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_test_rig.h"
#include "platform/ui/text.h"
#include "rewarded_services.h"

namespace ButtonTests {
namespace {

using Engine::Services::RewardedVideoMode;
using Engine::Services::RewardedVideoResult;

class RewardedExtendedButtonTest : public testing::Test {
protected:
    RewardedExtendedButtonTest() {
        rig.button->onRewardedSuccessful.Add([this] { trace.push_back("granted"); });
        rig.button->onRewardedFailed.Add([this] { trace.push_back("fallback"); });
    }
    RewardedServices::Service& Videos() { return RewardedServices::Service::Instance(); }

    // The scene comes first because the services and the rig are built from it; members are
    // destroyed in reverse order, so it also outlives them.
    ButtonScene s;
    RewardedServices services{s};
    RewardedRig rig{s, "popup"};
    std::vector<std::string> trace;
};

TEST_F(RewardedExtendedButtonTest, ClickRequestsAVideoAndPassesOnItsOutcome) {
    struct Case {
        RewardedVideoResult result;
        const char* listener;
        const char* event;
    } cases[] = {
        {RewardedVideoResult::Finished, "granted", "rewarded_successful"},
        {RewardedVideoResult::Skipped, "fallback", "rewarded_failed"},
        {RewardedVideoResult::Failed, "fallback", "rewarded_failed"},
    };
    services.StartAds();
    size_t reported = 0;
    for (const auto& c : cases) {
        trace.clear();
        // The count runs on from case to case, so each tap is measured against the value just
        // before it.
        const uint64_t haptics = s.Haptics();
        s.Tap();
        EXPECT_EQ(s.Haptics(), haptics + 1);
        ASSERT_FALSE(Videos().Requests().empty());
        EXPECT_EQ(Videos().Requests().back().item, "claim_gift");
        EXPECT_TRUE(trace.empty()) << "nothing before the video ends";
        Videos().ReportResult(c.result);
        EXPECT_EQ(trace, std::vector<std::string>{c.listener});
        auto events = services.Custom(c.event);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back()["params"], RewardedServices::Params("claim_gift", "popup"));
        ++reported;
    }
    // The log is not emptied between cases: three taps leave three tapped events, whichever way
    // the videos ended.
    EXPECT_EQ(services.Custom("rewarded_tapped").size(), reported);
}

TEST_F(RewardedExtendedButtonTest, WithoutAVideoOnlyTheNoticeShows) {
    services.StartAds();
    Videos().SetMode(RewardedVideoMode::Unavailable);
    s.Tap();
    EXPECT_EQ(services.notice->infoText()->text, services.notice->noAdsText);
    EXPECT_TRUE(Videos().Requests().empty());
    EXPECT_TRUE(services.Custom("rewarded_tapped").empty());
    EXPECT_TRUE(trace.empty());
}

TEST_F(RewardedExtendedButtonTest, GreyedButtonAsksForNothing) {
    services.StartAds();
    // Greyed only after the ads are up, so the missing request comes from the button and not from
    // absent ads.
    rig.button->SetInteractable(false);
    s.Tap();
    EXPECT_TRUE(Videos().Requests().empty());
    EXPECT_TRUE(services.Custom("rewarded_tapped").empty());
}

}  // namespace
}  // namespace ButtonTests
