#include "scenes/templates.h"

#include "core/helpers/mono_ticker.h"
#include "core/initializer/core_manager.h"
#include "core/initializer/initializer.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/ads/global_canvas.h"
#include "game/offers/timer/game_timer.h"
#include "platform/ui/event_system.h"
#include "scenes/agent_templates.h"
#include "scenes/floating_text_templates.h"
#include "scenes/hud/hud_builder.h"

namespace Scenes {

void RegisterTemplates(Engine::Resources& resources) {
    // The framework root: lives for the whole run.
    resources.RegisterTemplate(
        KelvraCore::Initializer::kRootTemplatePath, [](Engine::GameObject& root) {
            root.AddComponent<KelvraCore::CoreManager>();
            root.AddComponent<KelvraCore::Helpers::MonoTicker>();
            // Made with the root so that play time listens before the level system's first
            // change; each moves to a root of its own.
            auto& rt = root.runtime();
            rt.CreateObject("GameTimer", &root).AddComponent<Game::Timer::GameTimer>();
            rt.CreateObject("AdManager", &root).AddComponent<Game::AdManager>();
            rt.CreateObject("GlobalCanvas", &root).AddComponent<Game::GlobalCanvas>();
        });
    resources.RegisterTemplate(kEventSystemTemplate, [](Engine::GameObject& root) {
        root.AddComponent<Engine::UI::EventSystem>();
    });
    RegisterAgentTemplates(resources);
    RegisterHudTemplates(resources);
    RegisterFloatingTextTemplates(resources);
}

}  // namespace Scenes
