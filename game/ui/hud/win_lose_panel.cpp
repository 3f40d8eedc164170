/*
 * Opens the level-end panel by picking an emoji and a title at random and starting tweens that
 * bring the widgets in. The handles go into one list, so that disabling the panel or opening it
 * again can stop whatever still runs, the endless loops included.
 */
#include "game/ui/hud/win_lose_panel.h"

#include "platform/engine/random.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace Game {

namespace Tw = Engine::Tweens;
using Engine::Ease;
using Engine::LoopType;

void WinLosePanel::Awake() {
    // The backdrop's authored alpha is where its fade ends.
    if (background && !_alphaTaken) {
        // Taken once only: Open sets this alpha to 0 before fading, and a later reading would make
        // that the target.
        _backgroundAlpha = background->color.a;
        _alphaTaken = true;
    }
}

void WinLosePanel::OnDisable() {
    for (auto& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void WinLosePanel::Open() {
    // Awake may not have run yet if the object started out inactive; its flag makes the extra call
    // harmless.
    Awake();
    // Stops the tweens of an earlier opening, which would otherwise work against the new ones on
    // the same widgets.
    OnDisable();
    gameObject().SetActive(true);
    if (emojiImage && !emojis.empty())
        emojiImage->texture = emojis[size_t(Engine::Random::Range(0, int(emojis.size())))];
    if (titleText && !titles.empty())
        titleText->text = titles[size_t(Engine::Random::Range(0, int(titles.size())))];

    if (background) {
        background->color.a = 0.f;
        _tweens.push_back(Tw::Fade(*background, _backgroundAlpha, 0.5f).SetEase(Ease::OutSine));
    }
    if (emojiRect) {
        Engine::Transform& t = emojiRect->transform();
        t.localScale = {0.f, 0.f, 0.f};
        _tweens.push_back(Tw::Scale(t, 1.f, 1.f).SetEase(Ease::OutElastic));
        // The emoji starts at -30 degrees, so the endless yoyo swings it evenly to 30 and back
        // while it grows.
        t.localRotation = Engine::Quaternion::AngleZ(-30.f);
        _tweens.push_back(Tw::LocalRotate(t, 30.f, 1.f)
                              .SetEase(Ease::InOutSine)
                              .SetLoops(Engine::kEndlessLoops, LoopType::Yoyo));
    }
    if (tapRect)
        _tweens.push_back(Tw::Scale(tapRect->transform(), 1.1f, 0.5f)
                              .SetEase(Ease::OutSine)
                              .SetLoops(Engine::kEndlessLoops, LoopType::Yoyo));
    RiseIn(titleText, titleRect);
    RiseIn(infoText, infoRect);
    RiseIn(tapText, tapRect);
}

// Fades the text in from clear while its rect rises by 50 units; when one of the two is null, the
// other half still runs.
void WinLosePanel::RiseIn(Engine::UI::Text* text, Engine::UI::RectTransform* rect) {
    if (text) {
        text->color.a = 0.f;
        _tweens.push_back(Tw::Fade(*text, 1.f, 1.f).SetEase(Ease::Linear));
    }
    if (rect) {
        const float y = rect->anchoredPosition.y;
        rect->anchoredPosition.y = y - 50.f;
        _tweens.push_back(Tw::AnchorPosY(*rect, y, 1.f).SetEase(Ease::OutSine));
    }
}

}  // namespace Game
