#pragma once

#include "core/leveling/base_level_data.h"
#include "platform/engine/resources.h"
#include "platform/json/json.h"

namespace Game::Leveling {

// A level of this game: the common level fields plus its jelly-leveling and area-expansion
// data sets, as authored in the level asset.
struct LevelData : KelvraCore::Leveling::BaseLevelData {
    Engine::Resources::Json agentLevelingDataSet;
    Engine::Resources::Json areaExpandingDataSet;

    // The data of the level being played.
    static LevelData Current();
};

}  // namespace Game::Leveling
