#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "app/autoplay/autoplayer.h"
#include "app/autoplay/observer.h"
#include "core/audio/audio_controller.h"
#include "core/events/event_handler.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/feature_hooks.h"
#include "game/agents/jobs/agent_job_controller.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "game/offers/popups/ad_pop_up.h"
#include "game/offers/popups/no_thanks.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/ui/settings/settings_ui.h"
#include "platform/services/rewarded_video_service.h"
#include "scenes/popups/pop_up_canvas.h"
#include "scenes/popups/pop_up_card.h"
#include "support/headless_game.h"
#include "support/sample_offer.h"

namespace {

using App::Autoplay::AnswerKind;
using App::Autoplay::Autoplayer;
using Game::AgentGroup;
using Game::AgentGroupManager;
using Game::PopUp::PopUpKeys;
using Game::PopUp::PopUpManager;
namespace P = Scenes::PopUpBuild;

bool AnyGroupHeld() {
    for (AgentGroup* g : AgentGroupManager::Instance()->Groups())
        if (g->HasInput) return true;
    return false;
}

// The game scene with the sample offer in place of the shipped pop-ups, and the built-in player.
class AutoplayInGameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.StartLevel(60));
        auto* shipped = PopUpManager::Instance();
        ASSERT_NE(shipped, nullptr);
        game.runtime().Destroy(shipped->gameObject());
        game.Step();
        Scenes::BuildPopUpCanvas(game.runtime(), {&BuildSampleOffer});
        game.Step();
        manager = PopUpManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    Autoplayer& Play(uint64_t seed) {
        return App::Autoplay::InstallAutoplayer(game.runtime(), seed);
    }
    // Opens the offer and steps until it is answered, checking every frame that nothing else is
    // played meanwhile; false when it is still up after the given seconds.
    bool OfferAnswered(double seconds) {
        // A free-jelly video the player started before the offer may pay out under it.
        auto& videos = Engine::Services::RewardedVideoService::Instance();
        game.StepUntil([&videos] { return !videos.IsPlaying(); }, 60 * 30);
        manager->OpenPopUp(PopUpKeys::SellMultiplierSingle, true);
        const int groups = AgentGroupManager::Instance()->groupCount;
        for (int frame = 0; frame < int(seconds * 60.0); ++frame) {
            game.Step();
            if (!manager->IsAnyPopUpOpen()) return true;
            EXPECT_FALSE(AnyGroupHeld()) << "a drag under the pop-up at frame " << frame;
            // Groups lying together may still merge; none is bought.
            EXPECT_LE(AgentGroupManager::Instance()->groupCount, groups) << "a purchase";
        }
        return false;
    }

    HeadlessGame game{4};
    PopUpManager* manager = nullptr;
};

TEST_F(AutoplayInGameTest, ThePlayerSeesThePopUpsButtonsByTheirNames) {
    manager->OpenPopUp(PopUpKeys::SellMultiplierSingle, false);
    game.Step();
    auto s = App::Autoplay::Observe(game.runtime());
    ASSERT_TRUE(s.popUp.open);
    EXPECT_EQ(s.popUp.name, "SellMultiplierSingle");
    ASSERT_EQ(s.popUp.buttons.size(), 3u);
    for (const auto& b : s.popUp.buttons) {
        auto centre = Engine::UI::ElementScreenCenter(game.runtime(), b.name);
        ASSERT_TRUE(centre) << b.name;
        EXPECT_EQ(b.screen, *centre) << b.name;
        EXPECT_EQ(b.interactable, b.kind != AnswerKind::NoThanks) << b.name;
    }
    game.Step(int(2.6 * 60));
    s = App::Autoplay::Observe(game.runtime());
    for (const auto& b : s.popUp.buttons) EXPECT_TRUE(b.interactable) << b.name;
    manager->Close(PopUpKeys::SellMultiplierSingle);
    game.Step();
    EXPECT_FALSE(App::Autoplay::Observe(game.runtime()).popUp.open);
}

