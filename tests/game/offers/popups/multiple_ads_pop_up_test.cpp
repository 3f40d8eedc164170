/*
 * Drives a pop-up offering two videos through its manager. A tap names a key, that key's placement
 * is requested, and the key is handed to GiveReward() only if the video finishes. The offer stays
 * open through both results and closes when it is declined.
 */
#include "game/offers/popups/multiple_ads_pop_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/offers/popups/pop_up_manager.h"
#include "pop_up_rig.h"

namespace PopUpTests {
namespace {

using Engine::Services::RewardedVideoResult;
using Strings = std::vector<std::string>;

// An offer of two videos: "coins" and "gems", each its own placement.
class TwoVideos : public Game::PopUp::OfferMultipleAdsPopUp {
public:
    Strings given;
    void GiveReward(const std::string& key) override { given.push_back(key); }
};

TEST(MultipleAdsPopUpTest, EachButtonAsksForItsOwnVideoAndThePopUpStaysUpMeanwhile) {
    ButtonTests::ButtonScene s;
    ButtonTests::RewardedServices services{s};
    services.StartAds();
    auto& root = s.runtime().CreateObject("PopUps");
    // Everything is set up while inactive, so the manager wakes with the pop-up's key and
    // placements already in place. The pop-up's own object stays inactive until it is opened.
    root.SetActive(false);
    auto& object = s.runtime().CreateObject("TwoVideos", &root);
    object.SetActive(false);
    auto& popUp = object.AddComponent<TwoVideos>();
    popUp.key = PopUpKeys::SpinTheWheelOffer;
    // Category and source keep their zero values; the item alone tells the two requests apart.
    popUp.rewardedParams.Add("coins", {{}, {}, "offer_coins"});
    popUp.rewardedParams.Add("gems", {{}, {}, "offer_gems"});
    auto& manager = root.AddComponent<Game::PopUp::PopUpManager>();
    root.SetActive(true);
    auto& videos = ButtonTests::RewardedServices::Service::Instance();

    manager.OpenPopUp(PopUpKeys::SpinTheWheelOffer, false);
    popUp.RewardedTapped("gems");
    EXPECT_EQ(popUp.LastKey(), "gems");
    EXPECT_TRUE(object.activeSelf()) << "the offer stays up while the video plays";
    ASSERT_EQ(videos.Requests().size(), 1u);
    EXPECT_EQ(videos.Requests().back().item, "offer_gems");
    videos.ReportResult(RewardedVideoResult::Finished);
    EXPECT_EQ(popUp.given, Strings{"gems"});
    // The key is held only while its video is pending; a skipped video clears it just as a
    // finished one does.
    EXPECT_EQ(popUp.LastKey(), "");

    popUp.RewardedTapped("coins");
    videos.ReportResult(RewardedVideoResult::Skipped);
    EXPECT_EQ(popUp.given, Strings{"gems"}) << "a skipped video gives nothing";
    EXPECT_EQ(popUp.LastKey(), "");
    auto failed = services.Custom("rewarded_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]["params"], ButtonTests::RewardedServices::Params("offer_coins", "popup"));
    // Neither the reward nor the skip has closed the offer.
    EXPECT_EQ(manager.ActiveKey(), PopUpKeys::SpinTheWheelOffer);

    popUp.NoThanks();
    EXPECT_FALSE(manager.IsAnyPopUpOpen());
    auto declined = services.Custom("popup_no_thanks");
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(declined[0]["params"]["popup_name"], "SpinTheWheelOffer");
}

}  // namespace
}  // namespace PopUpTests
