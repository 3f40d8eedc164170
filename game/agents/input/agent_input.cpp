/*
 * Turns the touch events of InputSystem into a group selection and a drag target. SelectNodes
 * projects the touch onto the z = 0 plane and picks the group with the most colliders nearby; Move
 * then sends that group towards the finger, and TouchEnd lets it go. _isSelected says that a drag
 * is under way, while _selectedGroup may turn null before the drag ends, so the two are checked
 * separately. The play area's bounds arrive by event and limit the target.
 */
#include "game/agents/input/agent_input.h"

#include <algorithm>

#include "core/extensions/plane_extensions.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/input/input_system.h"
#include "game/agents/layers.h"
#include "game/agents/settings/agent_settings.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace Game {

using Events::AgentEvents;
using Events::GameEvents;

void AgentInput::InstanceAwake() {
    Init();
}

void AgentInput::Init() {
    // With no camera yet the reference stays empty, and GetPlanePosition looks for the main camera
    // on each call instead.
    Engine::Camera* camera = Engine::Camera::main();
    _mainCamera = camera ? Engine::WeakRef<Engine::Camera>(camera, camera->LifeToken())
                         : Engine::WeakRef<Engine::Camera>();
    agentLayerMask = Engine::LayerMask::Of({Layers::kAgent});
}

void AgentInput::OnEnable() {
    InputSystem::OnTouchBegin.AddListener(this, &AgentInput::SelectNodes);
    InputSystem::OnTouchMoving.AddListener(this, &AgentInput::TouchMoving);
    InputSystem::OnTouchEnd.AddListener(this, &AgentInput::TouchEnd);
    GameEvents::OnAreaExpandValuesCreated.AddListener(this, &AgentInput::OnAreaExpanded);
    GameEvents::OnAreaExpanded.AddListener(this, &AgentInput::OnAreaExpanded);
}

void AgentInput::OnDisable() {
    InputSystem::OnTouchBegin.RemoveListener(this, &AgentInput::SelectNodes);
    InputSystem::OnTouchMoving.RemoveListener(this, &AgentInput::TouchMoving);
    InputSystem::OnTouchEnd.RemoveListener(this, &AgentInput::TouchEnd);
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this, &AgentInput::OnAreaExpanded);
    GameEvents::OnAreaExpanded.RemoveListener(this, &AgentInput::OnAreaExpanded);
}

Engine::Vector3 AgentInput::GetPlanePosition(Engine::Vector2 touchPosition) const {
    Engine::Camera* camera = _mainCamera.Get();
    if (!camera) camera = Engine::Camera::main();
    if (!camera) return {};
    return KelvraCore::Extensions::PlaneExtensions::GetWorldPositionOnPlane(_plane, *camera,
                                                                            touchPosition);
}

void AgentInput::SelectNodes(Engine::Vector2 touchPosition) {
    if (const TouchOwnerHook* owner = _touchOwner.Get(); owner && owner->TakesTouch(touchPosition))
        return;
    const AgentSettings* settings = AgentSettings::Get();
    Engine::Vector3 w = GetPlanePosition(touchPosition);
    auto& physics = Engine::PhysicsWorld::Of(gameObject().runtime());
    if (physics.OverlapCircle({w.x, w.y}, settings ? settings->inputSelectionRadius : 2.f,
                              agentLayerMask, _hits) == 0)
        return;
    // Buckets per group in order of first appearance; the fullest wins, the first on a tie.
    std::vector<std::pair<AgentGroup*, std::vector<Agent*>>> buckets;
    for (Engine::Collider* collider : _hits) {
        auto* link = collider->GetComponent<AgentCollider>();
        Agent* agent = link ? link->GetAgent() : nullptr;
        // A collider without an agent, or one whose group isn't activated, doesn't count towards
        // the choice.
        if (!agent || !agent->Group || !agent->Group->IsActivated) continue;
        auto it = std::find_if(buckets.begin(), buckets.end(),
                               [&](const auto& b) { return b.first == agent->Group; });
        if (it == buckets.end())
            buckets.push_back({agent->Group, {agent}});
        else
            it->second.push_back(agent);
    }
    if (buckets.empty()) return;
    // Hits in the order A, B, B, A, A give A three and B two, so A is selected. best can point
    // into buckets because the vector no longer grows.
    auto* best = &buckets.front();
    for (auto& b : buckets)
        if (b.second.size() > best->second.size()) best = &b;
    _selectedGroup = best->first->WeakSelf(best->first);
    best->first->Select(best->second);
    _isSelected = true;
}

void AgentInput::TouchMoving(Engine::Vector2 touchPosition) {
    // A finger that began on an empty spot keeps trying, so it picks up the first group it slides
    // over.
    if (_isSelected)
        Move(touchPosition);
    else
        SelectNodes(touchPosition);
}

void AgentInput::Move(Engine::Vector2 touchPosition) {
    AgentGroup* group = _selectedGroup.Get();
    // If the group is gone, _isSelected stays true, so the same drag doesn't jump to another
    // group.
    if (!group) return;
    Engine::Vector3 w = GetPlanePosition(touchPosition);
    // With x limits of -4 and 4, a finger at 5.5 gives a target of 4. Until an area event arrives
    // the limits are wide enough to have no practical effect.
    group->SetTarget({std::clamp(w.x, _playAreaMin.x, _playAreaMax.x),
                      std::clamp(w.y, _playAreaMin.y, _playAreaMax.y), w.z});
}

void AgentInput::TouchEnd() {
    if (!_isSelected) return;
    // The event below is sent even when the group vanished mid-drag, and after the selection is
    // cleared, so a listener finds selectedGroup() null.
    if (AgentGroup* group = _selectedGroup.Get()) group->Unselect();
    _selectedGroup.Reset();
    _isSelected = false;
    AgentEvents::OnAgentInputEnd.Invoke();
}

void AgentInput::OnAreaExpanded() {
    auto* area = AreaExpandingManager::Instance();
    // Without an area manager the last known bounds stay in force.
    if (!area) return;
    const auto& bounds = area->PlayAreaBounds();
    _playAreaMin = {bounds.min().x, bounds.min().y};
    _playAreaMax = {bounds.max().x, bounds.max().y};
}

}  // namespace Game
