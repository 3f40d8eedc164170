#pragma once

#include <string>
#include <vector>

#include "core/leveling/base_level_data.h"

namespace KelvraCore::Leveling {

// The order of play and what happens after the last level. The asset names its levels by
// resource path; they are resolved when the settings are loaded.
struct LevelSystemSettings {
    static constexpr const char* kResourcePath = "KelvraCore/LevelSystem/LevelSystemSettings";

    LevelingLoopType levelingLoopType = LevelingLoopType::Loop;
    std::vector<BaseLevelData> defaultLevels;

    // The ids of the default levels in order, each followed by "/" (3/1/2/ for ids 3, 1, 2).
    std::string GetDefaultLevels() const;

    // Reads the settings asset; a level path that does not resolve is an authoring error.
    static LevelSystemSettings Load();
};

}  // namespace KelvraCore::Leveling
