#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/core_events.h"
#include "core/events/event_handler.h"
#include "core/extensions/string_extensions.h"
#include "core/leveling/level_system.h"
#include "core/save/save_config.h"
#include "core/save/save_system.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config_service.h"

namespace MoneyTests {

namespace fs = std::filesystem;
using Engine::Services::AnalyticsService;
using Engine::Services::RemoteConfigService;
using Game::DiamondSystem;
using Game::MoneySystem;
using KelvraCore::Leveling::LevelSystem;
using KelvraCore::Save::SaveKeys;
using KelvraCore::Save::SaveSystem;
using Json = Engine::Json::OrderedJson;

inline std::string Red(const std::string& text) {
    return KelvraCore::Extensions::StringExtensions::Color(text, Engine::Color::Red());
}

// One transaction line as the analytics log holds it (no progress leveler: level 0).
inline Json Transaction(const std::string& type, int64_t amount, int64_t finalAmount,
                        const std::string& source) {
    return Json{{"call", "transaction"},      {"type", type},    {"level", 0}, {"amount", amount},
                {"finalAmount", finalAmount}, {"source", source}};
}

inline MoneySystem::LevelMoneyData SavedLevels() {
    return SaveSystem::LoadStruct(SaveKeys::LevelMoney, MoneySystem::LevelMoneyData{});
}

inline bool IsStored(SaveKeys key) {
    return SaveSystem::Data().saveParamsMap.ContainsKey(key);
}

// The game's start-up as far as the currencies see it: the save store on a file of its own with
// the authored key configurations, two looping levels, the level system, both currency services,
// and an analytics log read back by the tests. Restart() is the next run of the game.
class MoneyFixture : public testing::Test {
protected:
    MoneyFixture() {
        std::string pattern = (fs::temp_directory_path() / "jm-money-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        dir_ = pattern;
        WriteAsset(
            "KelvraCore/LevelSystem/LevelSystemSettings",
            R"({"levelingLoopType":1,"defaultLevels":["_Kelvra/Levels/A","_Kelvra/Levels/B"]})");
        WriteAsset("_Kelvra/Levels/A", R"({"levelPrefab":"","levelID":1,"levelInfo":"a"})");
        WriteAsset("_Kelvra/Levels/B", R"({"levelPrefab":"","levelID":2,"levelInfo":"b"})");
        Engine::Log::SetConsoleEnabled(false);
        RemoteConfigService::Instance().Clear();
        AnalyticsService::Instance().SetLogPath((dir_ / "analytics.jsonl").string());
        GameEvents::OnMoneyChanged.AddListener(onMoney_);
        GameEvents::OnDiamondChanged.AddListener(onDiamond_);
    }

    ~MoneyFixture() override {
        GameEvents::OnMoneyChanged.RemoveListener(onMoney_);
        GameEvents::OnDiamondChanged.RemoveListener(onDiamond_);
        Stop();
        SaveSystem::ResetState();
        RemoteConfigService::Instance().Clear();
        AnalyticsService::Instance().Flush();
        AnalyticsService::Instance().SetLogPath((dir_ / "leftovers.jsonl").string());
        Engine::Log::SetConsoleEnabled(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // One run of the game up to the loading scene's wake, where the level system sets the level
    // index. beforeLevels runs on the fresh save store just before that (an older save's data).
    void Start(const std::function<void()>& beforeLevels = {}) {
        Engine::RuntimeOptions options;
        options.assetsDir = (dir_ / "assets").string();
        options.fixedStepMode = true;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        SaveSystem::Initialize(configs_, (dir_ / "save").string());
        LevelSystem::ResetState();
        MoneySystem::ResetState();
        DiamondSystem::ResetState();
        LevelSystem::ConfigureSystem();
        MoneySystem::Configure();
        DiamondSystem::Configure();
        if (beforeLevels) beforeLevels();
        runtime_->RegisterScene(0, {"Loading", [](Engine::Runtime&) {}});
        runtime_->Boot();
        KelvraCore::Events::CoreEvents::OnLoadingSceneAwake.Invoke();
    }

    // The file is written as at quit, and the next run reads it.
    void Restart() {
        ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
        Stop();
        Start();
    }

    // Back to a fresh install with an empty analytics log, for the next case of a table.
    void Wipe() {
        Stop();
        SaveSystem::ResetState();
        std::error_code ec;
        fs::remove(dir_ / "save", ec);
        AnalyticsService::Instance().Flush();
        std::ofstream(dir_ / "analytics.jsonl", std::ios::trunc);
        moneyEvents_.clear();
        diamondEvents_.clear();
    }

    void UseRemote(const std::string& json) {
        ASSERT_TRUE(RemoteConfigService::Instance().LoadFromText(json).ok);
    }

    // Every transaction reported so far, oldest first.
    std::vector<Json> Transactions() {
        AnalyticsService::Instance().Flush();
        std::vector<Json> out;
        std::ifstream in(dir_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = Engine::Json::Parse(line);
            if (!json || (*json)["call"] != "transaction") continue;
            json->erase("t");  // the play time of a call is the analytics service's own test
            out.push_back(*json);
        }
        return out;
    }

    std::vector<double> moneyEvents_;
    std::vector<int64_t> diamondEvents_;

private:
    using GameEvents = Game::Events::GameEvents;

    void WriteAsset(const std::string& path, const std::string& json) {
        fs::create_directories((dir_ / "assets" / path).parent_path());
        std::ofstream(dir_ / "assets" / (path + ".json")) << json;
    }
    void Stop() {
        MoneySystem::ResetState();
        DiamondSystem::ResetState();
        LevelSystem::ResetState();
        runtime_.reset();
    }

    fs::path dir_;
    std::vector<KelvraCore::Save::SaveConfig> configs_ =
        KelvraCore::Save::SaveConfig::LoadAll(Engine::Resources{});
    std::unique_ptr<Engine::Runtime> runtime_;
    KelvraCore::EventSystem::Callback<double> onMoney_ =
        KelvraCore::EventSystem::Callback<double>::Closure(
            [this](double value) { moneyEvents_.push_back(value); });
    KelvraCore::EventSystem::Callback<int64_t> onDiamond_ =
        KelvraCore::EventSystem::Callback<int64_t>::Closure(
            [this](int64_t value) { diamondEvents_.push_back(value); });
};

}  // namespace MoneyTests
