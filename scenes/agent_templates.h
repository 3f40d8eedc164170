#pragma once

#include "platform/engine/resources.h"

namespace Scenes {

inline constexpr const char* kAgentTemplate = "Game/Agents/Agent";

// The jelly: a ball with a body, a round collider on the jelly layer and its picture.
void RegisterAgentTemplates(Engine::Resources& resources);

}  // namespace Scenes
