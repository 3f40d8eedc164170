/*
 * Builds a full-screen canvas from code, counts down in real time and reports one result through
 * onEnded. Open creates the object and returns it, the caller then sets the callbacks, Start
 * signals that the video is shown and Update runs the clock. The clock, the close button and
 * removal from outside all lead to End, and the ended flag keeps a second result from following
 * the first. Refresh derives both the number and the progress bar from the seconds left.
 */
#include "platform/services/rewarded_video_overlay.h"

#include <cmath>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/ui/ui.h"

namespace Engine::Services {

namespace {

constexpr Color kBackdrop{0.04f, 0.04f, 0.07f, 0.94f};
constexpr Color kScreen{0.12f, 0.13f, 0.2f, 1.f};
constexpr Color kTitle{1.f, 1.f, 1.f, 1.f};
constexpr Color kMuted{0.72f, 0.75f, 0.85f, 1.f};
constexpr Color kAccent{1.f, 0.78f, 0.25f, 1.f};
constexpr Color kCloseFill{0.f, 0.f, 0.f, 0.55f};

UI::RectTransform& Rect(Runtime& rt, GameObject& parent, const std::string& name, Vector2 anchor,
                        Vector2 position, Vector2 size) {
    auto& rect = UI::CreateUIObject(rt, name, &parent);
    // With both anchors on the same point the rect does not stretch with its parent, so sizeDelta
    // is its plain width and height.
    rect.SetAnchors(anchor, anchor);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

UI::Text& Label(Runtime& rt, GameObject& parent, const std::string& name, Vector2 anchor,
                Vector2 position, Vector2 size, const std::string& text, float fontSize,
                Color color, bool bold) {
    auto& label =
        Rect(rt, parent, name, anchor, position, size).gameObject().AddComponent<UI::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.alignment = UI::TextAnchor::MiddleCenter;
    // Text takes no pointers: the "X" covering the close button leaves the click to the button's
    // own image, whose object holds the trigger.
    label.raycastTarget = false;
    return label;
}

}  // namespace

RewardedVideoOverlay& RewardedVideoOverlay::Open(Runtime& runtime, const std::string& caption,
                                                 RewardedVideoMode mode, float countdownSeconds) {
    UI::UISystem::Of(runtime);
    auto& root = UI::CreateUIObject(runtime, kObjectName, nullptr).gameObject();
    // Without this a scene load would destroy the overlay, and OnDestroy would report the video as
    // Failed.
    runtime.DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<UI::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    auto& overlay = root.AddComponent<RewardedVideoOverlay>();
    overlay.mode_ = mode;
    // A negative countdown becomes 0, so the first Update ends the video. These values are set
    // before Build because its closing Refresh reads them.
    overlay.duration_ = overlay.secondsLeft_ = std::max(countdownSeconds, 0.f);
    overlay.Build(caption);
    return overlay;
}

void RewardedVideoOverlay::Build(const std::string& caption) {
    Runtime& rt = gameObject().runtime();
    GameObject& root = gameObject();

    // The backdrop is a raycast target over the whole screen: it swallows every touch.
    auto& backdrop = UI::CreateUIObject(rt, "Backdrop", &root);
    backdrop.Stretch();
    backdrop.gameObject().AddComponent<UI::Image>().color = kBackdrop;

    // The panel and its parts ignore pointers, leaving them to the backdrop behind.
    auto& screen =
        Rect(rt, backdrop.gameObject(), "VideoScreen", {0.5f, 0.5f}, {0.f, 40.f}, {960.f, 1240.f});
    auto& screenImage = screen.gameObject().AddComponent<UI::Image>();
    screenImage.color = kScreen;
    screenImage.raycastTarget = false;

    Label(rt, screen.gameObject(), "Title", {0.5f, 1.f}, {0.f, -120.f}, {900.f, 120.f},
          "Rewarded video", 84.f, kTitle, true);
    Label(rt, screen.gameObject(), "Caption", {0.5f, 1.f}, {0.f, -240.f}, {900.f, 110.f}, caption,
          50.f, kAccent, true);
    // Kept, like the progress image below, so Refresh can update it; the object belongs to the
    // overlay's hierarchy, not to this pointer.
    countdown_ = &Label(rt, screen.gameObject(), "Countdown", {0.5f, 0.5f}, {0.f, 0.f},
                        {600.f, 420.f}, "", 340.f, kAccent, true);
    Label(rt, screen.gameObject(), "Hint", {0.5f, 0.f}, {0.f, 200.f}, {900.f, 70.f},
          "Watch to the end to earn the reward", 40.f, kMuted, false);

    auto& barBack =
        Rect(rt, screen.gameObject(), "ProgressBack", {0.5f, 0.f}, {0.f, 90.f}, {820.f, 28.f});
    auto& barBackImage = barBack.gameObject().AddComponent<UI::Image>();
    barBackImage.color = {1.f, 1.f, 1.f, 0.15f};
    barBackImage.raycastTarget = false;
    auto& bar = UI::CreateUIObject(rt, "Progress", &barBack.gameObject());
    bar.Stretch();
    progress_ = &bar.gameObject().AddComponent<UI::Image>();
    progress_->color = kAccent;
    progress_->type = UI::ImageType::Filled;
    progress_->fillMethod = UI::FillMethod::Horizontal;
    progress_->fillAmount = 0.f;
    progress_->raycastTarget = false;

    // A child of the backdrop rather than of the panel, so its anchor is the top-right corner of
    // the whole screen.
    auto& close = Rect(rt, backdrop.gameObject(), kCloseButtonName, {1.f, 1.f}, {-90.f, -130.f},
                       {120.f, 120.f});
    close.gameObject().AddComponent<UI::Image>().color = kCloseFill;
    Label(rt, close.gameObject(), "X", {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f}, "X", 72.f, kTitle,
          true);
    close.gameObject().AddComponent<UI::EventTrigger>().AddListener(
        UI::PointerEventType::Click, [this](const UI::PointerEventData&) { Close(); });

    // Shows the full countdown and an empty bar before the first Update.
    Refresh();
}

void RewardedVideoOverlay::Start() {
    // The caller receives the overlay only when Open returns, so onShown has to be set between
    // that moment and this call.
    if (onShown) onShown();
}

void RewardedVideoOverlay::Update() {
    if (ended_) return;
    // Unscaled time keeps the countdown running while the game is paused or slowed; the clamp
    // stops a long frame from taking it below 0.
    secondsLeft_ = std::max(0.f, secondsLeft_ - Time::unscaledDeltaTime());
    Refresh();
    if (secondsLeft_ <= 0.f)
        End(mode_ == RewardedVideoMode::Skip ? RewardedVideoResult::Skipped
                                             : RewardedVideoResult::Finished);
}

void RewardedVideoOverlay::Close() {
    if (ended_) return;
    End(RewardedVideoResult::Skipped);
}

void RewardedVideoOverlay::Refresh() {
    // Rounded up, so 4.2 seconds show as 5 and 0.3 as 1; the 0 appears only when the time is over.
    if (countdown_) countdown_->text = std::to_string(static_cast<int>(std::ceil(secondsLeft_)));
    // With 4 of 5 seconds left the bar is filled to 1 - 4/5 = 0.2. A duration of 0 gives a full
    // bar instead of a division by zero.
    if (progress_) progress_->fillAmount = duration_ > 0.f ? 1.f - secondsLeft_ / duration_ : 1.f;
}

void RewardedVideoOverlay::End(RewardedVideoResult result) {
    // Set before Destroy, so that OnDestroy finds the video already ended and does not add a
    // Failed result.
    ended_ = true;
    gameObject().runtime().Destroy(gameObject());
    if (onEnded) onEnded(result);
}

void RewardedVideoOverlay::OnDestroy() {
    // Taken down from outside (not at quit): the video is over without its reward.
    if (!ended_ && !gameObject().runtime().quitting()) End(RewardedVideoResult::Failed);
}

}  // namespace Engine::Services
