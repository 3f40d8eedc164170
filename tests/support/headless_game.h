#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "core/leveling/level_system.h"
#include "core/save/save_system.h"
#include "core/value_tables/value_table_system.h"
#include "core/vibrations/vibration_system.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/offers/timer/game_timer_events.h"
#include "platform/engine/runtime.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/services/analytics_service.h"
#include "platform/services/network_reachability.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/review_service.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/preference_store.h"
#include "scenes/build_indices.h"
#include "scenes/game_setup.h"

// The real game, headless and without drawing, stepped frame by frame with a fixed step, in a
// data folder of its own that is removed afterwards.
class HeadlessGame {
public:
    // With a data folder given, the game plays in it and leaves it in place (a restart).
    explicit HeadlessGame(uint64_t seed = 1, const std::string& remoteConfig = "{}",
                          std::filesystem::path dataDir = {})
        : dataDir_(dataDir.empty() ? std::filesystem::temp_directory_path() /
                                         ("jm-game-" + std::to_string(std::random_device{}()))
                                   : dataDir),
          ownsDataDir_(dataDir.empty()),
          runtime_(Options(seed)) {
        Engine::Storage::PrepareDataDirectory(dataDir_.string());
        ResetServices();
        Engine::Services::RemoteConfigService::Instance().LoadFromText(remoteConfig);
        runtime_.AddSystem(std::make_unique<Engine::RenderSystem>(renderer_));
        Scenes::SetUpGame(runtime_);
    }
    ~HeadlessGame() {
        runtime_.NotifyQuit();
        runtime_.Shutdown();
        ResetServices();
        std::error_code ec;
        if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ec);
    }

    Engine::Runtime& runtime() { return runtime_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    void Boot() { runtime_.Boot(Scenes::kLoadingScene); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_.Step(0.f, false);
    }
    // Steps until the condition holds; false when it still does not after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    // Boots the game and waits until the level's groups have landed (all activated), then steps
    // settleFrames more (a bought group then does not meet a group still falling).
    bool StartLevel(int settleFrames = 0) {
        Boot();
        if (!StepUntil([&] { return InGameScene(); })) return false;
        framesSinceGameScene_ = 0;
        const bool landed = StepUntil([this] {
            ++framesSinceGameScene_;
            auto* manager = Game::AgentGroupManager::Instance();
            if (!manager || manager->groupCount == 0) return false;
            for (Game::AgentGroup* g : manager->Groups())
                if (!g->IsActivated) return false;
            return true;
        });
        // A purchase is refused within half a second of the last group's appearance.
        Step(std::max(settleFrames, kSpawnRateFrames - framesSinceGameScene_));
        return landed;
    }
    bool InGameScene() const { return runtime_.GetActiveScene().buildIndex == Scenes::kGameScene; }

private:
    // The process-wide services start over for every game, as in a new process.
    void ResetServices() {
        KelvraCore::Leveling::LevelSystem::ResetState();
        KelvraCore::Save::SaveSystem::ResetState();
        KelvraCore::ValueTables::ValueTableSystem::ResetState();
        KelvraCore::Vibrations::VibrationSystem::ResetState();
        Game::MoneySystem::ResetState();
        Game::DiamondSystem::ResetState();
        Engine::Storage::PreferenceStore::ResetShared();
        Engine::Services::RemoteConfigService::Instance().Clear();
        Engine::Services::RewardedVideoService::Instance().ResetState();
        Engine::Services::ReviewService::Instance().ResetState();
        Engine::Services::ResetNetworkReachability();
        Game::Timer::GameTimerEvents::ResetState();
        Engine::Services::AnalyticsService::Instance().SetLogPath(
            (dataDir_ / "analytics.jsonl").string());
    }
    static Engine::RuntimeOptions Options(uint64_t seed) {
        Engine::RuntimeOptions o;
        o.fixedStepMode = true;
        o.seed = seed;
        return o;
    }
    static constexpr int kSpawnRateFrames = 32;  // the spawn rate of half a second, and a frame
    int framesSinceGameScene_ = 0;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = true;
    Engine::NullRenderer renderer_;  // declared before the runtime: outlives it
    Engine::Runtime runtime_;
};
