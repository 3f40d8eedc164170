/*
 * Turns the component's Update into a core event that other code can follow.
 */
#include "core/helpers/mono_ticker.h"

#include "core/events/core_events.h"

namespace KelvraCore::Helpers {

void MonoTicker::Update() {
    Events::CoreEvents::MonoUpdate.Invoke(Engine::Time::deltaTime());
}

}  // namespace KelvraCore::Helpers
