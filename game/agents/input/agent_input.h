#pragma once

#include <vector>

#include "core/singleton/singleton.h"
#include "platform/engine/plane.h"
#include "platform/physics/layers.h"

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace Game {

class AgentGroup;

// Something else on the play area that a touch may belong to (the chest on its stick): a touch
// it takes never picks a group, at its start or while the finger slides.
class TouchOwnerHook {
public:
    virtual ~TouchOwnerHook() = default;
    virtual bool TakesTouch(Engine::Vector2 screenPosition) const = 0;
};

// Picks the group under the finger and moves its drag target, kept inside the play area.
class AgentInput : public Singleton<AgentInput> {
public:
    Engine::LayerMask agentLayerMask;

    void Init();
    void SelectNodes(Engine::Vector2 touchPosition);
    void TouchMoving(Engine::Vector2 touchPosition);
    void TouchEnd();
    void OnAreaExpanded();
    void Move(Engine::Vector2 touchPosition);
    Engine::Vector3 GetPlanePosition(Engine::Vector2 touchPosition) const;

    AgentGroup* selectedGroup() const { return _selectedGroup.Get(); }
    void HookTouchOwner(TouchOwnerHook& owner, const Engine::LifeTokenPtr& life) {
        _touchOwner = Engine::WeakRef<TouchOwnerHook>(&owner, life);
    }

protected:
    void InstanceAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isSelected = false;
    // Weak: the elevator may take the dragged group away mid-drag.
    Engine::WeakRef<AgentGroup> _selectedGroup;
    Engine::Plane _plane = Engine::Plane::FromNormalAndPoint({0.f, 0.f, 1.f}, {});
    Engine::WeakRef<Engine::Camera> _mainCamera;  // the camera of the scene, once found
    Engine::Vector2 _playAreaMin{-1e9f, -1e9f}, _playAreaMax{1e9f, 1e9f};
    std::vector<Engine::Collider*> _hits;  // reused by every pick
    Engine::WeakRef<TouchOwnerHook> _touchOwner;
};

}  // namespace Game
