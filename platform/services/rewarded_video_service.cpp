/*
 * Takes a request for a rewarded video from recording to result. After Initialize has signalled,
 * ShowRewardedVideo notes the request, checks availability and hands it to a timed sequence or to
 * the overlay; both come back through ReportShown and ReportResult, which record the event and
 * call the listeners or the result slot. A request that cannot play gets its Failed answer by a
 * separate route. Waiting work remembers the generation it began in, and ResetState raises that
 * number so that late signals are ignored.
 */
#include "platform/services/rewarded_video_service.h"

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/services/network_reachability.h"
#include "platform/services/rewarded_video_overlay.h"

namespace Engine::Services {

namespace {

Sequence AfterFrames(std::function<void()> then) {
    co_await NextFrame{};
    then();
}

// A timed video: it starts playing on the next frame and ends after the video's game time.
Sequence TimedVideo(std::function<void()> onStart, std::function<void()> onEnd) {
    // The wait lets the call that asked for the video return before any signal arrives. Both
    // callbacks are by-value parameters, so they live in the coroutine until it ends.
    co_await NextFrame{};
    onStart();
    co_await WaitSeconds{RewardedVideoService::kTimedVideoSeconds};
    onEnd();
}

// Without a default label a compiler can warn when a new mode is missing here; until it has a
// case, such a mode gives Failed.
RewardedVideoResult OutcomeOf(RewardedVideoMode mode) {
    switch (mode) {
        case RewardedVideoMode::Finish:
            return RewardedVideoResult::Finished;
        case RewardedVideoMode::Skip:
            return RewardedVideoResult::Skipped;
        case RewardedVideoMode::Fail:
        case RewardedVideoMode::Unavailable:
            break;
    }
    return RewardedVideoResult::Failed;
}

}  // namespace

std::string_view CategoryName(RewardedAdCategory category) {
    switch (category) {
        case RewardedAdCategory::Upgrade:
            return "Upgrade";
        case RewardedAdCategory::Cosmetic:
            return "Cosmetic";
        case RewardedAdCategory::TemporaryPowerUps:
            return "TemporaryPowerUps";
        case RewardedAdCategory::Income:
            return "Income";
        case RewardedAdCategory::Gatcha:
            return "Gatcha";
        case RewardedAdCategory::Level:
            return "Level";
        case RewardedAdCategory::Other:
            return "Other";
    }
    // Reached by a number outside the enumerators, such as 7 cast to the type. IsKnown compares
    // with this exact text, so the two must change together.
    return "Unknown";
}

std::string_view SourceName(RewardedAdSource source) {
    switch (source) {
        case RewardedAdSource::NormalLevel:
            return "NormalLevel";
        case RewardedAdSource::Shop:
            return "Shop";
        case RewardedAdSource::SpecialLevel:
            return "SpecialLevel";
        case RewardedAdSource::Meta:
            return "Meta";
        case RewardedAdSource::IapStore:
            return "IapStore";
        case RewardedAdSource::LiveEvent:
            return "LiveEvent";
        case RewardedAdSource::Other:
            return "Other";
    }
    return "Unknown";
}

std::string_view ResultName(RewardedVideoResult result) {
    switch (result) {
        case RewardedVideoResult::Failed:
            return "Failed";
        case RewardedVideoResult::Skipped:
            return "Skipped";
        case RewardedVideoResult::Finished:
            return "Finished";
    }
    return "Unknown";
}

// A new enumerator counts as unknown until the name function has a case for it.
bool IsKnown(RewardedAdCategory category) {
    return CategoryName(category) != "Unknown";
}

bool IsKnown(RewardedAdSource source) {
    return SourceName(source) != "Unknown";
}

std::string_view ModeName(RewardedVideoMode mode) {
    switch (mode) {
        case RewardedVideoMode::Finish:
            return "finish";
        case RewardedVideoMode::Skip:
            return "skip";
        case RewardedVideoMode::Fail:
            return "fail";
        case RewardedVideoMode::Unavailable:
            return "unavailable";
    }
    return "unknown";
}

std::optional<RewardedVideoMode> ParseRewardedVideoMode(std::string_view text) {
    // ModeName is the one place for the spelling, and the match is exact: "skip" is found, "Skip"
    // is not. A new mode has to be added to this list as well.
    for (auto mode : {RewardedVideoMode::Finish, RewardedVideoMode::Skip, RewardedVideoMode::Fail,
                      RewardedVideoMode::Unavailable})
        if (ModeName(mode) == text) return mode;
    return std::nullopt;
}

RewardedVideoService& RewardedVideoService::Instance() {
    static RewardedVideoService instance;
    return instance;
}

// A video already playing keeps the mode it started with; availability follows the new mode at
// once.
void RewardedVideoService::SetMode(RewardedVideoMode mode) {
    mode_ = mode;
    Log::Info(fmt::format("Rewarded video: mode {0}", ModeName(mode)));
}

void RewardedVideoService::Initialize() {
    // Counts ignored calls too, so the record shows how often the game asked.
    ++initializeCalls_;
    // The initializing flag covers the frame between the first call and its signal, when the
    // service is not yet initialised but must not start a second wait.
    if (initialized_ || initializing_) {
        Log::Warning("Rewarded video: Initialize called again; ignored");
        return;
    }
    initializing_ = true;
    Log::Info(fmt::format("Rewarded video: initialising (mode {0})", ModeName(mode_)));
    if (!Runtime::HasCurrent()) {
        // With no frames to wait for, the listeners run before Initialize returns, so they have to
        // be added beforehand.
        ReportInitialized();
        return;
    }
    const uint64_t generation = generation_;
    Runtime::Current().StartSequence(AfterFrames([this, generation] {
        if (generation == generation_) ReportInitialized();
    }));
}

void RewardedVideoService::ReportInitialized() {
    initializing_ = false;
    if (!initialized_) Log::Info("Rewarded video: initialised");
    // Set before the listeners run, so one of them can already ask for a video. A repeated report
    // calls the listeners again but logs nothing more.
    initialized_ = true;
    initializedListeners_.Invoke();
}

bool RewardedVideoService::IsRewardedVideoAvailable() const {
    return initialized_ && !playing_ && mode_ != RewardedVideoMode::Unavailable &&
           InternetReachability() != NetworkReachability::NotReachable;
}

void RewardedVideoService::ShowRewardedVideo(RewardedAdCategory category, RewardedAdSource source,
                                             std::string_view item) {
    // Recorded ahead of the availability check, so refused requests are in the record too.
    requests_.push_back({category, source, std::string(item)});
    Log::Info(
        fmt::format("Rewarded video: show requested, category {0}, source {1}, item {2} "
                    "(mode {3})",
                    CategoryName(category), SourceName(source), item, ModeName(mode_)));
    if (!IsRewardedVideoAvailable()) {
        Log::Warning("Rewarded video: no video available; the request fails");
        AnswerFailedLater();
        return;
    }
    // Playing stays false here, since nothing would run to end the video; the driver calls
    // ReportShown and ReportResult itself.
    if (presentation_ == RewardedVideoPresentation::Manual) return;
    // Must come before the play call: without a runtime PlayTimed reports its result at once, and
    // setting the flag afterwards would leave the service busy for good.
    playing_ = true;
    // The overlay signals shown as soon as it starts, which a failing video must not do, so Fail
    // mode takes the timed path even in a window.
    if (presentation_ == RewardedVideoPresentation::Overlay && mode_ != RewardedVideoMode::Fail &&
        Runtime::HasCurrent())
        PlayOverlay(requests_.back());
    else
        PlayTimed();
}

void RewardedVideoService::PlayTimed() {
    // Copied so that a SetMode during the wait cannot change how this video ends, or pair a shown
    // signal with the outcome of another mode.
    const RewardedVideoMode mode = mode_;
    if (!Runtime::HasCurrent()) {
        // Without frames the signal and the result both arrive before ShowRewardedVideo returns,
        // in the same order as in a timed run.
        if (mode != RewardedVideoMode::Fail) ReportShown();
        ReportResult(OutcomeOf(mode));
        return;
    }
    const uint64_t generation = generation_;
    Runtime::Current().StartSequence(TimedVideo(
        [this, generation, mode] {
            // A video that fails never starts playing.
            if (generation == generation_ && mode != RewardedVideoMode::Fail) ReportShown();
        },
        [this, generation, mode] {
            // In Fail mode the result still comes after the full wait: one frame plus 1 second of
            // game time.
            if (generation == generation_) ReportResult(OutcomeOf(mode));
        }));
}

std::string RewardedVideoService::CaptionFor(const RewardedVideoRequest& request) const {
    std::string caption = captionProvider_ ? captionProvider_(request) : std::string();
    // An empty text from the provider is treated like no provider at all, so the overlay has words
    // in either case.
    return caption.empty() ? std::string(kDefaultCaption) : caption;
}

void RewardedVideoService::PlayOverlay(const RewardedVideoRequest& request) {
    auto& overlay = RewardedVideoOverlay::Open(Runtime::Current(), CaptionFor(request), mode_,
                                               static_cast<float>(kOverlayCountdownSeconds));
    const uint64_t generation = generation_;
    // ResetState does not close an open overlay; the generation test makes its later signals count
    // for nothing.
    overlay.onShown = [this, generation] {
        if (generation == generation_) ReportShown();
    };
    overlay.onEnded = [this, generation](RewardedVideoResult result) {
        if (generation == generation_) ReportResult(result);
    };
}

// Does not go through ReportResult, which clears the playing flag: a request refused because
// another video is running must leave that video marked as playing.
void RewardedVideoService::AnswerFailedLater() {
    auto deliver = [this](uint64_t generation) {
        if (generation != generation_) return;
        results_.push_back(RewardedVideoResult::Failed);
        Log::Info("Rewarded video: result Failed (nothing was shown)");
        // Called through a copy, because the handler may replace or clear the slot while it runs.
        ResultCallback callback = resultCallback_;
        if (callback) callback(RewardedVideoResult::Failed);
    };
    if (!Runtime::HasCurrent()) return deliver(generation_);
    // The inner lambda holds its own copy of deliver, as the local one is gone when the next frame
    // comes. The generation is the one at the time of the request.
    Runtime::Current().StartSequence(
        AfterFrames([deliver, generation = generation_] { deliver(generation); }));
}

void RewardedVideoService::ReportShown() {
    ++shown_;
    Log::Info("Rewarded video: shown");
    shownListeners_.Invoke();
}

void RewardedVideoService::ReportResult(RewardedVideoResult result) {
    // Cleared before the callback, so the result handler can ask for the next video straight away.
    playing_ = false;
    results_.push_back(result);
    Log::Info(fmt::format("Rewarded video: result {0}", ResultName(result)));
    // A copy: the slot may be refilled or cleared by its own handler.
    ResultCallback callback = resultCallback_;
    if (callback) callback(result);
}

// The listener stays registered, and is called at every later signal, until it is removed by the
// returned id or ResetState clears the list.
int RewardedVideoService::AddInitializedListener(std::function<void()> listener) {
    return initializedListeners_.Add(std::move(listener));
}

void RewardedVideoService::RemoveInitializedListener(int id) {
    initializedListeners_.Remove(id);
}

int RewardedVideoService::AddVideoShownListener(std::function<void()> listener) {
    return shownListeners_.Add(std::move(listener));
}

void RewardedVideoService::RemoveVideoShownListener(int id) {
    shownListeners_.Remove(id);
}

void RewardedVideoService::ResetState() {
    // The one value that is not put back to its start: if it returned to 0, a wait begun in
    // generation 0 would match again and report into the fresh state.
    ++generation_;
    mode_ = RewardedVideoMode::Finish;
    // A windowed run has to choose the overlay again after a reset.
    presentation_ = RewardedVideoPresentation::Timed;
    initializing_ = initialized_ = playing_ = false;
    resultCallback_ = nullptr;
    captionProvider_ = nullptr;
    initializedListeners_.Clear();
    shownListeners_.Clear();
    requests_.clear();
    results_.clear();
    shown_ = 0;
    initializeCalls_ = 0;
}

}  // namespace Engine::Services
