#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

// A runtime with a fixed 1/60 s step and its physics world, with helpers that build balls
// (Rigidbody + CircleCollider) and walls (a BoxCollider alone: static). Every test runs with
// each backend: the jelly solver and Box2D.
class PhysicsTest : public ::testing::TestWithParam<Engine::PhysicsBackend> {
protected:
    static constexpr float kStep = 1.f / 60.f;

    static Engine::RuntimeOptions Options() {
        Engine::RuntimeOptions o;
        o.fixedStepMode = true;
        o.fixedStep = kStep;
        return o;
    }

    Engine::Rigidbody& Ball(Engine::Vector2 at, float radius = 0.5f, float mass = 1.f,
                            int layer = 0, const std::string& name = "Ball") {
        Engine::GameObject& o = runtime.CreateObject(name);
        o.transform().localPosition = at;
        auto& rb = o.AddComponent<Engine::Rigidbody>();
        rb.SetMass(mass);
        o.AddComponent<Engine::CircleCollider>(radius).SetLayer(layer);
        return rb;
    }

    Engine::BoxCollider& Wall(Engine::Vector2 centre, Engine::Vector2 halfExtents, int layer = 0,
                              Engine::GameObject* parent = nullptr) {
        Engine::GameObject& o = runtime.CreateObject("Wall", parent);
        o.transform().SetPosition(centre);
        auto& box = o.AddComponent<Engine::BoxCollider>(halfExtents);
        box.SetLayer(layer);
        return box;
    }

    // Runs frames of the runtime; `eachFrame` runs before each, as the game's velocity jobs do.
    void Frames(int count, const std::function<void()>& eachFrame = {}) {
        for (int i = 0; i < count; ++i) {
            if (eachFrame) eachFrame();
            runtime.Step(kStep, false);
        }
    }

    static Engine::Vector2 Pos(const Engine::Rigidbody& rb) {
        return rb.transform().GetPosition().XY();
    }

    // The runtime's physics world, with the backend under test.
    static Engine::PhysicsWorld& WorldOf(Engine::Runtime& rt) {
        if (auto* w = rt.GetSystem<Engine::PhysicsWorld>()) return *w;
        Engine::PhysicsSettings settings;
        settings.backend = GetParam();
        return rt.AddSystem(std::make_unique<Engine::PhysicsWorld>(settings));
    }

    Engine::Runtime runtime{Options()};
    Engine::PhysicsWorld& world = WorldOf(runtime);
};

inline std::string BackendName(const ::testing::TestParamInfo<Engine::PhysicsBackend>& info) {
    return info.param == Engine::PhysicsBackend::Jelly ? "jelly" : "box2d";
}

// Runs the suite's tests once with each backend.
#define PHYSICS_BACKENDS(suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(                                                            \
        Backends, suite,                                                                 \
        ::testing::Values(Engine::PhysicsBackend::Jelly, Engine::PhysicsBackend::Box2D), \
        BackendName)
