/*
 * Builds the level settings from a data asset in two passes: the raw fields are read and checked
 * first, then each listed path is loaded as a level of its own and appended, so the levels keep
 * the asset's order.
 */
#include "core/leveling/level_system_settings.h"

#include "platform/engine/runtime.h"
#include "platform/json/json.h"

namespace KelvraCore::Leveling {

std::string LevelSystemSettings::GetDefaultLevels() const {
    std::string ids;
    for (const auto& level : defaultLevels) ids += std::to_string(level.levelID) + "/";
    return ids;
}

namespace {

// True when the member is absent (value keeps its default) or holds a T.
template <class T>
bool ReadMember(const Engine::Resources::Json& asset, const char* key, T& value) {
    const auto it = asset.find(key);
    return it == asset.end() || Engine::Json::FromJson(*it, value);
}

}  // namespace

LevelSystemSettings LevelSystemSettings::Load() {
    const auto& resources = Engine::Runtime::Current().resources();
    auto asset = resources.LoadData(kResourcePath);
    // Read as a plain number and cast afterwards; starting from Loop means an asset without the
    // member loops.
    int32_t loopType = static_cast<int32_t>(LevelingLoopType::Loop);
    std::vector<std::string> paths;
    // The object test stands first so that ReadMember looks up members only in an object; an
    // absent defaultLevels passes and gives an empty list.
    if (!asset.is_object() || !ReadMember(asset, "levelingLoopType", loopType) ||
        !ReadMember(asset, "defaultLevels", paths))
        throw Engine::MissingResourceError(
            kResourcePath,
            "valid data asset (an object whose levelingLoopType is a whole number and whose "
            "defaultLevels are resource paths)");
    LevelSystemSettings settings;
    settings.levelingLoopType = static_cast<LevelingLoopType>(loopType);
    for (const auto& path : paths) {
        BaseLevelData level;
        Engine::Json::FromJson(resources.LoadData(path), level);
        settings.defaultLevels.push_back(level);
    }
    return settings;
}

}  // namespace KelvraCore::Leveling
