#include "game/ui/floating_texts/pop_and_rise.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace Kelvra::Helpers {

namespace {
constexpr float kPopScale = 1.15f;
constexpr float kRise = 1.75f;
constexpr float kShrinkStart = 0.5f;
constexpr float kShrinkDuration = 0.5f;
}  // namespace

Engine::TweenSequence PopAndRise(Engine::Transform& pivot, float scaleDuration, float moveDuration,
                                 std::function<void()> onDone) {
    pivot.localPosition = {};
    pivot.localScale = {0.f, 0.f, 0.f};
    Engine::TweenSequence sequence = Engine::Tweens::Sequence();
    sequence
        .Insert(
            0.f,
            Engine::Tweens::Scale(pivot, kPopScale, scaleDuration).SetEase(Engine::Ease::OutBack))
        .Insert(0.f, Engine::Tweens::LocalMove(pivot, {0.f, kRise, 0.f}, moveDuration)
                         .SetEase(Engine::Ease::Linear))
        .Insert(kShrinkStart,
                Engine::Tweens::Scale(pivot, 0.f, kShrinkDuration).SetEase(Engine::Ease::Flash))
        .SetLink(pivot.gameObject().LifeToken())
        .OnComplete(std::move(onDone));
    return sequence;
}

}  // namespace Kelvra::Helpers
