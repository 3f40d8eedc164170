/*
 * Builds a looping scale animation as one chained tween sequence and hands it to the caller.
 */
#include "core/extensions/tweening_extensions.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace KelvraCore::Extensions::TweeningExtensions {

using Engine::Ease;
using Engine::Tweens::Scale;

Engine::TweenSequence HeartTweenSequence(Engine::Transform& transform) {
    transform.localScale = Engine::Vector3::One();
    Engine::TweenSequence beat = Engine::Tweens::Sequence();
    // One loop lasts 0.15 + 0.1 + 0.15 + 0.1 + 0.5 = 1 second and ends at scale 1, where the next
    // begins, so the repeat shows no jump.
    beat.Append(Scale(transform, 1.05f, 0.15f).SetEase(Ease::Flash))
        .Append(Scale(transform, 1.f, 0.1f).SetEase(Ease::Flash))
        .Append(Scale(transform, 1.15f, 0.15f).SetEase(Ease::Flash))
        .Append(Scale(transform, 1.f, 0.1f).SetEase(Ease::Flash))
        .AppendInterval(0.5f)
        .SetLoops(-1)
        .SetTarget(&transform)
        .SetLink(transform.gameObject().LifeToken());
    return beat;
}

}  // namespace KelvraCore::Extensions::TweeningExtensions
