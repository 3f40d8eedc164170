#pragma once

#include "core/singleton/singleton.h"
#include "game/agents/input/agent_input.h"
#include "platform/engine/plane.h"
#include "platform/engine/weak_ref.h"
#include "platform/physics/layers.h"

namespace Engine {
class Camera;
}

namespace Game {

// Turns touches into grabbing, swinging and letting go of the chest. A touch that begins on the
// chest belongs to it until the finger lifts, even after the chest slipped out of the finger, so
// it never picks up a jelly group on the way; a touch that begins elsewhere never grabs it.
class BoxWithStickFeatureInput : public Singleton<BoxWithStickFeatureInput>, public TouchOwnerHook {
public:
    using Singleton<BoxWithStickFeatureInput>::Instance;

    static constexpr float RAY_DISTANCE = 50.f;
    static constexpr float INPUT_DISTANCE_THRESHOLD = 4.f;
    // The chest's own physics layer, which collides with nothing.
    static constexpr int CHEST_LAYER = 12;

    Engine::LayerMask boxLayerMask = Engine::LayerMask::Of({CHEST_LAYER});
    Engine::Transform* endPoint = nullptr;  // the chest end of the stick

    void TouchBegin(Engine::Vector2 screenPosition);
    void TouchMoving(Engine::Vector2 screenPosition);
    void TouchEnd();
    void OnAreaExpanded();

    // Whether the camera ray through the screen point meets the chest within reach.
    bool IsChestUnder(Engine::Vector2 screenPosition) const;
    bool TakesTouch(Engine::Vector2 screenPosition) const override;
    bool IsSelected() const { return _isSelected; }
    float InputDistanceThreshold() const { return _inputDistanceThreshold; }

protected:
    void InstanceAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector3 PlanePosition(Engine::Vector2 screenPosition) const;
    void Release();

    bool _isSelected = false;
    bool _touchTaken = false;  // the current touch began on the chest
    float _inputDistanceThreshold = INPUT_DISTANCE_THRESHOLD;
    Engine::Plane _plane = Engine::Plane::FromNormalAndPoint({0.f, 0.f, 1.f}, {});
    Engine::WeakRef<Engine::Camera> _mainCamera;
};

}  // namespace Game
