/*
 * Builds the played level's data by copying the common fields and picking this game's two data
 * sets out of the raw asset.
 */
#include "game/leveling/level_data.h"

#include "core/leveling/level_asset.h"

namespace Game::Leveling {

LevelData LevelData::Current() {
    const auto& current = KelvraCore::Leveling::LevelSystem::CurrentLevelData();
    LevelData data;
    static_cast<KelvraCore::Leveling::BaseLevelData&>(data) = current.data;
    // An asset without the key yields an empty object.
    data.agentLevelingDataSet =
        current.asset.value("agentLevelingDataSet", Engine::Resources::Json::object());
    data.areaExpandingDataSet =
        current.asset.value("areaExpandingDataSet", Engine::Resources::Json::object());
    return data;
}

}  // namespace Game::Leveling
