/*
 * Carries one jelly from the pool through its time in a group and back. Awake caches the
 * components, Init ties the jelly to a group, and colour and mass are then derived from that
 * group's state. For the jobs, PrepareForJobs takes a snapshot of position and velocity, and
 * SetVelocity hands a velocity to the physics body.
 */
#include "game/agents/agent.h"

#include "core/pooling/pooling_system.h"
#include "game/agents/agent_group.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/agents/settings/agent_settings.h"
#include "game/agents/visuals/jelly_visual.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace Game {

void Agent::Awake() {
    t = &transform();
    rb = GetComponent<Engine::Rigidbody>();
    sphereCollider = GetComponent<Engine::CircleCollider>();
    meshRenderer = gameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
    _visual = GetComponent<Visuals::JellyVisual>();
}

void Agent::Init(AgentGroup& agentGroup, float meshSize, float colliderSize,
                 Engine::Transform* parent) {
    // Set before the calls below, because ColorControl and CalculateMass do nothing without a
    // group.
    Group = &agentGroup;
    t->SetParent(parent, true);
    // Undoes the shrinking to 0.1 that a release animation may have left on a pooled jelly;
    // enabling physics likewise undoes its StopPhysics.
    t->localScale = Engine::Vector3::One();
    PhysicsEnable(true);
    SetSize(meshSize, colliderSize);
    ColorControl();
    CalculateMass();
}

void Agent::PhysicsEnable(bool isEnabled) {
    if (rb) rb->SetKinematic(!isEnabled);
    if (sphereCollider) sphereCollider->SetEnabled(isEnabled);
}

void Agent::SetSize(float meshSize, float colliderSize) {
    if (meshRenderer) meshRenderer->transform().localScale = {meshSize, meshSize, meshSize};
    if (_visual) _visual->SetRestSize(meshSize);
    if (sphereCollider) sphereCollider->SetRadius(colliderSize * 0.5f);
}

void Agent::ColorControl() {
    if (!Group || !meshRenderer) return;
    auto* leveling = AgentLevelingManager::Instance();
    if (!leveling) return;
    int coloring = Group->ColoringIndex < 0 ? 0 : Group->ColoringIndex;
    meshRenderer->texture = leveling->GetTexture(Group->LevelingIndex, coloring, _mesh);
}

void Agent::SetColor(float delay) {
    if (delay <= 0.f) return ColorControl();
    // The group's level and colour are read when the delay ends, not now. The target is what lets
    // GoPool cancel the call.
    Engine::Tweens::DelayedCall(delay, [this] { ColorControl(); })
        .SetTarget(this)
        .SetLink(LifeToken());
}

void Agent::CalculateMass() {
    const AgentSettings* settings = AgentSettings::Get();
    if (!rb || !settings || !Group) return;
    // Selection counts only while the group has input; without it, selected and unselected jellies
    // weigh the same.
    float mass = !Group->HasInput ? settings->noInputMass
                 : IsSelected     ? settings->hasInputSelectedMass
                                  : settings->hasInputUnselectedMass;
    rb->SetMass(mass);
}

void Agent::SetMesh(const Art::JellyMesh& mesh) {
    if (_mesh == mesh) return;
    _mesh = mesh;
    ColorControl();
}

void Agent::SetVelocity(Engine::Vector2 velocity) {
    if (rb) rb->SetVelocity(velocity);
}

void Agent::ChangeGroup(AgentGroup& agentGroup, Engine::Transform* parent) {
    // Colour, mass and selection stay as they were under the old group.
    t->SetParent(parent, true);
    Group = &agentGroup;
}

void Agent::GoPool() {
    // A pending colour change must not reach the jelly after another group has taken it from the
    // pool.
    Engine::Tweens::KillAll(this);
    if (rb) rb->SetVelocity({});
    Group = nullptr;
    IsSelected = false;
    KelvraCore::Pooling::PoolingSystem::ReturnToPool(gameObject());
}

void Agent::PrepareForJobs() {
    Engine::Vector3 p = t->GetPosition();
    Position = {p.x, p.y};
    _velocity = rb ? rb->GetVelocity() : Engine::Vector2{};
}

}  // namespace Game
