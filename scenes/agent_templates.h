#pragma once

#include "platform/engine/resources.h"

namespace Scenes {

inline constexpr const char* kAgentTemplate = "Game/Agents/Agent";
inline constexpr const char* kFreeColoringParticleTemplate =
    "Game/Particles/FreeColoringJellyParticle";
inline constexpr const char* kFreeBronzeParticleTemplate = "Game/Particles/FreeBronzeJellyParticle";
inline constexpr const char* kMergeBurstParticleTemplate = "Game/Particles/MergeBurstParticle";

// The jelly (a ball with a body, a round collider on the jelly layer and its picture) and the
// purchase effects of a free colour or a free level, and the burst of a merge.
void RegisterAgentTemplates(Engine::Resources& resources);

}  // namespace Scenes
