#include "platform/tween/transform_tweens.h"

#include "platform/tween/tween_manager.h"

namespace Engine::Tweens {
namespace {

Tween Bind(Tween tween, Transform& transform) {
    tween.SetTarget(&transform).SetLink(transform.gameObject().LifeToken());
    return tween;
}

TweenManager& Manager() {
    return TweenManager::Current();
}

}  // namespace

Tween Move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<Vector3>([t] { return t->GetPosition(); },
                                      [t](Vector3 v) { t->SetPosition(v); }, end, duration),
                transform);
}

Tween MoveX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<float>([t] { return t->GetPosition().x; },
                                    [t](float x) {
                                        Vector3 p = t->GetPosition();
                                        p.x = x;
                                        t->SetPosition(p);
                                    },
                                    end, duration),
                transform);
}

Tween MoveY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<float>([t] { return t->GetPosition().y; },
                                    [t](float y) {
                                        Vector3 p = t->GetPosition();
                                        p.y = y;
                                        t->SetPosition(p);
                                    },
                                    end, duration),
                transform);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<Vector3>([t] { return t->localPosition; },
                                      [t](Vector3 v) { t->localPosition = v; }, end, duration),
                transform);
}

Tween LocalMoveX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<float>([t] { return t->localPosition.x; },
                                    [t](float x) { t->localPosition.x = x; }, end, duration),
                transform);
}

Tween LocalMoveY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Bind(Manager().To<float>([t] { return t->localPosition.y; },
                                    [t](float y) { t->localPosition.y = y; }, end, duration),
                transform);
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

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                 float elasticity) {
    Transform* t = &transform;
    return Bind(
        Manager().Punch([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, punch,
                        duration, vibrato, elasticity),
        transform);
}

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
