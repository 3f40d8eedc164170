#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_options.h"
#include "platform/tween/tween_value.h"

// The game's entry to tweening: each function creates on, or asks, the current manager
// (TweenManager::Current(), which the engine runtime keeps current). Transform helpers live in
// platform/tween/transform_tweens.h.
namespace Engine::Tweens {

template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return TweenManager::Current().To<T>(std::move(getter), std::move(setter), end, duration);
}
Tween To(float from, float to, float duration, std::function<void(float)> onValue);
Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
              float duration);
Tween ToAngle(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
              float duration, RotateMode mode = RotateMode::Fast);
Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato = 10, float elasticity = 1.f);
Tween DelayedCall(float seconds, TweenCallback callback);
TweenSequence Sequence();

// Kills the tweens and sequences whose target is `target`; returns how many.
int KillAll(const void* target, bool complete = false);
bool IsTweening(const void* target);

}  // namespace Engine::Tweens
