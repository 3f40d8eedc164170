#include "scenes/agent_templates.h"

#include "game/agents/agent.h"
#include "game/agents/layers.h"
#include "platform/engine/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace Scenes {

void RegisterAgentTemplates(Engine::Resources& resources) {
    resources.RegisterTemplate(kAgentTemplate, [](Engine::GameObject& root) {
        root.AddComponent<Engine::Rigidbody>();
        auto& collider = root.AddComponent<Engine::CircleCollider>();
        collider.SetLayer(Game::Layers::kAgent);
        auto& mesh = root.runtime().CreateObject("Mesh", &root);
        auto& sprite = mesh.AddComponent<Engine::SpriteRenderer>();
        sprite.size = {1.f, 1.f};
        auto& agent = root.AddComponent<Game::Agent>();
        root.AddComponent<Game::AgentCollider>().agent = &agent;
    });
}

}  // namespace Scenes
