#pragma once

#include <functional>

#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Kelvra::Helpers {

// The life of an income text, one second long: the pivot pops from nothing to 1.15 in
// scaleDuration (out-back), rises 1.75 units over moveDuration (linear), and from half a second
// on flashes away to nothing. The pivot is reset first; onDone runs when the sequence completes.
Engine::TweenSequence PopAndRise(Engine::Transform& pivot, float scaleDuration, float moveDuration,
                                 std::function<void()> onDone);

}  // namespace Kelvra::Helpers
