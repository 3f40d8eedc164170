/*
 * Requests a rewarded video for each placement found in the game's resources and reads what the
 * overlay then shows. One headless game serves the whole loop, so each round closes its overlay
 * and steps before the next request. The collected text must hold the call to watch, but neither
 * the placement's item nor the service's default caption.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/offers/ads/drovak_event_params.h"
#include "game/offers/ads/rewarded_request.h"
#include "platform/json/json.h"
#include "platform/services/rewarded_video_overlay.h"
#include "platform/ui/text.h"
#include "support/headless_game.h"

namespace {

using Engine::Services::RewardedVideoOverlay;
using Engine::Services::RewardedVideoService;

// Each of the game's placements, asked for through the rewarded pattern with the video shown on
// screen: the player reads what the video is for, never the placement's internal name.
TEST(RewardedVideoScreenTest, EveryPlacementOfTheGameIsShownInThePlayersWords) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    RewardedVideoService::Instance().SetPresentation(
        Engine::Services::RewardedVideoPresentation::Overlay);
    const auto& resources = game.runtime().resources();
    const auto placements = resources.LoadAllData(Game::DrovakEventParams::kFolder);
    // With no placements the loop below would pass without checking a thing.
    ASSERT_FALSE(placements.empty());
    for (const auto& [path, json] : placements) {
        SCOPED_TRACE(path);
        const auto params = Game::DrovakEventParams::Load(resources, path);
        // An empty item would be found at position 0 of whatever text is shown, and the search
        // below would fail for the wrong reason.
        ASSERT_FALSE(params.item.empty());
        ASSERT_TRUE(Game::RequestRewarded(params, "test", {}, {}));
        auto* overlay = game.runtime().FindObjectOfType<RewardedVideoOverlay>();
        ASSERT_NE(overlay, nullptr);
        std::string texts;
        for (auto* text : overlay->gameObject().GetComponentsInChildren<Engine::UI::Text>(true))
            texts += text->text + "\n";
        EXPECT_EQ(texts.find(params.item), std::string::npos) << texts;
        EXPECT_EQ(texts.find(RewardedVideoService::kDefaultCaption), std::string::npos)
            << "the game has words for each of its own placements:\n"
            << texts;
        EXPECT_NE(texts.find("Watch a video"), std::string::npos) << texts;
        overlay->Close();
        game.Step(2);
    }
}

}  // namespace
