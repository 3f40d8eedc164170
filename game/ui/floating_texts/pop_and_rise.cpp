/*
 * Builds the tween sequence that pops, lifts and shrinks a pivot, and returns it so that the
 * caller can kill it. The shorter overload changes two durations of the default timing and
 * forwards to the full one.
 */
#include "game/ui/floating_texts/pop_and_rise.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace Kelvra::Helpers {

Engine::TweenSequence PopAndRise(Engine::Transform& pivot, const PopAndRiseTiming& timing,
                                 std::function<void()> onDone) {
    // A pivot used before still has its raised position, so each run starts from zero.
    pivot.localPosition = {};
    pivot.localScale = {0.f, 0.f, 0.f};
    Engine::TweenSequence sequence = Engine::Tweens::Sequence();
    // Placed at absolute times, so the steps overlap. By default the pop runs from 0 to 0.25, the
    // rise from 0 to 1 and the shrink from 0.5 to 1; the pop is over before the shrink takes hold
    // of the same scale.
    sequence
        .Insert(0.f, Engine::Tweens::Scale(pivot, timing.popScale, timing.scaleDuration)
                         .SetEase(Engine::Ease::OutBack))
        .Insert(0.f, Engine::Tweens::LocalMove(pivot, {0.f, timing.rise, 0.f}, timing.moveDuration)
                         .SetEase(Engine::Ease::Linear))
        .Insert(
            timing.shrinkStart,
            Engine::Tweens::Scale(pivot, 0.f, timing.shrinkDuration).SetEase(Engine::Ease::Flash))
        .SetLink(pivot.gameObject().LifeToken())
        .OnComplete(std::move(onDone));
    return sequence;
}

Engine::TweenSequence PopAndRise(Engine::Transform& pivot, float scaleDuration, float moveDuration,
                                 std::function<void()> onDone) {
    PopAndRiseTiming timing;
    timing.scaleDuration = scaleDuration;
    timing.moveDuration = moveDuration;
    return PopAndRise(pivot, timing, std::move(onDone));
}

}  // namespace Kelvra::Helpers
