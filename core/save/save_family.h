#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "core/helpers/serializable_date_time.h"
#include "core/save/save_keys.h"
#include "platform/engine/math.h"
#include "platform/json/fields.h"

namespace KelvraCore::Save {

// The value types with a typed save family, each with the type its key must be configured for.
// Records (types with JsonFields) form one more family, stored as their JSON text under Struct.
template <class T>
struct SaveFamily {};

template <SaveDataType Type>
struct SaveFamilyOf {
    static constexpr SaveDataType type = Type;
};

template <>
struct SaveFamily<bool> : SaveFamilyOf<SaveDataType::Bool> {};
template <>
struct SaveFamily<int32_t> : SaveFamilyOf<SaveDataType::Int> {};
template <>
struct SaveFamily<int64_t> : SaveFamilyOf<SaveDataType::Long> {};
template <>
struct SaveFamily<float> : SaveFamilyOf<SaveDataType::Float> {};
template <>
struct SaveFamily<double> : SaveFamilyOf<SaveDataType::Double> {};
template <>
struct SaveFamily<std::string> : SaveFamilyOf<SaveDataType::String> {};
template <>
struct SaveFamily<Engine::Vector2> : SaveFamilyOf<SaveDataType::Vector2> {};
template <>
struct SaveFamily<Engine::Vector2Int> : SaveFamilyOf<SaveDataType::Vector2Int> {};
template <>
struct SaveFamily<Engine::Vector3> : SaveFamilyOf<SaveDataType::Vector3> {};
template <>
struct SaveFamily<Engine::Vector3Int> : SaveFamilyOf<SaveDataType::Vector3Int> {};
template <>
struct SaveFamily<Engine::Quaternion> : SaveFamilyOf<SaveDataType::Quaternion> {};
template <>
struct SaveFamily<Engine::Color> : SaveFamilyOf<SaveDataType::Color> {};
template <>
struct SaveFamily<Helpers::DateTime> : SaveFamilyOf<SaveDataType::DateTime> {};

template <class T>
concept SaveValue = requires {
    { SaveFamily<T>::type } -> std::convertible_to<SaveDataType>;
};

template <class T>
concept SaveRecord = Engine::Json::Record<T> && !SaveValue<T>;

}  // namespace KelvraCore::Save
