#pragma once

#include "platform/engine/resources.h"

namespace Scenes {

inline constexpr const char* kEventSystemTemplate = "KelvraCore/EventSystem/EventSystem";

// Registers the object templates of the framework and the game by resource path.
void RegisterTemplates(Engine::Resources& resources);

}  // namespace Scenes
