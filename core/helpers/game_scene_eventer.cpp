/*
 * Forwards the component's Awake and Start to core events, so listeners need no reference to it.
 */
#include "core/helpers/game_scene_eventer.h"

#include "core/events/core_events.h"

namespace KelvraCore::Helpers {

void GameSceneEventer::Awake() {
    Events::CoreEvents::OnGameSceneAwake.Invoke();
}
void GameSceneEventer::Start() {
    Events::CoreEvents::OnGameSceneStart.Invoke();
}

}  // namespace KelvraCore::Helpers
