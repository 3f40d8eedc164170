/*
 * Forwards the free tween functions to whichever manager TweenManager::Current() returns at the
 * moment of the call. Nothing is kept here between calls, so KillAll and IsTweening ask only the
 * manager that is current when they run, not the one that was current when a tween was created.
 * Callables arrive by value and are moved on, which spares another copy of what they capture.
 */
#include "platform/tween/tweens.h"

namespace Engine::Tweens {

// Unlike the template overload in the header, this one is given its start value instead of a
// getter.
Tween To(float from, float to, float duration, std::function<void(float)> onValue) {
    return TweenManager::Current().To(from, to, duration, std::move(onValue));
}

Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
              float duration) {
    return TweenManager::Current().ToAlpha(std::move(getter), std::move(setter), endAlpha,
                                           duration);
}

Tween ToAngle(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
              float duration, RotateMode mode) {
    return TweenManager::Current().ToAngle(std::move(getter), std::move(setter), endDegrees,
                                           duration, mode);
}

Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato, float elasticity) {
    return TweenManager::Current().Punch(std::move(getter), std::move(setter), punch, duration,
                                         vibrato, elasticity);
}

Tween DelayedCall(float seconds, TweenCallback callback) {
    return TweenManager::Current().DelayedCall(seconds, std::move(callback));
}

TweenSequence Sequence() {
    return TweenManager::Current().Sequence();
}

int KillAll(const void* target, bool complete) {
    return TweenManager::Current().KillAll(target, complete);
}

bool IsTweening(const void* target) {
    return TweenManager::Current().IsTweening(target);
}

}  // namespace Engine::Tweens
