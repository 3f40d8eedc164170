#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/singleton/singleton.h"
#include "game/offers/ads/ad_manager_save.h"
#include "game/offers/ads/drovak_event_params.h"
#include "platform/engine/math.h"
#include "platform/services/rewarded_video_service.h"

namespace Game {

// The one gateway between the game and the ad service. It starts the service once the game scene
// exists, answers whether a rewarded video can be shown, shows one for a placement and calls the
// requester back exactly once, unless a newer request replaced it first. Lives for the whole run.
class AdManager : public PersistentSingleton<AdManager> {
public:
    static constexpr Engine::Color _logColor{0.6f, 0.8f, 0.7f, 1.f};

    // On every game-scene awake; only the first one does anything.
    void Init();

    // Whether the remote configuration lets the game offer rewarded videos at all; false until
    // the first Init.
    bool IsRewardedEnabled() const { return _isRewardedEnabled; }
    // Initialised, enabled, and the service has a video.
    bool IsRewardedReady() const;
    bool IsAdsInitialized() const { return _isAdsInitialized; }

    // Callers check IsRewardedReady() first. Either callback may be empty.
    void ShowRewarded(std::function<void()> onSuccessful, std::function<void()> onFailed,
                      Engine::Services::RewardedAdCategory category,
                      Engine::Services::RewardedAdSource source, const std::string& item);
    void ShowRewarded(std::function<void()> onSuccessful, std::function<void()> onFailed,
                      const DrovakEventParams& params) {
        ShowRewarded(std::move(onSuccessful), std::move(onFailed), params.category, params.source,
                     params.item);
    }

    // Rewarded videos the service reported as shown, over every run.
    int RewardedVideoWatchedCount() const;
    // Whether a request waits for its result.
    bool HasRequestInFlight() const { return _onSuccessful || _onFailed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdsInitialized();
    void OnRewardedVideoShown();
    void OnRewardedResult(Engine::Services::RewardedVideoResult result);
    void Succeeded();
    void Failed();

    std::optional<AdManagerSave> _adManagerSave;
    bool _isAdsInitialized = false;
    bool _isRewardedEnabled = false;
    std::function<void()> _onSuccessful;
    std::function<void()> _onFailed;
    int initializedListener_ = 0;
    int shownListener_ = 0;
    bool listening_ = false;
};

}  // namespace Game
