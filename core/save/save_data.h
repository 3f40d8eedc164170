#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "core/helpers/serializable_dictionary.h"
#include "core/helpers/serializable_object.h"
#include "core/save/save_keys.h"
#include "platform/json/fields.h"

namespace KelvraCore::Save {

// The whole save document: key → level → variant → type → value. Keys without a level are filed
// under level -1, keys without a variant under "DEFAULT_VARIANT".
using SaveTypeMap = Helpers::SerializableDictionary<SaveDataType, Helpers::SerializableObject>;
using SaveVariantMap = Helpers::SerializableDictionary<std::string, SaveTypeMap>;
using SaveLevelMap = Helpers::SerializableDictionary<int32_t, SaveVariantMap>;
using SaveParamsMap = Helpers::SerializableDictionary<SaveKeys, SaveLevelMap>;

struct SaveData {
    SaveParamsMap saveParamsMap;

    bool operator==(const SaveData&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Json::Field{"saveParamsMap", &SaveData::saveParamsMap}};
    }
};

}  // namespace KelvraCore::Save
