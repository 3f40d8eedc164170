#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/fields.h"

// The save file's JSON conventions: a record's persisted fields in declaration order, enums as
// integers, strings as JSON strings, compact text, and the record's before-write and after-read
// hooks. Supported field types: bool, integers, enums, float, double, std::string, std::vector of
// a supported type, records (see fields.h) and raw OrderedJson. Anything else (vectors, colours)
// needs a record or a text form of its own.
//
// Reading never throws: a missing field keeps its current value; a field of the wrong type keeps it
// too and makes the read report false; the rest of the document is still read.
namespace Engine::Json {

using OrderedJson = nlohmann::ordered_json;

// Deepest nesting of objects and arrays a document may have. Copying, writing and comparing a
// document recurse once per level, so a file nested a few hundred thousand levels deep would
// overflow the stack; no file of the game comes near this.
inline constexpr int kMaxNestingDepth = 256;

// The document, or nothing when the text is not JSON or is nested deeper than kMaxNestingDepth
// (the reason goes to *error when given). Every file the game reads goes through here.
std::optional<OrderedJson> Parse(std::string_view text, std::string* error = nullptr);

// Compact text, no indentation or line breaks. Invalid UTF-8 in strings is replaced, not thrown.
std::string Dump(const OrderedJson& json);

// The double with the float's shortest decimal digits, so 0.1f is written as 0.1, not
// 0.10000000149011612, and still reads back as 0.1f.
double FloatForText(float value);

namespace Detail {

template <class>
inline constexpr bool kAlwaysFalse = false;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
void Write(OrderedJson& out, T& value);

template <class T>
bool Read(const OrderedJson& in, T& value);

template <class Integer>
bool ReadInteger(const OrderedJson& in, Integer& value) {
    if (!in.is_number_integer()) return false;
    if (in.is_number_unsigned()) {
        auto raw = in.get<uint64_t>();
        if (!std::in_range<Integer>(raw)) return false;
        value = static_cast<Integer>(raw);
    } else {
        auto raw = in.get<int64_t>();
        if (!std::in_range<Integer>(raw)) return false;
        value = static_cast<Integer>(raw);
    }
    return true;
}

template <class Member>
bool ReadField(const OrderedJson& in, std::string_view name, Member& member) {
    auto it = in.find(std::string(name));
    if (it == in.end()) return true;  // absent: the field keeps its value
    return Read(*it, member);
}

// T may be const; a record's before-write hook then has to be const too.
template <class T>
void Write(OrderedJson& out, T& value) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, OrderedJson>) {
        out = value;
    } else if constexpr (std::is_same_v<U, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<U>) {
        out = static_cast<std::underlying_type_t<U>>(value);
    } else if constexpr (std::is_integral_v<U>) {
        out = value;
    } else if constexpr (std::is_same_v<U, float>) {
        out = FloatForText(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_same_v<U, std::string>) {
        out = value;
    } else if constexpr (IsVector<U>::value) {
        out = OrderedJson::array();
        for (auto&& element : value) {
            if constexpr (std::is_same_v<typename U::value_type, bool>) {
                out.push_back(static_cast<bool>(element));  // vector<bool> hands out proxies
            } else {
                OrderedJson item;
                Write(item, element);
                out.push_back(std::move(item));
            }
        }
    } else if constexpr (Record<U>) {
        if constexpr (HasBeforeSerialize<T>) {
            value.OnBeforeSerialize();
        } else {
            static_assert(!HasBeforeSerialize<U>,
                          "this record's before-write hook is not const: write it from a "
                          "non-const object");
        }
        out = OrderedJson::object();
        std::apply(
            [&](const auto&... field) {
                (Write(out[std::string(field.name)], value.*(field.member)), ...);
            },
            U::JsonFields());
    } else {
        static_assert(kAlwaysFalse<U>, "this type has no JSON form: give it JsonFields()");
    }
}

template <class T>
bool Read(const OrderedJson& in, T& value) {
    static_assert(!std::is_const_v<T>);
    if constexpr (std::is_same_v<T, OrderedJson>) {
        value = in;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return false;
        value = in.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(in, raw)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(in, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return false;
        auto raw = in.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // From the largest float plus half a step on, the value would become infinite.
            constexpr double kFloatLimit = 3.4028235677973366e38;
            if (std::fabs(raw) >= kFloatLimit) return false;
        }
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return false;
        value = in.template get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) return false;
        // An element of the wrong type stays default-constructed in its place, so parallel lists
        // stay aligned.
        T result;
        result.reserve(in.size());
        bool ok = true;
        for (const auto& item : in) {
            typename T::value_type element{};
            ok = Read(item, element) && ok;
            result.push_back(std::move(element));
        }
        value = std::move(result);
        return ok;
    } else if constexpr (Record<T>) {
        if (!in.is_object()) return false;
        bool ok = true;
        std::apply(
            [&](const auto&... field) {
                ((ok = ReadField(in, field.name, value.*(field.member)) && ok), ...);
            },
            T::JsonFields());
        if constexpr (HasAfterDeserialize<T>) value.OnAfterDeserialize();
        return ok;
    } else {
        static_assert(kAlwaysFalse<T>, "this type has no JSON form: give it JsonFields()");
    }
}

}  // namespace Detail

// The document for a value; runs the before-write hooks of every record in it.
template <class T>
OrderedJson ToJson(T&& value) {
    OrderedJson out;
    Detail::Write(out, value);
    return out;
}

// Reads into an existing value; runs the after-read hooks. False when anything had the wrong
// type (what could be read has been read).
template <class T>
bool FromJson(const OrderedJson& json, T& value) {
    return Detail::Read(json, value);
}

// The compact JSON text of a value.
template <class T>
std::string Serialize(T&& value) {
    return Dump(ToJson(std::forward<T>(value)));
}

// Parses the text and reads it into value; false when the text is not JSON (value untouched) or
// when FromJson reports false.
template <class T>
bool Deserialize(std::string_view text, T& value, std::string* error = nullptr) {
    auto json = Parse(text, error);
    if (!json) return false;
    return FromJson(*json, value);
}

}  // namespace Engine::Json
