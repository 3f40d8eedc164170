/*
 * Listens to touch events and passes a grab on to BoxWithStickFeature as MoveBegin, then Moving
 * calls, closed by MoveEnd. TouchBegin tests the chest with a camera ray, while TouchMoving
 * projects the finger onto the plane z = 0 and measures it against the chest end. Two flags carry
 * the state: _isSelected lasts while the chest is held, _touchTaken until the touch ends, so
 * TakesTouch keeps its answer after a slip. The slip distance grows with the play area.
 */
#include "game/features/box_with_stick/box_with_stick_feature_input.h"

#include <cmath>

#include "core/extensions/plane_extensions.h"
#include "game/agents/input/input_system.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/events/game_events.h"
#include "game/features/box_with_stick/box_with_stick_feature.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace Game {

using Events::GameEvents;
using Features::BoxWithStickFeature;

// Held weakly, so a destroyed camera reads as null; PlanePosition and IsChestUnder then ask
// Camera::main() again.
void BoxWithStickFeatureInput::InstanceAwake() {
    Engine::Camera* camera = Engine::Camera::main();
    _mainCamera = camera ? Engine::WeakRef<Engine::Camera>(camera, camera->LifeToken())
                         : Engine::WeakRef<Engine::Camera>();
}

void BoxWithStickFeatureInput::Start() {
    if (auto* agents = AgentInput::Instance()) agents->HookTouchOwner(*this, LifeToken());
}

void BoxWithStickFeatureInput::OnEnable() {
    InputSystem::OnTouchBegin.AddListener(this, &BoxWithStickFeatureInput::TouchBegin);
    InputSystem::OnTouchMoving.AddListener(this, &BoxWithStickFeatureInput::TouchMoving);
    InputSystem::OnTouchEnd.AddListener(this, &BoxWithStickFeatureInput::TouchEnd);
    GameEvents::OnAreaExpanded.AddListener(this, &BoxWithStickFeatureInput::OnAreaExpanded);
    GameEvents::OnAreaExpandValuesCreated.AddListener(this,
                                                      &BoxWithStickFeatureInput::OnAreaExpanded);
}

void BoxWithStickFeatureInput::OnDisable() {
    InputSystem::OnTouchBegin.RemoveListener(this, &BoxWithStickFeatureInput::TouchBegin);
    InputSystem::OnTouchMoving.RemoveListener(this, &BoxWithStickFeatureInput::TouchMoving);
    InputSystem::OnTouchEnd.RemoveListener(this, &BoxWithStickFeatureInput::TouchEnd);
    GameEvents::OnAreaExpanded.RemoveListener(this, &BoxWithStickFeatureInput::OnAreaExpanded);
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this,
                                                         &BoxWithStickFeatureInput::OnAreaExpanded);
}

// Both area events lead here, since the threshold goes stale when the scale changes: a scale
// factor of 1.5 gives 1.5 * 4 = 6 units.
void BoxWithStickFeatureInput::OnAreaExpanded() {
    const auto* area = AreaExpandingManager::Instance();
    if (area) _inputDistanceThreshold = area->ScaleFactor() * INPUT_DISTANCE_THRESHOLD;
}

Engine::Vector3 BoxWithStickFeatureInput::PlanePosition(Engine::Vector2 screenPosition) const {
    Engine::Camera* camera = _mainCamera.Get();
    if (!camera) camera = Engine::Camera::main();
    if (!camera) return {};
    return KelvraCore::Extensions::PlaneExtensions::GetWorldPositionOnPlane(_plane, *camera,
                                                                            screenPosition);
}

bool BoxWithStickFeatureInput::IsChestUnder(Engine::Vector2 screenPosition) const {
    const auto* feature = BoxWithStickFeature::Instance();
    if (!feature || !feature->IsActive() || feature->IsOpened()) return false;
    Engine::Camera* camera = _mainCamera.Get();
    if (!camera) camera = Engine::Camera::main();
    if (!camera) return false;
    auto& physics = Engine::PhysicsWorld::Of(gameObject().runtime());
    return physics.Raycast(camera->ScreenPointToRay(screenPosition), RAY_DISTANCE, boxLayerMask)
        .has_value();
}

// The ray answers when the hook is asked before TouchBegin has set the flag, so a grab is
// recognised whichever of the two runs first.
bool BoxWithStickFeatureInput::TakesTouch(Engine::Vector2 screenPosition) const {
    return _touchTaken || (!_isSelected && IsChestUnder(screenPosition));
}

void BoxWithStickFeatureInput::TouchBegin(Engine::Vector2 screenPosition) {
    _touchTaken = false;
    if (_isSelected) return;
    // A group already under the finger keeps the touch.
    if (const auto* agents = AgentInput::Instance(); agents && agents->selectedGroup()) return;
    if (!IsChestUnder(screenPosition)) return;
    // Needs no null check: IsChestUnder returns true only when the instance exists.
    auto* feature = BoxWithStickFeature::Instance();
    _touchTaken = true;
    _isSelected = true;
    feature->MoveBegin();
}

void BoxWithStickFeatureInput::TouchMoving(Engine::Vector2 screenPosition) {
    if (!_isSelected) return;
    const Engine::Vector3 point = PlanePosition(screenPosition);
    auto* feature = BoxWithStickFeature::Instance();
    // With the feature gone nobody can receive MoveEnd, so the grab is just dropped.
    if (!feature) {
        _isSelected = false;
        return;
    }
    const Engine::Vector2 chest =
        endPoint ? endPoint->GetPosition().XY() : feature->ChestPosition();
    const float distance = std::hypot(point.x - chest.x, point.y - chest.y);
    // A finger at (4, -2) and a chest at (1, -6) are 5 units apart, past the unscaled 4, so the
    // chest is let go. _touchTaken stays set, and later moves stop at the first check.
    if (distance > _inputDistanceThreshold) {
        Release();
        return;
    }
    feature->Moving(point);
}

void BoxWithStickFeatureInput::TouchEnd() {
    Release();
    _touchTaken = false;
}

// Clearing the flag before MoveEnd makes a second call do nothing, such as the TouchEnd after a
// slip.
void BoxWithStickFeatureInput::Release() {
    if (!_isSelected) return;
    _isSelected = false;
    if (auto* feature = BoxWithStickFeature::Instance()) feature->MoveEnd();
}

}  // namespace Game
