#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/leveling/level_system.h"
#include "core/save/save_config.h"
#include "core/save/save_system.h"
#include "game/agents/settings/agent_settings.h"
#include "game/economy/money/money_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config_service.h"

namespace LevelSceneTests {

namespace fs = std::filesystem;
using Json = Engine::Json::OrderedJson;

// A game scene of our own on a throwaway assets folder: two looping levels whose data sets the
// test writes, the authored save-key configurations, a save file, the level system, per-level
// money and an analytics log read back by the tests. Restart() is the next run of the game.
class LevelSceneFixture : public testing::Test {
protected:
    using SceneBuilder = std::function<void(Engine::Runtime&)>;

    LevelSceneFixture() {
        std::string pattern = (fs::temp_directory_path() / "jm-levelscene-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        dir_ = pattern;
        WriteAsset(
            "KelvraCore/LevelSystem/LevelSystemSettings",
            R"({"levelingLoopType":1,"defaultLevels":["_Kelvra/Levels/A","_Kelvra/Levels/B"]})");
        // Jellies whose picture reaches 0.5 past their collider on every side.
        WriteAsset(Game::AgentSettings::kResourcePath, R"({"meshSize":2,"colliderSize":1})");
        SetLevels(Json::object(), Json::object());
        Engine::Log::SetConsoleEnabled(false);
        Engine::Services::RemoteConfigService::Instance().Clear();
        Engine::Services::AnalyticsService::Instance().SetLogPath(
            (dir_ / "analytics.jsonl").string());
    }

    ~LevelSceneFixture() override {
        Stop();
        KelvraCore::Save::SaveSystem::ResetState();
        Engine::Services::RemoteConfigService::Instance().Clear();
        Engine::Services::AnalyticsService::Instance().Flush();
        Engine::Services::AnalyticsService::Instance().SetLogPath(
            (dir_ / "leftovers.jsonl").string());
        Game::AgentSettings::Reload();
        Engine::Log::SetConsoleEnabled(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Both levels get these data sets (level B's asset is a copy with its own id).
    void SetLevels(const Json& agentLeveling, const Json& areaExpanding) {
        for (auto [name, id] : {std::pair{"A", 1}, std::pair{"B", 2}}) {
            Json level{{"levelPrefab", ""},
                       {"levelID", id},
                       {"levelInfo", name},
                       {"agentLevelingDataSet", agentLeveling},
                       {"areaExpandingDataSet", areaExpanding}};
            WriteAsset(std::string("_Kelvra/Levels/") + name, level.dump());
        }
    }

    void UseRemote(const std::string& json) {
        ASSERT_TRUE(Engine::Services::RemoteConfigService::Instance().LoadFromText(json).ok);
    }

    // One run of the game: the level system on levelIndex, the scene built and woken, then
    // `init` as the level start-up would run it. The first frame (Start steps) is not stepped.
    void Start(const SceneBuilder& build, const std::function<void()>& init, int levelIndex = 0) {
        Engine::RuntimeOptions options;
        options.assetsDir = (dir_ / "assets").string();
        options.fixedStepMode = true;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        if (withRenderer) runtime_->AddSystem(std::make_unique<Engine::RenderSystem>(renderer_));
        Game::AgentSettings::Reload();
        KelvraCore::Save::SaveSystem::Initialize(configs_, (dir_ / "save").string());
        KelvraCore::Leveling::LevelSystem::ResetState();
        Game::MoneySystem::ResetState();
        KelvraCore::Leveling::LevelSystem::ConfigureSystem();
        Game::MoneySystem::Configure();
        runtime_->RegisterScene(0, {"Game", build});
        runtime_->Boot();
        KelvraCore::Leveling::LevelSystem::InitializeSystem();
        KelvraCore::Leveling::LevelSystem::SetLevelIndex(levelIndex);
        if (init) init();
    }

    // The save file is written as at quit, and the next run reads it.
    void Restart(const SceneBuilder& build, const std::function<void()>& init, int levelIndex) {
        ASSERT_TRUE(KelvraCore::Save::SaveSystem::ForceToWriteSaveData());
        Stop();
        Start(build, init, levelIndex);
    }

    // Every analytics call so far, oldest first.
    std::vector<Json> AnalyticsCalls() const {
        Engine::Services::AnalyticsService::Instance().Flush();
        std::vector<Json> out;
        std::ifstream in(dir_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (auto json = Engine::Json::Parse(line)) out.push_back(*json);
        return out;
    }
    void ClearAnalytics() {
        Engine::Services::AnalyticsService::Instance().Flush();
        std::ofstream(dir_ / "analytics.jsonl", std::ios::trunc);
    }

    Engine::Runtime& runtime() { return *runtime_; }

    void WriteAsset(const std::string& path, const std::string& json) {
        fs::create_directories((dir_ / "assets" / path).parent_path());
        std::ofstream(dir_ / "assets" / (path + ".json")) << json;
    }

    // Draw into a renderer that keeps nothing, so generated textures get ids.
    bool withRenderer = false;

private:
    void Stop() {
        runtime_.reset();
        Game::MoneySystem::ResetState();
        KelvraCore::Leveling::LevelSystem::ResetState();
    }

    fs::path dir_;
    std::vector<KelvraCore::Save::SaveConfig> configs_ =
        KelvraCore::Save::SaveConfig::LoadAll(Engine::Resources{});
    Engine::NullRenderer renderer_;  // outlives the runtime
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace LevelSceneTests