TEST_F(AutoplayInGameTest, EveryPopUpIsAnsweredByATapAndNothingElseIsPlayedWhileItIsUp) {
    Autoplayer& player = Play(9);
    game.Step(120);  // the player is at work: buying, merging
    for (int i = 0; i < 6; ++i) {
        // Whatever the finger held, it lets go once the pop-up is up.
        ASSERT_TRUE(OfferAnswered(8.0)) << "offer " << i;
        game.Step(90);
    }
    const auto& tally = player.popUps().tally();
    EXPECT_EQ(tally.shown, 6);
    const auto& answered = tally.answered;
    EXPECT_EQ(std::accumulate(answered.begin(), answered.end(), 0,
                              [](int n, const auto& kv) { return n + kv.second; }),
              6);
    EXPECT_GT(answered.count("rewarded"), 0u);

    // And play goes on afterwards.
    EXPECT_TRUE(game.StepUntil(AnyGroupHeld, 60 * 10));
}

TEST_F(AutoplayInGameTest, WithNoVideoToBeHadTheOfferIsStillAnswered) {
    Engine::Services::RewardedVideoService::Instance().SetMode(
        Engine::Services::RewardedVideoMode::Unavailable);
    Autoplayer& player = Play(9);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(OfferAnswered(10.0)) << "offer " << i;
    const auto& tally = player.popUps().tally();
    EXPECT_EQ(tally.answered.count("rewarded"), 0u);
    EXPECT_GT(tally.tapsLeftOpen, 0) << "a video was asked for at least once";
}

// An elevator that wishes for one look at a fixed point and takes what the game hands it.
class FakeElevator final : public Game::ElevatorHook {
public:
    bool active = false;
    int wishLevel = 0, wishColour = 0;
    Engine::Vector2 collectPoint;
    std::vector<int> collected;

    bool IsElevatorActive() const override { return active; }
    int CurrentWishLevelingIndex() const override { return wishLevel; }
    int CurrentWishColoringIndex() const override { return wishColour; }
    Engine::Vector2 GetCollectPoint() const override { return collectPoint; }
    void Collect(AgentGroup& group) override {
        collected.push_back(group.Id);
        AgentGroupManager::Instance()->ElevatorCollected(group,
                                                         {collectPoint.x, collectPoint.y, 0.f});
    }
};

TEST_F(AutoplayInGameTest, ThePlayerClosesAPanelItFindsOpenAndLooksInItselfOnlyNowAndThen) {
    Autoplayer& player = Play(6);
    auto* settings = Game::SettingsUI::Instance();
    ASSERT_NE(settings, nullptr);
    using State = Game::SettingsUI::State;
    game.StepUntil([] { return !AnyGroupHeld(); }, 60 * 10);
    settings->OpenSettings();
    const int groups = AgentGroupManager::Instance()->groupCount;
    const bool closed = game.StepUntil(
        [&] {
            EXPECT_FALSE(AnyGroupHeld()) << "a drag under the panel";
            return settings->state() == State::Closed;
        },
        60 * 5);
    EXPECT_TRUE(closed);
    EXPECT_LE(AgentGroupManager::Instance()->groupCount, groups) << "a purchase under the panel";
    EXPECT_EQ(player.strategy().settingsVisit().visits(), 0) << "the found panel was only closed";

    // The player's own look comes later: the sound goes off and back on, then the panel closes.
    const auto& visit = player.strategy().settingsVisit();
    using KelvraCore::Audio::AudioController;
    using KelvraCore::Audio::AudioGroup;
    ASSERT_FALSE(AudioController::GetMute(AudioGroup::Master));
    ASSERT_TRUE(game.StepUntil([&] { return settings->state() != State::Closed; }, 60 * 240));
    EXPECT_EQ(visit.visits(), 1);
    bool heardMuted = false;
    const bool done = game.StepUntil(
        [&] {
            heardMuted |= AudioController::GetMute(AudioGroup::Master);
            return settings->state() == State::Closed;
        },
        60 * 15);
    EXPECT_TRUE(done);
    EXPECT_TRUE(heardMuted) << "the sound was switched off on the way";
    EXPECT_FALSE(AudioController::GetMute(AudioGroup::Master)) << "and on again";
    EXPECT_EQ(visit.soundTaps(), 2);
    EXPECT_TRUE(game.StepUntil(AnyGroupHeld, 60 * 10)) << "play goes on";
}

