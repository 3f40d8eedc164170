// The checked path from a key, a level and a variant to the stored object.
#include <utility>

#include "core/save/save_system.h"

namespace KelvraCore::Save {

using Helpers::SerializableObject;

// The result points into _configMap, so it is valid only as long as that entry stays there. A key
// without a configuration is logged under the caller's word, "Save" or "Load", and gives null.
const SaveConfig* SaveSystem::ConfigFor(SaveKeys key, std::string_view saveLoadName) {
    auto it = _configMap.find(key);
    if (it != _configMap.end()) return &it->second;
    LogError(std::string(saveLoadName) + " Failed, no save config => key: " + ToString(key));
    return nullptr;
}

// Checks a request against the key's configuration and fills level and variant with the place to
// use. A failed check does not end the function, so one call with several mistakes logs each of
// them. The two outputs may be used only when the result is true.
bool SaveSystem::RequirementControl(const SaveConfig& config, SaveDataType requirement,
                                    const SaveParams& param, int32_t& level, std::string& variant,
                                    std::string_view saveLoadName) {
    level = SaveConstants::DEFAULT_LEVEL;
    variant = SaveConstants::DEFAULT_VARIANT;
    bool result = true;
    const std::string name(saveLoadName);
    const std::string key = ToString(config.key);

    if (requirement != config.dataType) {
        LogError(name + " Failed, accessed wrong type: => key: " + key + ", configType: " +
                 ToString(config.dataType) + ", accessedType: " + ToString(requirement));
        result = false;
    }

    // Giving a level to a key that has none is refused just like leaving out a needed one;
    // otherwise the value would be filed or sought in the wrong place.
    if (config.useLevels == param.levelUsed) {
        if (config.useLevels) level = param.level;
    } else {
        LogError(config.useLevels ? name + " Failed, need 'level' param => key: " + key
                                  : name + " Failed, don't access 'level' param => key: " + key);
        result = false;
    }

    if (config.useVariants == param.variantUsed) {
        if (config.useVariants) variant = param.variant;
    } else {
        LogError(config.useVariants
                     ? name + " Failed, need 'variant' param => key: " + key
                     : name + " Failed, don't access 'variant' param => key: " + key);
        result = false;
    }
    return result;
}

void SaveSystem::SaveObject(SaveKeys key, SaveDataType requirement, const SaveParams& param,
                            Value value) {
    const SaveConfig* config = ConfigFor(key, "Save");
    int32_t level = 0;
    std::string variant;
    // The null test must come first, since the second test dereferences config. A refused save
    // leaves the stored data and _mustSave as they were.
    if (!config || !RequirementControl(*config, requirement, param, level, variant, "Save")) return;
    // For an Int key without level or variant the path is key, -1, "DEFAULT_VARIANT", Int. By now
    // dataType equals the requested type.
    _saveData.saveParamsMap[key][level][variant].Set(config->dataType,
                                                     SerializableObject(std::move(value)));
    // Records that the data in memory has changed; no file is written here.
    _mustSave = true;
}

// Null means either a refused request, which is logged, or a value never stored, which is not.
// Otherwise the result points into _saveData, so it should be used before that data changes.
const SerializableObject* SaveSystem::Find(SaveKeys key, SaveDataType requirement,
                                           const SaveParams& param) {
    const SaveConfig* config = ConfigFor(key, "Load");
    int32_t level = 0;
    std::string variant;
    if (!config || !RequirementControl(*config, requirement, param, level, variant, "Load"))
        return nullptr;
    // A miss at one step passes null down to the next, so the chain ends in null without further
    // lookups.
    const auto* levels = _saveData.saveParamsMap.Find(key);
    const auto* variants = levels ? levels->Find(level) : nullptr;
    const auto* types = variants ? variants->Find(variant) : nullptr;
    return types ? types->Find(config->dataType) : nullptr;
}

SaveSystem::Value SaveSystem::LoadObject(SaveKeys key, SaveDataType requirement,
                                         const SaveParams& param, Value defaultValue) {
    const SerializableObject* stored = Find(key, requirement, param);
    // An entry that exists wins over defaultValue whatever it holds, unlike in LoadText, which
    // treats an absent value or empty text as nothing stored.
    return stored ? stored->GetValue() : std::move(defaultValue);
}

std::optional<std::string> SaveSystem::LoadText(SaveKeys key, SaveDataType requirement,
                                                const SaveParams& param) {
    const SerializableObject* stored = Find(key, requirement, param);
    // An absent value is what an empty text reads back as.
    if (!stored || !stored->HasValue()) return std::nullopt;
    const std::string* text = stored->Get<std::string>();
    if (!text) {
        LogUnreadable(key, requirement, "the stored value is not text");
        return std::nullopt;
    }
    if (text->empty()) return std::nullopt;
    return *text;
}

void SaveSystem::LogUnreadable(SaveKeys key, SaveDataType requirement, std::string_view reason) {
    LogError("Load Failed, the saved value could not be read as " + ToString(requirement) +
             " => key: " + ToString(key) + " (" + std::string(reason) + "); the default is used.");
}

}  // namespace KelvraCore::Save
