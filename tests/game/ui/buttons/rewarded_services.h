#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "button_test_rig.h"
#include "core/events/core_events.h"
#include "core/save/save_config.h"
#include "core/save/save_system.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/ads/global_canvas.h"
#include "game/offers/timer/game_timer_events.h"
#include "platform/json/json.h"
#include "platform/services/analytics_service.h"
#include "platform/services/network_reachability.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/rewarded_video_service.h"

namespace ButtonTests {

// What a rewarded button needs around it on a button scene: the ad manager and its notice,
// videos the test answers itself (RewardedVideoService::ReportResult), the save store and the
// analytics log in a folder of their own, and the outside services as at process start.
class RewardedServices {
public:
    using Service = Engine::Services::RewardedVideoService;

    explicit RewardedServices(ButtonScene& scene) : s_(scene) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "jm-rewarded-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        dir_ = pattern;
        Engine::Services::RemoteConfigService::Instance().Clear();
        Reset();
        Engine::Services::AnalyticsService::Instance().SetLogPath(
            (dir_ / "analytics.jsonl").string());
        KelvraCore::Save::SaveSystem::Initialize(
            KelvraCore::Save::SaveConfig::LoadAll(s_.runtime().resources()),
            (dir_ / "save").string());
    }
    ~RewardedServices() {
        Reset();
        KelvraCore::Save::SaveSystem::ResetState();
        Engine::Services::RemoteConfigService::Instance().Clear();
        auto& analytics = Engine::Services::AnalyticsService::Instance();
        analytics.Flush();
        analytics.SetLogPath((dir_ / "leftovers.jsonl").string());
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The ad manager woken as by a game-scene awake.
    void StartAds(const std::string& remote = "{}") {
        if (!Engine::Services::RemoteConfigService::Instance().LoadFromText(remote).ok)
            throw std::runtime_error("bad remote configuration " + remote);
        Service::Instance().SetPresentation(Engine::Services::RewardedVideoPresentation::Manual);
        notice = &s_.runtime().CreateObject("GlobalCanvas").AddComponent<Game::GlobalCanvas>();
        ads = &s_.runtime().CreateObject("AdManager").AddComponent<Game::AdManager>();
        KelvraCore::Events::CoreEvents::OnGameSceneAwake.Invoke();
        s_.Step();
    }
    // Removes them again, with the remote configuration and the video record.
    void StopAds() {
        if (ads) s_.runtime().Destroy(ads->gameObject());
        if (notice) s_.runtime().Destroy(notice->gameObject());
        ads = nullptr;
        notice = nullptr;
        s_.Step();
        Service::Instance().ResetState();
        Engine::Services::RemoteConfigService::Instance().Clear();
    }

    // The custom analytics events sent so far under the name, oldest first.
    std::vector<Engine::Json::OrderedJson> Custom(const std::string& name) const {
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
    static Engine::Json::OrderedJson Params(const std::string& item, const std::string& source) {
        return {{"item", item}, {"call_Source", source}};
    }

    Game::AdManager* ads = nullptr;
    Game::GlobalCanvas* notice = nullptr;

private:
    static void Reset() {
        Service::Instance().ResetState();
        Engine::Services::ResetNetworkReachability();
        Game::Timer::GameTimerEvents::ResetState();
    }
    ButtonScene& s_;
    std::filesystem::path dir_;
};

}  // namespace ButtonTests
