#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/log.h"
#include "platform/physics/detail/physics_state.h"

namespace Engine {

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : state_(std::make_unique<detail::PhysicsState>(*this, settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    if (auto* world = runtime.GetSystem<PhysicsWorld>()) return *world;
    return runtime.AddSystem(std::make_unique<PhysicsWorld>());
}

const PhysicsSettings& PhysicsWorld::settings() const {
    return state_->settings;
}

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    state_->settings = settings;
    state_->world.SetAllowSleeping(settings.allowSleep);
    state_->world.SetContinuousPhysics(settings.continuous);
}

void PhysicsWorld::FixedUpdate(Runtime& runtime) {
    Step(runtime.time().deltaTime);
}

void PhysicsWorld::Step(float deltaTime) {
    detail::PhysicsState& s = *state_;
    s.SyncBeforeUse();
    s.SyncMovedTransforms();
    // A paused game (time scale 0) still sees moved objects, but nothing moves.
    if (!(deltaTime > 0.f)) return;
    const PhysicsSettings& cfg = s.settings;
    float dt = std::min(deltaTime, cfg.maxDeltaTime);
    const bool fine = s.world.GetBodyCount() <= cfg.fineStepBodyLimit && cfg.fineSubstep > 0.f;
    const float substep = fine && (cfg.maxSubstep <= 0.f || cfg.fineSubstep < cfg.maxSubstep)
                              ? cfg.fineSubstep
                              : cfg.maxSubstep;
    int steps = 1;
    if (substep > 0.f && dt > substep) steps = static_cast<int>(std::ceil(dt / substep - 1e-4f));
    float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) s.world.Step(h, cfg.velocityIterations, cfg.positionIterations);
    s.WriteBack();
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) {
        Log::Error("Physics layers are 0 to 31, not " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return;
    }
    if (state_->matrix.Collides(layerA, layerB) == collide) return;
    state_->matrix.Set(layerA, layerB, collide);
    state_->RefilterAll();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return state_->matrix.Collides(layerA, layerB);
}

const CollisionMatrix& PhysicsWorld::collisionMatrix() const {
    return state_->matrix;
}

size_t PhysicsWorld::bodyCount() const {
    return state_->bodies.size();
}

size_t PhysicsWorld::staticColliderCount() const {
    return state_->statics.size();
}

}  // namespace Engine
