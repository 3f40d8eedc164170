#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "platform/engine/math.h"
#include "platform/json/fields.h"

namespace KelvraCore::Helpers {

// One loosely typed value as it stands in the save file: {"dataType":N,"serializedValue":"text"}.
// The text is fixed when the value is set; after a read the value is rebuilt from it. A text that
// does not parse leaves the value absent (logged as an error) but is kept as it was, so writing the
// object again does not lose what the file held.
class SerializableObject {
public:
    // The numbers are part of the save format.
    enum class DataType : int32_t {
        Int = 0,
        Float = 1,
        String = 2,
        Bool = 3,
        Long = 4,
        Double = 5,
        Vector2 = 6,
        Vector2Int = 7,
        Vector3 = 8,
        Vector3Int = 9,
        Quaternion = 10,
        Color = 11,
        Null = 98,
        Unknown = 99,
    };

    // Stands for a value of a type the save file cannot hold: written as "Unknown", read back as
    // absent.
    struct UnknownValue {
        bool operator==(const UnknownValue&) const = default;
    };

    // std::monostate is the absent value.
    using Value = std::variant<std::monostate, int32_t, float, std::string, bool, int64_t, double,
                               Engine::Vector2, Engine::Vector2Int, Engine::Vector3,
                               Engine::Vector3Int, Engine::Quaternion, Engine::Color, UnknownValue>;

    // An absent value: Null, "null".
    SerializableObject() : SerializableObject(Value{}) {}
    explicit SerializableObject(Value value) { SetValue(std::move(value)); }
    // From any value, by its exact type: int32_t, float, std::string (also string literals and
    // views), bool, int64_t, double, the engine's vectors, quaternion and colour; nullptr,
    // std::nullopt or an empty optional give an absent value; every other type gives Unknown.
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, SerializableObject> &&
             !std::same_as<std::remove_cvref_t<T>, Value>) explicit SerializableObject(T&& value)
        : SerializableObject(ToValue(std::forward<T>(value))) {}

    // Setting the live value fixes the persisted type and text again.
    void SetValue(Value value);
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, Value>) void SetValue(T&& value) {
        SetValue(ToValue(std::forward<T>(value)));
    }
    const Value& GetValue() const { return value_; }
    bool HasValue() const { return !std::holds_alternative<std::monostate>(value_); }
    // The live value if it has type T, else nullptr.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&value_);
    }

    // The type and the text of the live value, as the constructor stores them.
    DataType GetDataType() const;
    std::string GetSerializedValue() const;

    void OnAfterDeserialize();

    bool operator==(const SerializableObject&) const = default;

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"dataType", &SerializableObject::dataType_},
                          Field{"serializedValue", &SerializableObject::serializedValue_}};
    }

    template <class T>
    static Value ToValue(T&& value);

private:
    template <class T, class V>
    struct IsAlternative;
    template <class T, class... Ts>
    struct IsAlternative<T, std::variant<Ts...>>
        : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    DataType dataType_ = DataType::Null;
    std::string serializedValue_ = "null";
    Value value_;
};

template <class T>
SerializableObject::Value SerializableObject::ToValue(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, Value>) {
        return std::forward<T>(value);
    } else if constexpr (std::is_same_v<D, std::monostate> || std::is_same_v<D, std::nullptr_t> ||
                         std::is_same_v<D, std::nullopt_t>) {
        return std::monostate{};
    } else if constexpr (IsOptional<D>::value) {
        return value ? ToValue(*std::forward<T>(value)) : Value{};
    } else if constexpr (std::is_array_v<std::remove_reference_t<T>> &&
                         (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)) {
        return std::string(value);
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        return value ? Value{std::string(value)} : Value{};
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<D, long long> && sizeof(long long) == sizeof(int64_t)) {
        // The other spelling of a 64-bit integer.
        return static_cast<int64_t>(value);
    } else if constexpr (IsAlternative<D, Value>::value && !std::is_same_v<D, UnknownValue>) {
        return Value{std::in_place_type<D>, std::forward<T>(value)};
    } else {
        return UnknownValue{};
    }
}

}  // namespace KelvraCore::Helpers
