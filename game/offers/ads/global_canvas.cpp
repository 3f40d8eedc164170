/*
 * Builds and animates one reusable notice made of a text and a plate behind it. The public Show
 * methods choose wording and colour, and ShowInfo resets the pair and starts a tween sequence on
 * the text alone. FollowNotice copies the text's position and fade to the plate on each update, so
 * the two move as one. Both objects are hidden at creation and again when the sequence completes,
 * and a new notice replaces the one still showing.
 */
#include "game/offers/ads/global_canvas.h"

#include <algorithm>

#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_tweens.h"

namespace Game {

namespace {

constexpr float kNoticeWidth = 960.f;
constexpr float kFontSize = 50.f;
constexpr float kLineHeight = 68.f;
constexpr float kPlateCorner = 28.f;
constexpr float kPlatePadding = 64.f;  // above and below the lines together
// A solid dark plate keeps the message readable over the sky, the jellies and the buttons.
constexpr Engine::Color kPlateColor{0.12f, 0.05f, 0.22f, 0.96f};

// Counts line breaks only: the default no-ads text has one, giving 2, and an empty text still
// gives 1.
int LineCount(const std::string& text) {
    return 1 + int(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

void GlobalCanvas::InstanceAwake() {
    Build();
    _infoGo = &infoText_->gameObject();
    _infoRect = infoText_->rectTransform();
    _infoGo->SetActive(false);
    plate_->gameObject().SetActive(false);
}

// Creates the hierarchy once; ShowInfo later changes only heights, colours, text and position. The
// sizes set here fit a single line, so the plate starts 68 + 64 = 132 high.
void GlobalCanvas::Build() {
    auto& runtime = gameObject().runtime();
    if (!GetComponent<Engine::UI::RectTransform>())
        gameObject().AddComponent<Engine::UI::RectTransform>();
    auto& canvas = gameObject().AddComponent<Engine::UI::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    canvas.referenceResolution = {1080.f, 1920.f};
    canvas.matchWidthOrHeight = 0.5f;

    auto& plateRect = Engine::UI::CreateUIObject(runtime, "InfoPlate", &gameObject());
    plateRect.sizeDelta = {kNoticeWidth, kLineHeight + kPlatePadding};
    plate_ = &plateRect.gameObject().AddComponent<Engine::UI::Image>();
    plate_->color = kPlateColor;
    plate_->texture = Engine::TextureLibrary::Of(runtime).Texture("notice_plate", [] {
        return Engine::ProceduralArt::RoundedRect(96, 96, kPlateCorner, Engine::Color::White());
    });
    plate_->type = Engine::UI::ImageType::Sliced;
    // The border equals the corner radius, so slicing stretches only the middle 96 - 2 * 28 = 40
    // units of the texture and the round corners keep their shape.
    plate_->border = {kPlateCorner, kPlateCorner, kPlateCorner, kPlateCorner};
    plate_->raycastTarget = false;

    auto& textRect = Engine::UI::CreateUIObject(runtime, "InfoText", &gameObject());
    textRect.sizeDelta = {kNoticeWidth - 80.f, kLineHeight};
    infoText_ = &textRect.gameObject().AddComponent<Engine::UI::Text>();
    infoText_->fontSize = kFontSize;
    infoText_->bold = true;
    infoText_->alignment = Engine::UI::TextAnchor::MiddleCenter;
    // A long line runs past the 880 wide box instead of wrapping, which keeps LineCount right in
    // counting only explicit breaks.
    infoText_->horizontalOverflow = Engine::UI::HorizontalOverflow::Overflow;
    infoText_->raycastTarget = false;  // a notice never blocks a touch
}

void GlobalCanvas::ShowNoAds() {
    ShowInfo(noAdsText, noAdsColor);
}

void GlobalCanvas::ShowNoInternet() {
    ShowInfo(noInternetText, noInternetColor);
}

bool GlobalCanvas::IsInfoShown() const {
    return _infoGo && _infoGo->activeSelf();
}

void GlobalCanvas::ShowInfo(const std::string& text, Engine::Color color) {
    // Null until InstanceAwake has run, in which case the notice is dropped.
    if (!_infoGo) return;
    _infoSeq.Kill();  // a notice already rising stops where it is; the new one starts over
    _infoGo->SetActive(true);
    plate_->gameObject().SetActive(true);
    // Setting the whole colour also replaces the alpha, which an earlier notice may have faded to
    // 0.
    infoText_->color = color;
    infoText_->text = text;
    _infoRect->anchoredPosition = {0.f, 0.f};
    // Two lines give a text height of 136 and a plate height of 200.
    const float height = kLineHeight * float(LineCount(text));
    _infoRect->sizeDelta.y = height;
    plate_->rectTransform()->sizeDelta.y = height + kPlatePadding;
    // Brings the plate back to the start position and full opacity now, without waiting for the
    // sequence's first update.
    FollowNotice();

    // Held still first, then the rise and the fade; each eases on its own, so the hold lasts its
    // full time.
    _infoSeq = Engine::Tweens::Sequence();
    // The rise and the fade are joined, so they share the last second and the whole notice takes 2
    // + 1 = 3 seconds.
    _infoSeq.AppendInterval(kHoldSeconds)
        .Append(Engine::Tweens::AnchorPosY(*_infoRect, kRiseTo, kNoticeSeconds)
                    .SetEase(Engine::Ease::OutSine))
        .Join(Engine::Tweens::Fade(*infoText_, 0.f, kNoticeSeconds).SetEase(Engine::Ease::OutSine))
        .SetLink(gameObject().LifeToken())
        .OnUpdate([this] { FollowNotice(); })
        .OnComplete([this] {
            _infoGo->SetActive(false);
            plate_->gameObject().SetActive(false);
        });
}

void GlobalCanvas::FollowNotice() {
    auto* plateRect = plate_->rectTransform();
    plateRect->anchoredPosition = _infoRect->anchoredPosition;
    // Scaled from the constant, not from the current alpha, so repeated calls do not compound: a
    // text alpha of 0.5 gives 0.96 * 0.5 = 0.48.
    plate_->color.a = kPlateColor.a * infoText_->color.a;
}

void GlobalCanvas::InstanceDestroy() {
    // The sequence's callbacks capture this and must not run after the object is destroyed.
    _infoSeq.Kill();
}

}  // namespace Game
