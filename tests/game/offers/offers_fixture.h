#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/leveling/level_system.h"
#include "core/prefs/save_prefs.h"
#include "core/save/save_config.h"
#include "core/save/save_system.h"
#include "game/offers/timer/game_timer_events.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"
#include "platform/services/analytics_service.h"
#include "platform/services/network_reachability.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/review_service.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"

namespace OffersTests {

namespace fs = std::filesystem;

// One run of the game's offers without its scenes: a fixed-step runtime on the shipped assets with
// UI and tweens, the save store on a file of its own, the shipped levels, and the outside services
// as at process start. Restart() is the next run on the same save file.
class OffersFixture : public testing::Test {
protected:
    OffersFixture() {
        std::string pattern = (fs::temp_directory_path() / "jm-offers-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        dir_ = pattern;
        Engine::Log::SetConsoleEnabled(false);
        ResetServices();
        Engine::Services::AnalyticsService::Instance().SetLogPath(
            (dir_ / "analytics.jsonl").string());
        Start();
    }
    ~OffersFixture() override {
        runtime_.reset();
        ResetServices();
        KelvraCore::Save::SaveSystem::ResetState();
        Engine::Services::AnalyticsService::Instance().Flush();
        Engine::Services::AnalyticsService::Instance().SetLogPath(
            (dir_ / "leftovers.jsonl").string());
        Engine::Log::SetConsoleEnabled(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void UseRemote(const std::string& json) {
        ASSERT_TRUE(Engine::Services::RemoteConfigService::Instance().LoadFromText(json).ok);
    }

    // The save file is written as at quit and read by a new run; services start over.
    void Restart() {
        ASSERT_TRUE(KelvraCore::Save::SaveSystem::ForceToWriteSaveData());
        runtime_.reset();
        KelvraCore::Leveling::LevelSystem::ResetState();
        Engine::Services::RewardedVideoService::Instance().ResetState();
        Game::Timer::GameTimerEvents::ResetState();
        Start();
    }

    // The level system as at start-up, up to its first level-index change.
    void StartLevels() {
        KelvraCore::Leveling::LevelSystem::ConfigureSystem();
        KelvraCore::Leveling::LevelSystem::InitializeSystem();
    }

    template <class T>
    T& Spawn(const std::string& name) {
        return runtime_->CreateObject(name).AddComponent<T>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_->Step(0.f, false);
    }
    Engine::Runtime& runtime() { return *runtime_; }

    // The custom analytics events sent so far, by name, oldest first.
    std::vector<Engine::Json::OrderedJson> Custom(const std::string& name) {
        Engine::Services::AnalyticsService::Instance().Flush();
        std::vector<Engine::Json::OrderedJson> out;
        std::ifstream in(dir_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = Engine::Json::Parse(line);
            if (json && (*json)["call"] == "custom" && (*json)["name"] == name)
                out.push_back(*json);
        }
        return out;
    }

private:
    void Start() {
        Engine::RuntimeOptions options;
        options.fixedStepMode = true;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        Engine::UI::UISystem::Of(*runtime_);
        Engine::TweenSystem::Of(*runtime_);
        KelvraCore::Save::SaveSystem::Initialize(
            KelvraCore::Save::SaveConfig::LoadAll(runtime_->resources()), (dir_ / "save").string());
    }
    static void ResetServices() {
        KelvraCore::Leveling::LevelSystem::ResetState();
        KelvraCore::Prefs::SavePrefs::DeleteAll();
        Engine::Services::RemoteConfigService::Instance().Clear();
        Engine::Services::RewardedVideoService::Instance().ResetState();
        Engine::Services::ReviewService::Instance().ResetState();
        Engine::Services::ResetNetworkReachability();
        Game::Timer::GameTimerEvents::ResetState();
    }

    fs::path dir_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace OffersTests
