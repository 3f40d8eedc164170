/*
 * Converts the engine's small math types to JSON object text and back. One member table per type
 * drives both directions, so the names written by Text are the names FromText looks for. The
 * ToText overloads all forward to the Text template, while FromText is itself the public template
 * and is instantiated at the end for the six types. Nothing is kept between calls.
 */
#include "core/prefs/prefs_json.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/json/json.h"

namespace KelvraCore::Prefs::PrefsJson {
namespace {

using Engine::Json::OrderedJson;

// Pairs each JSON name with a pointer to the member it stands for, so one loop can serve every
// type.
template <class T, class Component, std::size_t N>
using MemberList = std::array<std::pair<const char*, Component T::*>, N>;

// Declared without a body, so using a type that has no table below fails to compile.
template <class T>
struct Members;

template <>
struct Members<Engine::Vector2> {
    using V = Engine::Vector2;
    // The order here is the order in the written text. The names are also lookup keys for stored
    // texts, so after a renaming older texts no longer read back.
    static constexpr MemberList<V, float, 2> list{{{"x", &V::x}, {"y", &V::y}}};
};
template <>
struct Members<Engine::Vector2Int> {
    using V = Engine::Vector2Int;
    static constexpr MemberList<V, int32_t, 2> list{{{"x", &V::x}, {"y", &V::y}}};
};
template <>
struct Members<Engine::Vector3> {
    using V = Engine::Vector3;
    static constexpr MemberList<V, float, 3> list{{{"x", &V::x}, {"y", &V::y}, {"z", &V::z}}};
};
template <>
struct Members<Engine::Vector3Int> {
    using V = Engine::Vector3Int;
    static constexpr MemberList<V, int32_t, 3> list{{{"x", &V::x}, {"y", &V::y}, {"z", &V::z}}};
};
template <>
struct Members<Engine::Quaternion> {
    using V = Engine::Quaternion;
    static constexpr MemberList<V, float, 4> list{
        {{"x", &V::x}, {"y", &V::y}, {"z", &V::z}, {"w", &V::w}}};
};
template <>
struct Members<Engine::Color> {
    using V = Engine::Color;
    static constexpr MemberList<V, float, 4> list{
        {{"r", &V::r}, {"g", &V::g}, {"b", &V::b}, {"a", &V::a}}};
};

template <class T>
std::string Text(const T& value) {
    OrderedJson json = OrderedJson::object();
    for (const auto& [name, member] : Members<T>::list)
        json[name] = Engine::Json::ToJson(value.*member);
    return Engine::Json::Dump(json);
}

}  // namespace

std::string ToText(Engine::Vector2 value) {
    return Text(value);
}
std::string ToText(Engine::Vector2Int value) {
    return Text(value);
}
std::string ToText(Engine::Vector3 value) {
    return Text(value);
}
std::string ToText(Engine::Vector3Int value) {
    return Text(value);
}
std::string ToText(Engine::Quaternion value) {
    return Text(value);
}
std::string ToText(Engine::Color value) {
    return Text(value);
}

// Looks members up by name, so their order in the text does not matter and extra members are
// ignored.
template <class T>
std::optional<T> FromText(std::string_view text) {
    auto json = Engine::Json::Parse(text);
    // Valid JSON of another shape, such as [1,2], is turned away here, before the member lookup.
    if (!json || !json->is_object()) return std::nullopt;
    T value{};
    for (const auto& [name, member] : Members<T>::list) {
        auto it = json->find(name);
        // One bad member rejects the whole text: {"x":1.0} read as a Vector2 fills x, finds no y
        // and gives nullopt, never a half-filled value.
        if (it == json->end() || !Engine::Json::FromJson(*it, value.*member)) return std::nullopt;
    }
    return value;
}

// The template's body is visible only in this source file, so these instantiations are what other
// files link against. A new type needs a Members table, a ToText overload and a line here.
template std::optional<Engine::Vector2> FromText(std::string_view);
template std::optional<Engine::Vector2Int> FromText(std::string_view);
template std::optional<Engine::Vector3> FromText(std::string_view);
template std::optional<Engine::Vector3Int> FromText(std::string_view);
template std::optional<Engine::Quaternion> FromText(std::string_view);
template std::optional<Engine::Color> FromText(std::string_view);

}  // namespace KelvraCore::Prefs::PrefsJson
