/*
 * Reads the save folder's assets into a list of configurations and throws at the first bad one, so
 * the caller gets the complete list or none.
 */
#include "core/save/save_config.h"

#include <stdexcept>

#include "platform/json/json.h"

namespace KelvraCore::Save {

std::vector<SaveConfig> SaveConfig::LoadAll(const Engine::Resources& resources) {
    std::vector<SaveConfig> configs;
    for (const auto& [path, asset] : resources.LoadAllData(kResourceFolder)) {
        SaveConfig config;
        // The two names are tested first because a new SaveConfig already holds CurrentLevelIndex
        // and Int, and an asset lacking them could otherwise pass for that key or type.
        if (!asset.is_object() || !asset.contains("key") || !asset.contains("dataType") ||
            !Engine::Json::FromJson(asset, config))
            throw std::runtime_error("The save configuration \"" + path +
                                     "\" does not read as a SaveConfig");
        if (!IsKnown(config.key) || !IsKnown(config.dataType))
            throw std::runtime_error("The save configuration \"" + path + "\" names key " +
                                     ToString(config.key) + " and type " +
                                     ToString(config.dataType) + ", which the game does not know");
        configs.push_back(std::move(config));
    }
    return configs;
}

}  // namespace KelvraCore::Save