TEST_F(AutoplayInGameTest, DuringARideTheWishedGroupIsCarriedIntoTheCabin) {
    auto* controller = game.runtime().FindObjectOfType<Game::AgentJobController>();
    ASSERT_NE(controller, nullptr);
    FakeElevator elevator;
    auto life = std::make_shared<int>(0);
    controller->HookElevator(elevator, life);
    // The level's first group, and a collect point low on the left of the play area.
    AgentGroup* first = AgentGroupManager::Instance()->Groups().at(0);
    elevator.wishLevel = first->LevelingIndex;
    elevator.wishColour = first->ColoringIndex;
    auto s = App::Autoplay::Observe(game.runtime());
    elevator.collectPoint = {s.areaMin.x + 1.f, s.areaMin.y + 3.f};

    Play(3);
    game.Step(60);
    EXPECT_TRUE(elevator.collected.empty()) << "nothing is taken between rides";
    elevator.active = true;
    ASSERT_TRUE(game.StepUntil([&] { return !elevator.collected.empty(); }, 60 * 15));
    // A group of the wished look; the observer saw the ride as the job controller does.
    s = App::Autoplay::Observe(game.runtime());
    EXPECT_TRUE(s.elevator.present && s.elevator.active);
    EXPECT_EQ(s.elevator.collectPoint, elevator.collectPoint);
    controller->UnhookElevator();
}

// A few minutes of play with an offer after every few sales and elevator rides coming and
// going: the offers are all answered quickly, the rides are fed, and the merge loop goes on.
TEST_F(AutoplayInGameTest, OffersAndRidesAmidMinutesOfPlayHoldNothingUp) {
    using Callback = KelvraCore::EventSystem::Callback<>;
    int sales = 0, merges = 0;
    Callback sold = Callback::Closure([&] { ++sales; });
    Callback merged = Callback::Closure([&] { ++merges; });
    Game::Events::GameEvents::OnAgentGroupBeforeSold.AddListener(sold);
    Game::Events::GameEvents::OnAgentGroupsMerged.AddListener(merged);
    auto* controller = game.runtime().FindObjectOfType<Game::AgentJobController>();
    ASSERT_NE(controller, nullptr);
    FakeElevator elevator;
    auto life = std::make_shared<int>(0);
    controller->HookElevator(elevator, life);
    const auto area = App::Autoplay::Observe(game.runtime());
    elevator.collectPoint = {area.areaMin.x + 1.f, area.areaMin.y + 4.f};

    Autoplayer& player = Play(21);
    int offers = 0, salesAtOffer = 0, rides = 0;
    double upSince = -1.0, longestUp = 0.0;
    for (int frame = 0; frame < 60 * 240; ++frame) {
        const double t = game.runtime().time().time;
        // A ride of 20 s every 30 s, wishing for a baby of the first colour or a level-1 group.
        const bool ride = frame % (60 * 30) >= 60 * 10;
        if (ride && !elevator.active) {
            elevator.wishLevel = rides % 2;
            elevator.wishColour = rides % 2 == 0 ? 0 : -1;
            ++rides;
        }
        elevator.active = ride;
        if (sales >= salesAtOffer + 3 && !manager->IsAnyPopUpOpen()) {
            manager->OpenPopUp(PopUpKeys::SellMultiplierSingle, true);
            salesAtOffer = sales;
            ++offers;
        }
        game.Step();
        if (manager->IsAnyPopUpOpen()) {
            if (upSince < 0.0) upSince = t;
            longestUp = std::max(longestUp, t - upSince);
        } else {
            upSince = -1.0;
        }
    }
    controller->UnhookElevator();
    Game::Events::GameEvents::OnAgentGroupBeforeSold.RemoveListener(sold);
    Game::Events::GameEvents::OnAgentGroupsMerged.RemoveListener(merged);

    EXPECT_GE(offers, 3);
    EXPECT_GE(player.popUps().tally().shown, offers);
    EXPECT_LT(longestUp, 2.5 + 2.0 + 1.0) << "reading, waiting for the decline, tapping";
    EXPECT_GE(elevator.collected.size(), 4u) << "of " << rides << " rides";
    EXPECT_GT(merges, 40);
    EXPECT_GT(sales, 10);
}

}  // namespace
