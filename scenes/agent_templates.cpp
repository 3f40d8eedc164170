/*
 * Registers builders that assemble game objects in code, each under a template name and working on
 * the root object it is given. The agent has its physics on the root and its picture on a child,
 * the two purchase effects come from one factory that varies the colours, and the merge burst
 * makes its sprites in advance. Parts are linked by pointers within one object tree, so a part
 * must be added before another is pointed at it.
 */
#include "scenes/agent_templates.h"

#include "game/agents/agent.h"
#include "game/agents/layers.h"
#include "game/agents/particle_pool.h"
#include "game/agents/visuals/jelly_visual.h"
#include "game/agents/visuals/merge_burst.h"
#include "game/art/burst_art.h"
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
        // With the picture on a child, its transform can change without moving or resizing the
        // collider on the root.
        auto& mesh = root.runtime().CreateObject("Mesh", &root);
        auto& sprite = mesh.AddComponent<Engine::SpriteRenderer>();
        sprite.size = {1.f, 1.f};
        auto& agent = root.AddComponent<Game::Agent>();
        root.AddComponent<Game::AgentCollider>().agent = &agent;
        root.AddComponent<Game::Visuals::JellyVisual>();
    });

    // Sparkles in every colour for a free colour, warm bronze ones for a free level.
    auto effect = [](Engine::Color start, Engine::Color end) {
        // The colours are captured by value because the builder outlives this call; references to
        // the parameters would dangle.
        return [start, end](Engine::GameObject& root) {
            auto& particles = root.AddComponent<Engine::ParticleSystem>();
            particles.main.colorStart = start;
            particles.main.colorEnd = end;
            // Both effects ask for the same texture name. The glow is white, which leaves the hue
            // to the particle colours.
            particles.main.texture =
                Engine::TextureLibrary::Of(root.runtime()).Texture("sparkle", [] {
                    return Engine::ProceduralArt::Glow(32, Engine::Color::White());
                });
            auto& pool = root.AddComponent<Game::ParticlePool>();
            pool.particleSystem = &particles;
            pool.scaleWithAreaExpand = true;
        };
    };
    // The end colours of both effects have alpha 0, so a particle fades out as it moves from start
    // to end.
    resources.RegisterTemplate(
        kFreeColoringParticleTemplate,
        effect(Engine::Color::FromBytes(255, 120, 220), Engine::Color(0.5f, 0.8f, 1.f, 0.f)));
    resources.RegisterTemplate(
        kFreeBronzeParticleTemplate,
        effect(Engine::Color::FromBytes(240, 170, 90), Engine::Color(1.f, 0.85f, 0.5f, 0.f)));

    // A merge: rings, droplets and twinkles, as many as the biggest burst needs, made once.
    resources.RegisterTemplate(kMergeBurstParticleTemplate, [](Engine::GameObject& root) {
        auto& burst = root.AddComponent<Game::Visuals::MergeBurst>();
        // These counts decide how many children are made: 3 rings here would mean three inactive
        // "Ring" objects and three entries in burst.rings.
        const Game::Visuals::MergeBurst::Look most = Game::Visuals::MergeBurst::RecordLook();
        auto pieces = [&](const char* name, int count, Engine::TextureId texture,
                          std::vector<Engine::SpriteRenderer*>& into) {
            for (int i = 0; i < count; ++i) {
                auto& piece = root.runtime().CreateObject(name, &root);
                auto& sprite = piece.AddComponent<Engine::SpriteRenderer>();
                sprite.texture = texture;
                // Copied when the piece is made, so a later change of the burst's order does not
                // reach the pieces through this line.
                sprite.sortingOrder = burst.sortingOrder;
                // Pieces start hidden, and the burst keeps their sprites in its lists to reach
                // them later.
                piece.SetActive(false);
                into.push_back(&sprite);
            }
        };
        Engine::Runtime& rt = root.runtime();
        pieces("Ring", most.rings, Game::Art::BurstRing(rt), burst.rings);
        pieces("Droplet", most.droplets, Game::Art::BurstDroplet(rt), burst.droplets);
        pieces("Twinkle", most.twinkles, Game::Art::BurstTwinkle(rt), burst.twinkles);
    });
}

}  // namespace Scenes
