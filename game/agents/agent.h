#pragma once

#include "game/art/jelly_mesh.h"
#include "platform/engine/object.h"

namespace Engine {
class Rigidbody;
class CircleCollider;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class AgentGroup;
namespace Visuals {
class JellyVisual;
}

// One jelly: a small ball on the play area, always owned by a group. The physics moves it with
// the velocity the jobs give it each frame.
class Agent : public Engine::Component {
public:
    // Parts of the jelly template.
    Engine::Transform* t = nullptr;
    Engine::Rigidbody* rb = nullptr;
    Engine::SpriteRenderer* meshRenderer = nullptr;
    Engine::CircleCollider* sphereCollider = nullptr;

    AgentGroup* Group = nullptr;
    bool IsSelected = false;
    // Cached at the start of each frame's jobs.
    Engine::Vector2 Position;

    void Init(AgentGroup& agentGroup, float meshSize, float colliderSize,
              Engine::Transform* parent);
    void PhysicsEnable(bool isEnabled);
    void StopPhysics() { PhysicsEnable(false); }
    void SetSize(float meshSize, float colliderSize);
    // Shows the group's level and colour (a negative colouring index reads colour 0).
    void ColorControl();
    void SetColor(float delay);
    void CalculateMass();
    void SetMesh(const Art::JellyMesh& mesh);
    void Select() { IsSelected = true; }
    void Deselect() { IsSelected = false; }
    void SetVelocity(Engine::Vector2 velocity);
    void ChangeGroup(AgentGroup& agentGroup, Engine::Transform* parent);
    void GoPool();
    void PrepareForJobs();
    Engine::Vector2 CachedVelocity() const { return _velocity; }

protected:
    void Awake() override;

private:
    Art::JellyMesh _mesh;
    Engine::Vector2 _velocity;
    Visuals::JellyVisual* _visual = nullptr;  // the picture's squash and wobble, if any
};

// Ties a jelly's collision shape back to its jelly, for picking.
class AgentCollider : public Engine::Component {
public:
    Agent* agent = nullptr;
    Agent* GetAgent() const { return agent; }
};

}  // namespace Game
