// The typed families of simple values and dates over the two primitives.
#include <time.h>

#include <chrono>
#include <type_traits>

#include "core/save/save_system.h"

namespace KelvraCore::Save {
namespace {

using Helpers::SerializableDateTime;
using Helpers::SerializableObject;

// Names the held type outright, so no conversion can pick another: an int32_t 5 stays an int32_t,
// and Load can ask for it as one. A DateTime fits this template too, but C++ prefers the plain
// overload below for it.
template <class T>
SaveSystem::Value Box(const T& value) {
    return SaveSystem::Value{std::in_place_type<T>, value};
}

// A date is stored as the JSON text of its file form, so its milliseconds are gone already.
SaveSystem::Value Box(const SaveSystem::DateTime& value) {
    return Engine::Json::Serialize(SerializableDateTime(value));
}

// Words the reason for LogUnreadable. The number follows SaveDataType, so text found where an int
// was asked for is reported as data type 2.
std::string Describe(const SerializableObject& stored) {
    if (!stored.HasValue()) return "nothing readable is stored";
    return "the stored value has data type " +
           std::to_string(static_cast<int32_t>(stored.GetDataType()));
}

}  // namespace

SaveSystem::DateTime SaveSystem::DefaultDateTime() {
    using namespace std::chrono;
    // One clock reading serves both the time and the offset, so a daylight-saving change between
    // two readings cannot mix them.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The clock counts from the epoch in UTC, and tm_gmtoff is the seconds to add for local time,
    // negative west of Greenwich. With 1000 s on the clock and an offset of 7200 s the result
    // holds 8200000 ms.
    return DateTime{duration_cast<milliseconds>(now.time_since_epoch()) +
                    std::chrono::seconds(local.tm_gmtoff)};
}

template <SaveValue T>
void SaveSystem::Save(SaveKeys key, const T& value, const SaveParams& param) {
    SaveObject(key, SaveFamily<T>::type, param, Box(value));
}

template <SaveValue T>
T SaveSystem::Load(SaveKeys key, const T& defaultValue, const SaveParams& param) {
    constexpr SaveDataType requirement = SaveFamily<T>::type;
    // Chosen at compile time: a date is stored as text and has to be parsed, while the other types
    // are held as themselves and need no parsing.
    if constexpr (std::is_same_v<T, DateTime>) {
        std::optional<std::string> text = LoadText(key, requirement, param);
        if (!text) return defaultValue;
        SerializableDateTime date;
        std::string error;
        // Text can parse and still name no real date, so both tests must pass. The error text may
        // be empty in that case, hence the fixed reason below.
        if (Engine::Json::Deserialize(*text, date, &error) && date.IsValid())
            return date.GetDateTime();
        LogUnreadable(key, requirement, error.empty() ? "it names no valid date and time" : error);
        return defaultValue;
    } else {
        const SerializableObject* stored = Find(key, requirement, param);
        if (!stored) return defaultValue;
        // Copies the value out, so callers hold no pointer into the document. Without a match,
        // text with no value is read as empty, while other types are logged and get the default.
        if (const T* value = stored->Get<T>()) return *value;
        // An empty string reads back from the file as an absent value.
        if constexpr (std::is_same_v<T, std::string>)
            if (!stored->HasValue()) return {};
        LogUnreadable(key, requirement, Describe(*stored));
        return defaultValue;
    }
}

// The template bodies are in this file, so other files can link just to the types listed here. A
// new simple type needs a line in this list and in the Load list, besides its SaveFamily entry.
template void SaveSystem::Save<bool>(SaveKeys, const bool&, const SaveParams&);
template void SaveSystem::Save<int32_t>(SaveKeys, const int32_t&, const SaveParams&);
template void SaveSystem::Save<int64_t>(SaveKeys, const int64_t&, const SaveParams&);
template void SaveSystem::Save<float>(SaveKeys, const float&, const SaveParams&);
template void SaveSystem::Save<double>(SaveKeys, const double&, const SaveParams&);
template void SaveSystem::Save<std::string>(SaveKeys, const std::string&, const SaveParams&);
template void SaveSystem::Save<Engine::Vector2>(SaveKeys, const Engine::Vector2&,
                                                const SaveParams&);
template void SaveSystem::Save<Engine::Vector2Int>(SaveKeys, const Engine::Vector2Int&,
                                                   const SaveParams&);
template void SaveSystem::Save<Engine::Vector3>(SaveKeys, const Engine::Vector3&,
                                                const SaveParams&);
template void SaveSystem::Save<Engine::Vector3Int>(SaveKeys, const Engine::Vector3Int&,
                                                   const SaveParams&);
template void SaveSystem::Save<Engine::Quaternion>(SaveKeys, const Engine::Quaternion&,
                                                   const SaveParams&);
template void SaveSystem::Save<Engine::Color>(SaveKeys, const Engine::Color&, const SaveParams&);
template void SaveSystem::Save<SaveSystem::DateTime>(SaveKeys, const DateTime&, const SaveParams&);

// The same thirteen types as above; one missing here could be saved, but its load would fail to
// link.
template bool SaveSystem::Load<bool>(SaveKeys, const bool&, const SaveParams&);
template int32_t SaveSystem::Load<int32_t>(SaveKeys, const int32_t&, const SaveParams&);
template int64_t SaveSystem::Load<int64_t>(SaveKeys, const int64_t&, const SaveParams&);
template float SaveSystem::Load<float>(SaveKeys, const float&, const SaveParams&);
template double SaveSystem::Load<double>(SaveKeys, const double&, const SaveParams&);
template std::string SaveSystem::Load<std::string>(SaveKeys, const std::string&, const SaveParams&);
template Engine::Vector2 SaveSystem::Load<Engine::Vector2>(SaveKeys, const Engine::Vector2&,
                                                           const SaveParams&);
template Engine::Vector2Int SaveSystem::Load<Engine::Vector2Int>(SaveKeys,
                                                                 const Engine::Vector2Int&,
                                                                 const SaveParams&);
template Engine::Vector3 SaveSystem::Load<Engine::Vector3>(SaveKeys, const Engine::Vector3&,
                                                           const SaveParams&);
template Engine::Vector3Int SaveSystem::Load<Engine::Vector3Int>(SaveKeys,
                                                                 const Engine::Vector3Int&,
                                                                 const SaveParams&);
template Engine::Quaternion SaveSystem::Load<Engine::Quaternion>(SaveKeys,
                                                                 const Engine::Quaternion&,
                                                                 const SaveParams&);
template Engine::Color SaveSystem::Load<Engine::Color>(SaveKeys, const Engine::Color&,
                                                       const SaveParams&);
// The return type stands before the member name, so DateTime needs its class there, while the
// parameter list is looked up inside SaveSystem.
template SaveSystem::DateTime SaveSystem::Load<SaveSystem::DateTime>(SaveKeys, const DateTime&,
                                                                     const SaveParams&);

}  // namespace KelvraCore::Save
