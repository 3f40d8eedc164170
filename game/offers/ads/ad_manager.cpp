/*
 * Passes rewarded video requests to the ad service and turns its answers into callbacks and game
 * events. Enabling registers the listeners, the game scene's awake then runs Init, and the
 * service's own report marks the ads as initialised. ShowRewarded parks the caller's two callbacks
 * in members, and the later result reaches Succeeded or Failed, which empties both. In creative
 * mode no video is played and the reward is given at once.
 */
#include "game/offers/ads/ad_manager.h"

#include <fmt/format.h>

#include "core/events/core_events.h"
#include "core/extensions/debug_log_extensions.h"
#include "core/extensions/string_extensions.h"
#include "core/remote/remote_manager.h"
#include "game/dev/creative_menu.h"
#include "game/events/ad_events.h"
#include "game/offers/ads/global_canvas.h"
#include "game/offers/ads/rewarded_video_captions.h"
#include "platform/engine/time.h"

namespace Game {

using Engine::Services::RewardedVideoResult;
using Engine::Services::RewardedVideoService;
using Events::AdEvents;
using KelvraCore::Events::CoreEvents;

void AdManager::OnEnable() {
    CoreEvents::OnGameSceneAwake.AddListener(this, &AdManager::Init);
    auto& service = RewardedVideoService::Instance();
    // These lambdas capture this, so the returned ids are kept for OnDisable to remove them before
    // the object goes away.
    initializedListener_ = service.AddInitializedListener([this] { OnAdsInitialized(); });
    shownListener_ = service.AddVideoShownListener([this] { OnRewardedVideoShown(); });
    service.SetResultCallback([this](RewardedVideoResult result) { OnRewardedResult(result); });
    service.SetCaptionProvider([](const Engine::Services::RewardedVideoRequest& request) {
        return RewardedVideoCaption(request.item);
    });
    listening_ = true;
}

// Undoes each registration made in OnEnable. The flag turns a second call, or one without an
// earlier OnEnable, into a no-op.
void AdManager::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    CoreEvents::OnGameSceneAwake.RemoveListener(this, &AdManager::Init);
    auto& service = RewardedVideoService::Instance();
    service.RemoveInitializedListener(initializedListener_);
    service.RemoveVideoShownListener(shownListener_);
    service.ClearResultCallback();
    service.SetCaptionProvider(nullptr);
}

void AdManager::Init() {
    if (_isAdsInitialized) return;
    const auto params = KelvraCore::Remote::RemoteManager::GetAdManagerParams();
    _adManagerSave.emplace();
    // Stored before the service is started, so the switch is already in place when
    // OnAdsInitialized makes readiness possible.
    _isRewardedEnabled = params.rewardedEnabled;
    // The creative menu wakes after the game scene's awake, so its switch is read where the menu
    // reads it: the remote configuration.
    if (!KelvraCore::Remote::RemoteManager::GetCreativeMenuParams().enabled)
        RewardedVideoService::Instance().Initialize();
    else
        _isAdsInitialized = true;
}

void AdManager::OnAdsInitialized() {
    _isAdsInitialized = true;
}

bool AdManager::IsRewardedReady() const {
    return _isAdsInitialized && _isRewardedEnabled &&
           RewardedVideoService::Instance().IsRewardedVideoAvailable();
}

void AdManager::ShowRewarded(std::function<void()> onSuccessful, std::function<void()> onFailed,
                             Engine::Services::RewardedAdCategory category,
                             Engine::Services::RewardedAdSource source, const std::string& item) {
    KelvraCore::Extensions::DebugLogExtensions::Log(
        fmt::format(
            "ShowRewarded called at {0}, category: {1}, source: {2}, item: {3}",
            KelvraCore::Extensions::StringExtensions::ToTime(Engine::Time::realtimeSinceStartup()),
            Engine::Services::CategoryName(category), Engine::Services::SourceName(source), item),
        _logColor);

    // Checked before readiness, so creative mode works even when the service has no video. The
    // callback runs directly and is never stored, which leaves the members of a waiting request
    // untouched.
    if (CreativeMenu::IsCreative()) {
        if (onSuccessful) onSuccessful();
        AdEvents::OnRewardedBegin.Invoke();
        AdEvents::OnRewardedSucceeded.Invoke();
        return;
    }
    if (IsRewardedReady()) {
        // Both callbacks are stored before the service is called, so a result delivered during
        // that call would still find them. A request already waiting is overwritten here without
        // being told.
        _onSuccessful = std::move(onSuccessful);
        _onFailed = std::move(onFailed);
        AdEvents::OnRewardedBegin.Invoke();
        RewardedVideoService::Instance().ShowRewardedVideo(category, source, item);
        return;
    }
    if (GlobalCanvas* canvas = GlobalCanvas::Instance()) canvas->ShowNoAds();
    Failed();
}

// Only Finished earns the reward; any other result takes the failure path.
void AdManager::OnRewardedResult(RewardedVideoResult result) {
    if (result == RewardedVideoResult::Finished)
        Succeeded();
    else
        Failed();
}

// The stored callbacks are taken out before the one that is due runs: a second result for the
// same video then finds none, and a callback that starts a new request keeps it.
void AdManager::Succeeded() {
    auto onSuccessful = std::exchange(_onSuccessful, nullptr);
    _onFailed = nullptr;
    if (onSuccessful) onSuccessful();
    // Raised after the callback, so listeners run once the requester has handled its reward. It is
    // raised even if no callback was stored.
    AdEvents::OnRewardedSucceeded.Invoke();
}

void AdManager::Failed() {
    auto onFailed = std::exchange(_onFailed, nullptr);
    _onSuccessful = nullptr;
    if (onFailed) onFailed();
    AdEvents::OnRewardedFailed.Invoke();
}

// Counts videos shown, not rewards earned: with 4 stored, a video that starts and is then closed
// early still makes it 5. The record is created here if Init has not done so yet.
void AdManager::OnRewardedVideoShown() {
    if (!_adManagerSave) _adManagerSave.emplace();
    _adManagerSave->SetRewardedVideoWatchedCount(_adManagerSave->RewardedVideoWatchedCount() + 1);
}

// Before the record exists, a temporary one is loaded just for this read, since a const method
// cannot fill the member.
int AdManager::RewardedVideoWatchedCount() const {
    return _adManagerSave ? _adManagerSave->RewardedVideoWatchedCount()
                          : AdManagerSave().RewardedVideoWatchedCount();
}

}  // namespace Game
