#pragma once

#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace KelvraCore::Extensions::TweeningExtensions {

// A heartbeat on the transform's scale: two beats (1.05 and 1.15) and a rest, endlessly. The
// caller keeps the sequence and kills it to stop the beat.
Engine::TweenSequence HeartTweenSequence(Engine::Transform& transform);

}  // namespace KelvraCore::Extensions::TweeningExtensions
