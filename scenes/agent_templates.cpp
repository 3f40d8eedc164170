#include "scenes/agent_templates.h"

#include "game/agents/agent.h"
#include "game/agents/layers.h"
#include "game/agents/particle_pool.h"
#include "platform/engine/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/procedural.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_library.h"

namespace Scenes {

namespace {
constexpr float kJellyFriction = 0.4f;
}

void RegisterAgentTemplates(Engine::Resources& resources) {
    resources.RegisterTemplate(kAgentTemplate, [](Engine::GameObject& root) {
        root.AddComponent<Engine::Rigidbody>();
        auto& collider = root.AddComponent<Engine::CircleCollider>();
        collider.SetLayer(Game::Layers::kAgent);
        // Jellies grip each other enough that a pile stops shifting soon after a group lands;
        // against the walls, whose surface is slick, they grip far less and slide down instead
        // of climbing into columns.
        collider.SetFriction(kJellyFriction);
        auto& mesh = root.runtime().CreateObject("Mesh", &root);
        auto& sprite = mesh.AddComponent<Engine::SpriteRenderer>();
        sprite.size = {1.f, 1.f};
        auto& agent = root.AddComponent<Game::Agent>();
        root.AddComponent<Game::AgentCollider>().agent = &agent;
    });

    // Sparkles in every colour for a free colour, warm bronze ones for a free level.
    auto effect = [](Engine::Color start, Engine::Color end) {
        return [start, end](Engine::GameObject& root) {
            auto& particles = root.AddComponent<Engine::ParticleSystem>();
            particles.main.colorStart = start;
            particles.main.colorEnd = end;
            particles.main.texture =
                Engine::TextureLibrary::Of(root.runtime()).Texture("sparkle", [] {
                    return Engine::ProceduralArt::Glow(32, Engine::Color::White());
                });
            auto& pool = root.AddComponent<Game::ParticlePool>();
            pool.particleSystem = &particles;
            pool.scaleWithAreaExpand = true;
        };
    };
    resources.RegisterTemplate(
        kFreeColoringParticleTemplate,
        effect(Engine::Color::FromBytes(255, 120, 220), Engine::Color(0.5f, 0.8f, 1.f, 0.f)));
    resources.RegisterTemplate(
        kFreeBronzeParticleTemplate,
        effect(Engine::Color::FromBytes(240, 170, 90), Engine::Color(1.f, 0.85f, 0.5f, 0.f)));
}

}  // namespace Scenes
