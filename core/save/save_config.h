#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/save/save_keys.h"
#include "platform/engine/resources.h"
#include "platform/json/fields.h"

namespace KelvraCore::Save {

// How one key is saved: the only type it holds and whether a level and a variant must be given.
// One data asset per key under "_Kelvra/Save".
struct SaveConfig {
    static constexpr const char* kResourceFolder = "_Kelvra/Save";

    SaveKeys key = SaveKeys::CurrentLevelIndex;
    SaveDataType dataType = SaveDataType::Int;
    std::string dataStorageType;  // a note for the authors; not read by the game
    bool useLevels = false;
    bool useVariants = false;
    std::string dataExample;  // a note for the authors; not read by the game

    SaveKeys Key() const { return key; }

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"key", &SaveConfig::key},
                          Field{"dataType", &SaveConfig::dataType},
                          Field{"dataStorageType", &SaveConfig::dataStorageType},
                          Field{"useLevels", &SaveConfig::useLevels},
                          Field{"useVariants", &SaveConfig::useVariants},
                          Field{"dataExample", &SaveConfig::dataExample}};
    }

    // Every configuration asset of the folder, ordered by file name. An asset that does not read
    // as a configuration, or names a key or a type the game does not know, is an authoring error
    // and throws naming its path.
    static std::vector<SaveConfig> LoadAll(const Engine::Resources& resources);
};

}  // namespace KelvraCore::Save
