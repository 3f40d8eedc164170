#pragma once

#include <functional>

#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Kelvra::Helpers {

// The shape of a floating text's life: it pops from nothing to popScale in scaleDuration
// (out-back), rises `rise` units over moveDuration (linear), and from shrinkStart on flashes away
// to nothing over shrinkDuration.
struct PopAndRiseTiming {
    float popScale = 1.15f;
    float rise = 1.75f;
    float scaleDuration = 0.25f;
    float moveDuration = 1.f;
    float shrinkStart = 0.5f;
    float shrinkDuration = 0.5f;
};

Engine::TweenSequence PopAndRise(Engine::Transform& pivot, const PopAndRiseTiming& timing,
                                 std::function<void()> onDone);

// The life of an income text, one second long: the timing above with the given pop and move
// durations. The pivot is reset first; onDone runs when the sequence completes.
Engine::TweenSequence PopAndRise(Engine::Transform& pivot, float scaleDuration, float moveDuration,
                                 std::function<void()> onDone);

}  // namespace Kelvra::Helpers
