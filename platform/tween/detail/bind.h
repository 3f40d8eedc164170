#pragma once

#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

namespace Engine::Tweens::detail {

// A tween on a component: it names the component as its target (as the caller's type, so a kill
// by that target finds it) and dies with its object.
template <class C>
Tween Bind(Tween tween, C& component) {
    tween.SetTarget(&component).SetLink(component.gameObject().LifeToken());
    return tween;
}

inline TweenManager& Manager() {
    return TweenManager::Current();
}

}  // namespace Engine::Tweens::detail
