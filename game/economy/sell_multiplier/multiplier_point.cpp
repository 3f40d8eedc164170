/*
 * Eases one dial segment between unlit and lit. A new animation starts from the highlight on show
 * at that moment, and its steps go through Redraw, which stores the value and paints the
 * background and text from it.
 */
#include "game/economy/sell_multiplier/multiplier_point.h"

#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

void MultiplierPoint::AnimateTo(float target) {
    Engine::TweenSystem::Of(gameObject().runtime());
    // Without this, an unfinished tween towards the other target would go on writing the same
    // highlight.
    _anim.Kill();
    auto self = WeakSelf(this);
    _anim = Engine::Tweens::To(_t, target, ANIM_DURATION,
                               [self](float t) {
                                   if (MultiplierPoint* point = self.Get()) point->Redraw(t);
                               })
                .SetEase(Engine::Ease::OutCubic)
                .SetLink(LifeToken());
}

void MultiplierPoint::Redraw(float t) {
    _t = t;
    if (background) {
        const float scale = 1.f + 0.1f * t;
        background->transform().localScale = {scale, scale, 1.f};
        background->color = Engine::Color::Lerp(inactiveColor, activeColor, t);
    }
    if (text) text->color = Engine::Color::Lerp(InactiveTextColor, ActiveTextColor, t);
}

}  // namespace Game
