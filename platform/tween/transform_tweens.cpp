/*
 * Builds tweens that move, scale and turn a Transform. Each is a getter and setter pair handed to
 * the current manager, which returns the tween for Bind to tie to the component. The lambdas hold
 * a plain pointer to the Transform, so the link set by Bind matters: playback checks it before
 * reading the start and before each write, and drops the tween once the object is gone.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/tween/detail/bind.h"
#include "platform/tween/tween_manager.h"

namespace Engine::Tweens {
namespace {

using detail::Bind;
using detail::Manager;

// One axis of the world position; the other two keep whatever they are at each step.
Tween MoveAxis(Transform& transform, float Vector3::*axis, float end, float duration) {
    // The lambdas outlive this call, so they capture a pointer and the axis by value. Re-reading
    // the position at each step lets MoveX and MoveY run together as a diagonal move.
    Transform* t = &transform;
    return Bind(Manager().To<float>([t, axis] { return t->GetPosition().*axis; },
                                    [t, axis](float value) {
                                        Vector3 p = t->GetPosition();
                                        p.*axis = value;
                                        t->SetPosition(p);
                                    },
                                    end, duration),
                transform);
}

Tween LocalMoveAxis(Transform& transform, float Vector3::*axis, float end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<float>([t, axis] { return t->localPosition.*axis; },
                                    [t, axis](float value) { t->localPosition.*axis = value; }, end,
                                    duration),
                transform);
}

}  // namespace

// Writes all three components at each step, so beside a MoveX on the same Transform, whichever is
// applied later decides x.
Tween Move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<Vector3>([t] { return t->GetPosition(); },
                                      [t](Vector3 v) { t->SetPosition(v); }, end, duration),
                transform);
}

Tween MoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, &Vector3::x, end, duration);
}

Tween MoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, &Vector3::y, end, duration);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<Vector3>([t] { return t->localPosition; },
                                      [t](Vector3 v) { t->localPosition = v; }, end, duration),
                transform);
}

Tween LocalMoveX(Transform& transform, float end, float duration) {
    return LocalMoveAxis(transform, &Vector3::x, end, duration);
}

Tween LocalMoveY(Transform& transform, float end, float duration) {
    return LocalMoveAxis(transform, &Vector3::y, end, duration);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<Vector3>([t] { return t->localScale; },
                                      [t](Vector3 v) { t->localScale = v; }, end, duration),
                transform);
}

Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

// The scale to settle on is read when the tween starts, not here. A punch that starts while
// another is mid-swing takes the displaced scale as its start and returns to that.
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                 float elasticity) {
    Transform* t = &transform;
    return Bind(
        Manager().Punch([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, punch,
                        duration, vibrato, elasticity),
        transform);
}

// In Fast mode the turn takes the short way: from 350 to 10 degrees the change of -340 becomes 20,
// and the setter receives angles up to 370.
Tween Rotate(Transform& transform, float endDegrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    return Bind(Manager().ToAngle([t] { return t->GetAngleZ(); },
                                  [t](float degrees) { t->SetAngleZ(degrees); }, endDegrees,
                                  duration, mode),
                transform);
}

Tween LocalRotate(Transform& transform, float endDegrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    return Bind(
        Manager().ToAngle([t] { return t->localRotation.AngleZDegrees(); },
                          [t](float degrees) { t->localRotation = Quaternion::AngleZ(degrees); },
                          endDegrees, duration, mode),
        transform);
}

}  // namespace Engine::Tweens
