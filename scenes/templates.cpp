#include "scenes/templates.h"

#include "core/helpers/mono_ticker.h"
#include "core/initializer/core_manager.h"
#include "core/initializer/initializer.h"
#include "platform/ui/event_system.h"
#include "scenes/agent_templates.h"

namespace Scenes {

void RegisterTemplates(Engine::Resources& resources) {
    // The framework root: lives for the whole run.
    resources.RegisterTemplate(KelvraCore::Initializer::kRootTemplatePath,
                               [](Engine::GameObject& root) {
                                   root.AddComponent<KelvraCore::CoreManager>();
                                   root.AddComponent<KelvraCore::Helpers::MonoTicker>();
                               });
    resources.RegisterTemplate(kEventSystemTemplate, [](Engine::GameObject& root) {
        root.AddComponent<Engine::UI::EventSystem>();
    });
    RegisterAgentTemplates(resources);
}

}  // namespace Scenes
