#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/json/json.h"

// A record read from the save file gets every field its text lacks at zero (0, false, an empty
// text or list), never at the value a fresh C++ record would start with: an old record that
// predates a field must read as old, so that, for example, a version number missing from it reads
// as version 0 and its migration runs.
namespace KelvraCore::Save::ZeroRecord {

using Engine::Json::OrderedJson;

namespace Detail {

template <class T>
using MemberOf = std::remove_cvref_t<T>;

template <class T>
OrderedJson ZeroJson();

template <class Record>
OrderedJson ZeroRecordJson() {
    OrderedJson out = OrderedJson::object();
    std::apply(
        [&](const auto&... field) {
            ((out[std::string(field.name)] =
                  ZeroJson<MemberOf<decltype(std::declval<Record&>().*(field.member))>>()),
             ...);
        },
        Record::JsonFields());
    return out;
}

// The JSON of T's zero value.
template <class T>
OrderedJson ZeroJson() {
    if constexpr (std::is_same_v<T, OrderedJson>) {
        return OrderedJson();
    } else if constexpr (std::is_same_v<T, bool>) {
        return false;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return 0;
    } else if constexpr (std::is_floating_point_v<T>) {
        return 0.0;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string();
    } else if constexpr (Engine::Json::Detail::IsVector<T>::value) {
        return OrderedJson::array();
    } else {
        static_assert(Engine::Json::Record<T>, "a save record field has no JSON form");
        return ZeroRecordJson<T>();
    }
}

template <class T>
void FillMissing(OrderedJson& json);

template <class Record>
void FillMissingFields(OrderedJson& json) {
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Member = MemberOf<decltype(std::declval<Record&>().*(field.member))>;
                    const std::string name(field.name);
                    auto it = json.find(name);
                    if (it == json.end())
                        json[name] = ZeroJson<Member>();
                    else
                        FillMissing<Member>(*it);
                }(),
                ...);
        },
        Record::JsonFields());
}

// Walks the document along T's shape; only objects and lists are entered, so a value of the
// wrong kind is left for the reader to refuse.
template <class T>
void FillMissing(OrderedJson& json) {
    if constexpr (Engine::Json::Detail::IsVector<T>::value) {
        if (json.is_array())
            for (auto& element : json) FillMissing<typename T::value_type>(element);
    } else if constexpr (Engine::Json::Record<T>) {
        if (json.is_object()) FillMissingFields<T>(json);
    }
}

}  // namespace Detail

// Reads the record text into record, with every field the text lacks at zero. False (with the
// reason in *error when there is one) when the text is not JSON or a field has the wrong type.
template <class T>
bool Read(std::string_view text, T& record, std::string* error) {
    std::optional<OrderedJson> json = Engine::Json::Parse(text, error);
    if (!json) return false;
    Detail::FillMissing<T>(*json);
    T read{};
    if (!Engine::Json::FromJson(*json, read)) return false;
    record = std::move(read);
    return true;
}

// The record with every persisted field at zero.
template <class T>
T Zero() {
    T record{};
    Engine::Json::FromJson(Detail::ZeroRecordJson<T>(), record);
    return record;
}

}  // namespace KelvraCore::Save::ZeroRecord
