#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

// How a record tells the save file which of its fields are persisted.
//
// A record lists its persisted fields, in the order they are written, from a static member:
//
//     struct KeyData {
//         float time = 0.f;
//         float value = 0.f;
//         static constexpr auto JsonFields() {
//             return std::tuple{Engine::Json::Field{"time", &KeyData::time},
//                               Engine::Json::Field{"value", &KeyData::value}};
//         }
//     };
//
// It may also offer `void OnBeforeSerialize() const` (fill the persisted fields from the live state
// just before writing) and `void OnAfterDeserialize()` (rebuild the live state just after reading).
// Persisted fields that only carry the live state to the file are a write cache: marking them
// mutable and the hook const lets a const record be written.
namespace Engine::Json {

// One persisted field: its name in the document and where it lives in the record.
template <class Record, class Member>
struct Field {
    std::string_view name;
    Member Record::*member;
};
template <class Record, class Member>
Field(const char*, Member Record::*) -> Field<Record, Member>;

template <class T>
concept Record = requires {
    T::JsonFields();
};

// The hooks may be const (a write cache marked mutable) or not; a non-const before-write hook
// only allows writing from a non-const object.
template <class T>
concept HasBeforeSerialize = requires(T& t) {
    t.OnBeforeSerialize();
};

template <class T>
concept HasAfterDeserialize = requires(T& t) {
    t.OnAfterDeserialize();
};

}  // namespace Engine::Json
