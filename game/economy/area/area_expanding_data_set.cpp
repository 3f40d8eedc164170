/*
 * Reads a level's expansion steps from JSON into a fresh set, which is returned even when the read
 * reports failure.
 */
#include "game/economy/area/area_expanding_data_set.h"

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game {

AreaExpandingDataSet AreaExpandingDataSet::FromJson(const Engine::Resources::Json& json) {
    AreaExpandingDataSet set;
    if (!Engine::Json::FromJson(json, set))
        Engine::Log::Error("The level's areaExpandingDataSet has fields of the wrong type");
    return set;
}

}  // namespace Game
