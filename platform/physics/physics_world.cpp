/*
 * Passes the public physics calls on to the backend picked at construction and decides how a frame
 * is cut into sub-steps. Step first lets the backend take in changes made by code, then runs equal
 * sub-steps, and writes the transforms once at the end. Settings and the collision matrix live in
 * the backend, which is told when they change.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/log.h"
#include "platform/physics/detail/box2d_state.h"
#include "platform/physics/jelly/jelly_state.h"

namespace Engine {
namespace {

std::unique_ptr<detail::Backend> MakeBackend(PhysicsWorld& world, const PhysicsSettings& s) {
    if (s.backend == PhysicsBackend::Box2D) return std::make_unique<detail::Box2DState>(world, s);
    return std::make_unique<detail::JellyState>(world, s);
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : state_(MakeBackend(*this, settings)) {}

// Defined here because the header only forward-declares Backend, and unique_ptr needs the complete
// type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    if (auto* world = runtime.GetSystem<PhysicsWorld>()) return *world;
    return runtime.AddSystem(std::make_unique<PhysicsWorld>());
}

const PhysicsSettings& PhysicsWorld::settings() const {
    return state_->settings;
}

PhysicsBackend PhysicsWorld::backend() const {
    return state_->settings.backend;
}

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    // Saved and put back around the copy, so the stored setting keeps naming the backend that is
    // actually running.
    const PhysicsBackend backend = state_->settings.backend;
    state_->settings = settings;
    state_->settings.backend = backend;
    state_->ApplySettings();
}

void PhysicsWorld::FixedUpdate(Runtime& runtime) {
    Step(runtime.time().deltaTime);
}

void PhysicsWorld::Step(float deltaTime) {
    detail::Backend& s = *state_;
    s.SyncBeforeUse();
    s.SyncMovedTransforms();
    // A paused game (time scale 0) still sees moved objects, but nothing moves.
    if (!(deltaTime > 0.f)) return;
    const PhysicsSettings& cfg = s.settings;
    float dt = std::min(deltaTime, cfg.maxDeltaTime);
    const size_t bodies = s.BodyCount() + s.StaticCount();
    const bool fine =
        bodies <= static_cast<size_t>(std::max(cfg.fineStepBodyLimit, 0)) && cfg.fineSubstep > 0.f;
    // Small worlds take the finer of the two limits. A maxSubstep of 0 or less means no limit, so
    // it never counts as the smaller one.
    const float substep = fine && (cfg.maxSubstep <= 0.f || cfg.fineSubstep < cfg.maxSubstep)
                              ? cfg.fineSubstep
                              : cfg.maxSubstep;
    int steps = 1;
    // A 1/60 s frame at 0.01 s gives 1.67, rounded up to two steps of 1/120 s. The small
    // subtraction absorbs rounding: 0.1 s at 1/30 s must give 3 steps, not 4 because the quotient
    // came out a hair above 3.
    if (substep > 0.f && dt > substep) steps = static_cast<int>(std::ceil(dt / substep - 1e-4f));
    float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) s.Step(h);
    s.WriteBack();
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) {
        Log::Error("Physics layers are 0 to 31, not " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return;
    }
    // Skips the refilter when the pair already has the requested state.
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
    return state_->BodyCount();
}

size_t PhysicsWorld::staticColliderCount() const {
    return state_->StaticCount();
}

}  // namespace Engine
