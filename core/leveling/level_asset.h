#pragma once

#include "core/leveling/base_level_data.h"
#include "core/leveling/level_system.h"
#include "platform/json/json.h"

namespace KelvraCore::Leveling {

// A level asset: its common fields and the whole asset, which the game reads its level data sets
// from. Apart from the level system's header so that its users do not all parse JSON.
struct LevelSystem::LevelAsset {
    BaseLevelData data;
    Engine::Resources::Json asset;
};

}  // namespace KelvraCore::Leveling
