/*
 * Looks for an existing event system first and instantiates the template only if none is found,
 * avoiding a second one.
 */
#include "core/helpers/zentu_event_system_checker.h"

#include "platform/engine/runtime.h"
#include "platform/ui/event_system.h"

namespace KelvraCore::Helpers {

void ZentuEventSystemChecker::Start() {
    auto& runtime = gameObject().runtime();
    if (runtime.FindObjectOfType<Engine::UI::EventSystem>(true)) return;
    runtime.Instantiate(eventSystemTemplate);
}

}  // namespace KelvraCore::Helpers
