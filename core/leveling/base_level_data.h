#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/json/fields.h"

namespace KelvraCore::Leveling {

enum class LevelingLoopType : int32_t { None = 0, Loop = 1 };

// What every level asset carries: its id, a note for the authors and an optional template
// placed when the level starts.
struct BaseLevelData {
    std::string levelPrefab;  // resource path of the level's object template; empty for none
    int32_t levelID = 0;
    std::string levelInfo;

    const std::string& LevelPrefab() const { return levelPrefab; }
    int32_t LevelID() const { return levelID; }
    const std::string& LevelInfo() const { return levelInfo; }

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"levelPrefab", &BaseLevelData::levelPrefab},
                          Field{"levelID", &BaseLevelData::levelID},
                          Field{"levelInfo", &BaseLevelData::levelInfo}};
    }
};

}  // namespace KelvraCore::Leveling
