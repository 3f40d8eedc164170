#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/save/save_system.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/features/elevator/elevator_feature.h"
#include "game/features/elevator/elevator_parts.h"
#include "game/features/features_events.h"
#include "game/offers/popups/i_pop_up.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/offers/timer/game_timer.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"
#include "platform/render/text_renderer.h"
#include "platform/services/analytics_service.h"
#include "scenes/popups/pop_up_canvas.h"
#include "support/headless_game.h"

namespace ElevatorTests {

namespace fs = std::filesystem;
using Game::Features::ElevatorFeature;
using Game::Features::ElevatorFeatureRecipe;
using Game::Features::ElevatorFeatureSaveData;
using Game::Features::ElevatorState;

// The save file of a player who has reached level 2, where the elevator rides.
inline constexpr const char* LEVEL_2_SAVE =
    R"({"saveParamsMap":{"keys":[0],"values":[{"keys":[-1],"values":[{"keys":["DEFAULT_VARIANT"],)"
    R"("values":[{"keys":[0],"values":[{"dataType":0,"serializedValue":"1"}]}]}]}]}})";

// A stand-in for the elevator's gift pop-up that remembers when it was asked for.
class FakeElevatorPopUp : public Engine::Component, public Game::PopUp::IPopUp {
public:
    Game::PopUp::PopUpKeys Key() const override { return Game::PopUp::PopUpKeys::ElevatorFeature; }
    void Open() override {
        ++opened;
        openedAt = gameObject().runtime().time().time;
    }
    void Close() override {}
    int opened = 0;
    double openedAt = -1.0;
};

// Counts what the elevator tells the tutorials.
struct ElevatorEvents {
    using Hub = Game::Features::FeaturesEvents;
    ElevatorEvents() {
        Hub::OnElevatorActivated.AddListener(this, &ElevatorEvents::Activated);
        Hub::OnElevatorDeactivated.AddListener(this, &ElevatorEvents::Deactivated);
        Hub::OnElevatorCollectedJelly.AddListener(this, &ElevatorEvents::Collected);
    }
    ~ElevatorEvents() {
        Hub::OnElevatorActivated.RemoveListener(this, &ElevatorEvents::Activated);
        Hub::OnElevatorDeactivated.RemoveListener(this, &ElevatorEvents::Deactivated);
        Hub::OnElevatorCollectedJelly.RemoveListener(this, &ElevatorEvents::Collected);
    }
    void Activated() { ++activated; }
    void Deactivated() { ++deactivated; }
    void Collected() { ++collected; }
    int activated = 0, deactivated = 0, collected = 0;
};

// The real game on level 2 in a data folder that outlives restarts, with the stand-in pop-up on
// the pop-up canvas in place of the shipped ones, so a ride's end does not depend on them.
class ElevatorGameTest : public testing::Test {
protected:
    ~ElevatorGameTest() override {
        game.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // level 2 is index 1; a save at index 0 plays level 1.
    void Start(const std::string& remote = "{}", int levelIndex = 1) {
        remote_ = remote;
        fs::create_directories(dir);
        std::string save = LEVEL_2_SAVE;
        save.replace(save.find("\"1\""), 3, "\"" + std::to_string(levelIndex) + "\"");
        std::ofstream(dir / "Drovak_KelvraGames") << save;
        Launch();
    }
    // The game quits as at the end of a session and the same installation starts again.
    void Restart() {
        game.reset();
        Launch();
    }
    void Launch() {
        game = std::make_unique<HeadlessGame>(1, remote_, dir);
        game->Boot();
        ASSERT_TRUE(game->StepUntil([&] { return game->InGameScene(); }));
        SwapPopUps();
    }
    void SwapPopUps() {
        auto* shipped = Game::PopUp::PopUpManager::Instance();
        ASSERT_NE(shipped, nullptr);
        game->runtime().Destroy(shipped->gameObject());
        game->Step();
        Scenes::BuildPopUpCanvas(game->runtime(), {[this](Engine::GameObject& safe) {
                                     popUp = &safe.runtime()
                                                  .CreateObject("FakeElevatorPopUp", &safe)
                                                  .AddComponent<FakeElevatorPopUp>();
                                 }});
        game->Step();
    }

    ElevatorFeature& Feature() { return *ElevatorFeature::Instance(); }
    const ElevatorFeatureSaveData& Record() { return Feature().SaveRecord().Data(); }
    int LevelTime() { return Game::Timer::GameTimer::Instance()->LevelTimeInSeconds(); }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
        return game->StepUntil(condition, maxFrames);
    }
    bool PlayUntilLevelTime(int seconds) {
        return StepUntil([&] { return LevelTime() >= seconds; }, (seconds - LevelTime() + 2) * 60);
    }
    bool PlayUntilRide() {
        return StepUntil([&] { return Feature().IsElevatorActive(); },
                         (Record().timerEndsAt - LevelTime() + 3) * 60);
    }
    Engine::GameObject& Cabin() { return *Feature().elevator; }
    float CabinY() { return Cabin().transform().localPosition.y; }
    std::string CabinText() { return Feature().elevatorParts->wishText->text; }

    // A new group of the wished look, handed to the elevator as the job controller would.
    Game::AgentGroup& NewGroup(int level, int colour) {
        Engine::Vector3 centre;
        auto& groups = *Game::AgentGroupManager::Instance();
        return level == 0 ? groups.CreateColoringGroup(colour, centre)
                          : groups.CreateLevelingGroup(level, centre);
    }
    void Deliver() {
        Game::AgentGroup& group =
            NewGroup(Feature().CurrentWishLevelingIndex(), Feature().CurrentWishColoringIndex());
        group.IsActivated = true;
        Feature().Collect(group);
        game->Step();
    }
    // Delivers the whole current recipe.
    void DeliverAll() {
        const int wishes = int(Feature().GetCurrentRecipe().wishList.size());
        for (int w = 0; w < wishes; ++w)
            for (int i = Record().collectedCount; i < Feature().CurrentWish().count; ++i) Deliver();
    }

    // The player's answer on the pop-up: the gifts, then the pop-up goes as the real one does.
    void Answer(bool rewarded) {
        if (rewarded)
            Feature().GiveReward();
        else
            Feature().GiveClaim();
        Game::PopUp::PopUpManager::Instance()->PopUpDone(Game::PopUp::PopUpKeys::ElevatorFeature);
    }

    // Stores a ride record as if the game had been closed in it.
    void StoreRecord(const ElevatorFeatureSaveData& record) {
        KelvraCore::Save::SaveSystem::Save(KelvraCore::Save::SaveKeys::ElevatorFeature, record,
                                           KelvraCore::Save::SaveParams(2));
    }

    std::vector<Engine::Json::OrderedJson> Custom(const std::string& name) {
        Engine::Services::AnalyticsService::Instance().Flush();
        std::vector<Engine::Json::OrderedJson> out;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = Engine::Json::Parse(line);
            if (json && (*json)["call"] == "custom" && (*json)["name"] == name)
                out.push_back(*json);
        }
        return out;
    }

    fs::path dir =
        fs::temp_directory_path() / ("jm-elevator-" + std::to_string(std::random_device{}()));
    std::unique_ptr<HeadlessGame> game;
    FakeElevatorPopUp* popUp = nullptr;
    ElevatorEvents events;

private:
    std::string remote_ = "{}";
};

}  // namespace ElevatorTests
