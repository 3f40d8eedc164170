#include "core/leveling/level_system_settings.h"

#include "platform/engine/runtime.h"
#include "platform/json/json.h"

namespace KelvraCore::Leveling {

std::string LevelSystemSettings::GetDefaultLevels() const {
    std::string ids;
    for (const auto& level : defaultLevels) ids += std::to_string(level.levelID) + "/";
    return ids;
}

LevelSystemSettings LevelSystemSettings::Load() {
    const auto& resources = Engine::Runtime::Current().resources();
    auto asset = resources.LoadData(kResourcePath);
    LevelSystemSettings settings;
    settings.levelingLoopType =
        static_cast<LevelingLoopType>(asset.value("levelingLoopType", int(LevelingLoopType::Loop)));
    for (const auto& path : asset.value("defaultLevels", std::vector<std::string>{})) {
        BaseLevelData level;
        Engine::Json::FromJson(resources.LoadData(path), level);
        settings.defaultLevels.push_back(level);
    }
    return settings;
}

}  // namespace KelvraCore::Leveling
