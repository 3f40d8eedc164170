#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math.h"

// The engine's vectors, quaternion and colour as the JSON text the stored preferences keep:
// {"x":1.0,"y":2.0} with the members x, y, z, w or r, g, b, a in that order. A text reads back only
// when it is an object with every member a number of the right kind.
namespace KelvraCore::Prefs::PrefsJson {

std::string ToText(Engine::Vector2 value);
std::string ToText(Engine::Vector2Int value);
std::string ToText(Engine::Vector3 value);
std::string ToText(Engine::Vector3Int value);
std::string ToText(Engine::Quaternion value);
std::string ToText(Engine::Color value);

// T is one of the types above.
template <class T>
std::optional<T> FromText(std::string_view text);

}  // namespace KelvraCore::Prefs::PrefsJson
