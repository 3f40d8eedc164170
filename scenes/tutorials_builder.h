#pragma once

#include <functional>

#include "platform/engine/math.h"
#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"

namespace Game {
class ElevatorHook;
}

namespace Scenes {

// The level parts the tutorials point at, found when they need them; an empty one means the
// level has no such part and its lesson stays off.
struct TutorialTargets {
    std::function<const Game::ElevatorHook*()> elevator;
    std::function<Engine::Vector2()> chestPosition;
};

// The game scene's parts: its elevator. The chest on its stick has no feature in the scene yet,
// so its lesson is left out.
TutorialTargets GameTutorialTargets();

// The pointing hand's template: the hand, its finger picture pivoting at the fingertip, and its
// soft shadow.
void RegisterTutorialTemplates(Engine::Resources& resources);

// The tutorial manager and the game's four lessons (the chest's only when a chest is given).
void BuildTutorials(Engine::Runtime& rt, const TutorialTargets& targets);

}  // namespace Scenes
