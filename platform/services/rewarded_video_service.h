#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/callbacks.h"

// The advertising mediation service, rewarded videos only. The desktop has no ad network: a
// "video" is either a short wait (headless) or a full-screen overlay with a countdown and a close
// button (in a window), and its outcome follows the mode chosen on the command line. Every
// request and every result is recorded and logged.
namespace Engine::Services {

// What the reward is; the numbers belong to the service's interface.
enum class RewardedAdCategory : int32_t {
    Upgrade = 0,
    Cosmetic = 1,
    TemporaryPowerUps = 2,
    Income = 3,
    Gatcha = 4,
    Level = 5,
    Other = 6,
};

// Where in the game the request comes from.
enum class RewardedAdSource : int32_t {
    NormalLevel = 0,
    Shop = 1,
    SpecialLevel = 2,
    Meta = 3,
    IapStore = 4,
    LiveEvent = 5,
    Other = 6,
};

// How a shown video ended.
enum class RewardedVideoResult : int32_t {
    Failed = 0,
    Skipped = 1,
    Finished = 2,
};

std::string_view CategoryName(RewardedAdCategory category);
std::string_view SourceName(RewardedAdSource source);
std::string_view ResultName(RewardedVideoResult result);
bool IsKnown(RewardedAdCategory category);
bool IsKnown(RewardedAdSource source);

// The desktop's stand-in outcomes (--ads):
// - Finish: the video plays to its end: shown signal, then Finished.
// - Skip: the video plays but ends as skipped: shown signal, then Skipped.
// - Fail: the video cannot start: no shown signal, only Failed.
// - Unavailable: no video is ever available.
enum class RewardedVideoMode { Finish, Skip, Fail, Unavailable };

std::string_view ModeName(RewardedVideoMode mode);
// "finish", "skip", "fail" or "unavailable"; nothing for any other text.
std::optional<RewardedVideoMode> ParseRewardedVideoMode(std::string_view text);

// How a video is put on screen: a timed wait with nothing drawn (headless runs), the full-screen
// overlay (a window), or not at all: with Manual, requests are only recorded and whoever drives
// the service (a test standing in for the ad network) reports the signals and results itself.
enum class RewardedVideoPresentation { Timed, Overlay, Manual };

struct RewardedVideoRequest {
    RewardedAdCategory category = RewardedAdCategory::Other;
    RewardedAdSource source = RewardedAdSource::Other;
    std::string item;
    bool operator==(const RewardedVideoRequest&) const = default;
};

class RewardedVideoService {
public:
    using ResultCallback = std::function<void(RewardedVideoResult)>;
    // The words the overlay shows the player for a request ("Watch a video for a free jelly");
    // the game knows its placements, the service does not.
    using CaptionProvider = std::function<std::string(const RewardedVideoRequest&)>;
    // What the overlay says when the game gives no words for a request.
    static constexpr const char* kDefaultCaption = "Watch the video to earn your reward";

    // Game time a timed video lasts before its result.
    static constexpr float kTimedVideoSeconds = 1.f;
    // The overlay's countdown, in real seconds.
    static constexpr int kOverlayCountdownSeconds = 5;

    static RewardedVideoService& Instance();

    void SetMode(RewardedVideoMode mode);
    RewardedVideoMode Mode() const { return mode_; }
    void SetPresentation(RewardedVideoPresentation presentation) { presentation_ = presentation; }
    RewardedVideoPresentation Presentation() const { return presentation_; }

    // Starts the service once; it signals that it is initialised on the next frame.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    // False before initialisation, while a video plays, offline, and in Unavailable mode. Manual
    // presentation plays nothing, so there only the last three count.
    bool IsRewardedVideoAvailable() const;
    // Plays a video; its result goes to the result slot. A request that cannot play (no video
    // available) is answered with Failed on the next frame, without the shown signal.
    void ShowRewardedVideo(RewardedAdCategory category, RewardedAdSource source,
                           std::string_view item);
    bool IsPlaying() const { return playing_; }

    void SetCaptionProvider(CaptionProvider provider) { captionProvider_ = std::move(provider); }
    // The provider's words for the request, or kDefaultCaption when it has none: never the
    // placement's name, which is for the ad network and the analytics.
    std::string CaptionFor(const RewardedVideoRequest& request) const;

    // The one result slot: the service calls it once per shown video.
    void SetResultCallback(ResultCallback callback) { resultCallback_ = std::move(callback); }
    void ClearResultCallback() { resultCallback_ = nullptr; }
    bool HasResultCallback() const { return static_cast<bool>(resultCallback_); }

    // Listeners of the two signals; the ids remove them again.
    int AddInitializedListener(std::function<void()> listener);
    void RemoveInitializedListener(int id);
    int AddVideoShownListener(std::function<void()> listener);
    void RemoveVideoShownListener(int id);

    // What the video player reports; public so that tests can stand in for the ad network.
    void ReportInitialized();
    void ReportShown();
    // Ends the playing video (if any) and calls the result slot.
    void ReportResult(RewardedVideoResult result);

    // The record of this run.
    const std::vector<RewardedVideoRequest>& Requests() const { return requests_; }
    const std::vector<RewardedVideoResult>& Results() const { return results_; }
    int ShownCount() const { return shown_; }
    int InitializeCalls() const { return initializeCalls_; }

    // Back to the start-up state: not initialised, mode Finish, timed presentation, no
    // listeners, no caption provider, empty record; a video in progress is dropped without a
    // result (tests).
    void ResetState();

private:
    RewardedVideoService() = default;
    void PlayTimed();
    void PlayOverlay(const RewardedVideoRequest& request);
    void AnswerFailedLater();

    RewardedVideoMode mode_ = RewardedVideoMode::Finish;
    RewardedVideoPresentation presentation_ = RewardedVideoPresentation::Timed;
    bool initializing_ = false;
    bool initialized_ = false;
    bool playing_ = false;
    // Bumped by ResetState: waits started before it come back to nothing.
    uint64_t generation_ = 0;
    ResultCallback resultCallback_;
    CaptionProvider captionProvider_;
    UI::Callbacks<> initializedListeners_;
    UI::Callbacks<> shownListeners_;
    std::vector<RewardedVideoRequest> requests_;
    std::vector<RewardedVideoResult> results_;
    int shown_ = 0;
    int initializeCalls_ = 0;
};

}  // namespace Engine::Services
