#pragma once

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_options.h"

// Tweens of an object's transform, on the current manager. Each targets the transform, so
// Tweens::KillAll(&transform) stops them, and is linked to the object's life, so a tween that
// outlives its object ends silently instead of touching it. The single-axis moves leave the
// other axes free for other animations.
namespace Engine::Tweens {

// World position.
Tween Move(Transform& transform, Vector3 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);

// Position in the parent's space.
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);

// Local scale; the float form scales all three axes to the same value.
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
// Pushes the local scale by `punch` and springs back to it (see TweenManager::Punch).
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.f);

// Rotation about the view axis in degrees, in world space or in the parent's space.
Tween Rotate(Transform& transform, float endDegrees, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, float endDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);

}  // namespace Engine::Tweens
