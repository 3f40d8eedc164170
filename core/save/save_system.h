#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/serializable_date_time.h"
#include "core/helpers/serializable_object.h"
#include "core/save/save_config.h"
#include "core/save/save_constants.h"
#include "core/save/save_data.h"
#include "core/save/save_family.h"
#include "core/save/save_keys.h"
#include "core/save/save_params.h"
#include "platform/engine/math.h"
#include "platform/json/json.h"

namespace KelvraCore::Save {

// The game's progress: one document in memory, read from the save file once at start and written
// back only at the lifecycle moments (focus lost, pause, quit, before a level loads) and only when
// something changed. Every access names a key, checked against the key's configuration: the type
// it holds and whether a level and a variant must be given. Misuse is logged in red and refused
// (nothing stored, the default returned); it never throws. Main thread only.
class SaveSystem {
public:
    using DateTime = Helpers::DateTime;
    using Value = Helpers::SerializableObject::Value;

    // The defaults of the loads that take none.
    static constexpr bool DEFAULT_BOOL = false;
    static constexpr int32_t DEFAULT_INT = 0;
    static constexpr int64_t DEFAULT_LONG = 0;
    static constexpr float DEFAULT_FLOAT = 0.f;
    static constexpr double DEFAULT_DOUBLE = 0.0;
    static inline const std::string DEFAULT_STRING;
    static constexpr Engine::Color DefaultColor = Engine::Color::White();
    static constexpr Engine::Quaternion DefaultQuaternion{};
    static constexpr Engine::Vector2 DefaultVector2{};
    static constexpr Engine::Vector2Int DefaultVector2Int{};
    static constexpr Engine::Vector3 DefaultVector3{};
    static constexpr Engine::Vector3Int DefaultVector3Int{};
    // The local date and time now.
    static DateTime DefaultDateTime();

    // The type each family asks for.
    static constexpr SaveDataType REQUIREMENT_BOOL = SaveDataType::Bool;
    static constexpr SaveDataType REQUIREMENT_INT = SaveDataType::Int;
    static constexpr SaveDataType REQUIREMENT_LONG = SaveDataType::Long;
    static constexpr SaveDataType REQUIREMENT_FLOAT = SaveDataType::Float;
    static constexpr SaveDataType REQUIREMENT_DOUBLE = SaveDataType::Double;
    static constexpr SaveDataType REQUIREMENT_STRING = SaveDataType::String;
    static constexpr SaveDataType REQUIREMENT_VECTOR2 = SaveDataType::Vector2;
    static constexpr SaveDataType REQUIREMENT_VECTOR2_INT = SaveDataType::Vector2Int;
    static constexpr SaveDataType REQUIREMENT_VECTOR3 = SaveDataType::Vector3;
    static constexpr SaveDataType REQUIREMENT_VECTOR3_INT = SaveDataType::Vector3Int;
    static constexpr SaveDataType REQUIREMENT_QUATERNION = SaveDataType::Quaternion;
    static constexpr SaveDataType REQUIREMENT_COLOR = SaveDataType::Color;
    static constexpr SaveDataType REQUIREMENT_DATETIME = SaveDataType::DateTime;
    static constexpr SaveDataType REQUIREMENT_STRUCT = SaveDataType::Struct;

    // --- start-up and the file

    // The start-up operation: the configurations of "_Kelvra/Save" and the save file in the data
    // directory.
    static void InitializeSystem();
    // The same with the given configurations and file; an empty path means the save file in the
    // data directory. Whatever state came before is dropped first, so tests and tools can start
    // over. Two configurations for one key are an authoring error and throw.
    static void Initialize(std::vector<SaveConfig> configs, std::string saveFilePath = {});
    // Back to the state before start-up: no configurations, an empty document, no subscriptions.
    static void ResetState();

    // The document in the file, or an empty one when there is none or it cannot be used (logged;
    // the file is replaced at the next write, and a damaged one is first copied beside it as
    // "<file>.damaged").
    static SaveData ReadSaveDataFromFile();
    // Writes the file when a save changed the document since the last successful write.
    static void WriteSaveDataToFile();
    // Writes the file whether or not anything changed. True when the file holds the document.
    static bool ForceToWriteSaveData();
    // The write itself: replaces the file atomically. A failure is logged and the document stays
    // dirty, so the next trigger tries again.
    static bool WriteToFile();
    // The game reset: when a save file exists, deletes it and writes an empty document in its
    // place; with no file nothing happens.
    static void DeleteSaveData();
    // Empty while no file was given and no data directory has been chosen.
    static std::string GetSaveFilePath();

    static const std::map<SaveKeys, SaveConfig>& ConfigMap() { return _configMap; }
    // Whether the document changed since the last successful write.
    static bool MustSave() { return _mustSave; }
    static const SaveData& Data() { return _saveData; }

    // --- typed saves: bool, int32_t, int64_t, float, double, std::string, the engine's vectors,
    // quaternion and colour, DateTime, and records

    template <SaveValue T>
    static void Save(SaveKeys key, const T& value, const SaveParams& param = {});
    static void Save(SaveKeys key, const char* value, const SaveParams& param = {}) {
        Save(key, std::string(value), param);
    }
    // A record is stored as its JSON text.
    template <SaveRecord T>
    static void Save(SaveKeys key, const T& value, const SaveParams& param = {}) {
        SaveObject(key, REQUIREMENT_STRUCT, param, Engine::Json::Serialize(value));
    }

    // --- typed loads: the stored value, or the default when there is none or it cannot be used

    template <SaveValue T>
    static T Load(SaveKeys key, const T& defaultValue, const SaveParams& param = {});
    static std::string Load(SaveKeys key, const char* defaultValue, const SaveParams& param = {}) {
        return Load(key, std::string(defaultValue), param);
    }
    // Fields the stored text lacks keep the value of a fresh T, not the default's.
    template <SaveRecord T>
    static T Load(SaveKeys key, const T& defaultValue, const SaveParams& param = {});
    template <SaveRecord T>
    static T Load(SaveKeys key, const SaveParams& param = {}) {
        return Load(key, T{}, param);
    }

    static bool LoadBool(SaveKeys key) { return Load(key, DEFAULT_BOOL); }
    static bool LoadBool(SaveKeys key, bool defaultValue) { return Load(key, defaultValue); }
    static bool LoadBool(SaveKeys key, const SaveParams& param) {
        return Load(key, DEFAULT_BOOL, param);
    }
    static bool LoadBool(SaveKeys key, bool defaultValue, const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static int32_t LoadInt(SaveKeys key) { return Load(key, DEFAULT_INT); }
    static int32_t LoadInt(SaveKeys key, int32_t defaultValue) { return Load(key, defaultValue); }
    static int32_t LoadInt(SaveKeys key, const SaveParams& param) {
        return Load(key, DEFAULT_INT, param);
    }
    static int32_t LoadInt(SaveKeys key, int32_t defaultValue, const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static int64_t LoadLong(SaveKeys key) { return Load(key, DEFAULT_LONG); }
    static int64_t LoadLong(SaveKeys key, int64_t defaultValue) { return Load(key, defaultValue); }
    static int64_t LoadLong(SaveKeys key, const SaveParams& param) {
        return Load(key, DEFAULT_LONG, param);
    }
    static int64_t LoadLong(SaveKeys key, int64_t defaultValue, const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static float LoadFloat(SaveKeys key) { return Load(key, DEFAULT_FLOAT); }
    static float LoadFloat(SaveKeys key, float defaultValue) { return Load(key, defaultValue); }
    static float LoadFloat(SaveKeys key, const SaveParams& param) {
        return Load(key, DEFAULT_FLOAT, param);
    }
    static float LoadFloat(SaveKeys key, float defaultValue, const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static double LoadDouble(SaveKeys key) { return Load(key, DEFAULT_DOUBLE); }
    static double LoadDouble(SaveKeys key, double defaultValue) { return Load(key, defaultValue); }
    static double LoadDouble(SaveKeys key, const SaveParams& param) {
        return Load(key, DEFAULT_DOUBLE, param);
    }
    static double LoadDouble(SaveKeys key, double defaultValue, const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static std::string LoadString(SaveKeys key) { return Load(key, DEFAULT_STRING); }
    static std::string LoadString(SaveKeys key, const std::string& defaultValue) {
        return Load(key, defaultValue);
    }
    static std::string LoadString(SaveKeys key, const SaveParams& param) {
        return Load(key, DEFAULT_STRING, param);
    }
    static std::string LoadString(SaveKeys key, const std::string& defaultValue,
                                  const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static Engine::Vector2 LoadVector2(SaveKeys key) { return Load(key, DefaultVector2); }
    static Engine::Vector2 LoadVector2(SaveKeys key, Engine::Vector2 defaultValue) {
        return Load(key, defaultValue);
    }
    static Engine::Vector2 LoadVector2(SaveKeys key, const SaveParams& param) {
        return Load(key, DefaultVector2, param);
    }
    static Engine::Vector2 LoadVector2(SaveKeys key, Engine::Vector2 defaultValue,
                                       const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static Engine::Vector2Int LoadVector2Int(SaveKeys key) { return Load(key, DefaultVector2Int); }
    static Engine::Vector2Int LoadVector2Int(SaveKeys key, Engine::Vector2Int defaultValue) {
        return Load(key, defaultValue);
    }
    static Engine::Vector2Int LoadVector2Int(SaveKeys key, const SaveParams& param) {
        return Load(key, DefaultVector2Int, param);
    }
    static Engine::Vector2Int LoadVector2Int(SaveKeys key, Engine::Vector2Int defaultValue,
                                             const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static Engine::Vector3 LoadVector3(SaveKeys key) { return Load(key, DefaultVector3); }
    static Engine::Vector3 LoadVector3(SaveKeys key, Engine::Vector3 defaultValue) {
        return Load(key, defaultValue);
    }
    static Engine::Vector3 LoadVector3(SaveKeys key, const SaveParams& param) {
        return Load(key, DefaultVector3, param);
    }
    static Engine::Vector3 LoadVector3(SaveKeys key, Engine::Vector3 defaultValue,
                                       const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static Engine::Vector3Int LoadVector3Int(SaveKeys key) { return Load(key, DefaultVector3Int); }
    static Engine::Vector3Int LoadVector3Int(SaveKeys key, Engine::Vector3Int defaultValue) {
        return Load(key, defaultValue);
    }
    static Engine::Vector3Int LoadVector3Int(SaveKeys key, const SaveParams& param) {
        return Load(key, DefaultVector3Int, param);
    }
    static Engine::Vector3Int LoadVector3Int(SaveKeys key, Engine::Vector3Int defaultValue,
                                             const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static Engine::Quaternion LoadQuaternion(SaveKeys key) { return Load(key, DefaultQuaternion); }
    static Engine::Quaternion LoadQuaternion(SaveKeys key, Engine::Quaternion defaultValue) {
        return Load(key, defaultValue);
    }
    static Engine::Quaternion LoadQuaternion(SaveKeys key, const SaveParams& param) {
        return Load(key, DefaultQuaternion, param);
    }
    static Engine::Quaternion LoadQuaternion(SaveKeys key, Engine::Quaternion defaultValue,
                                             const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static Engine::Color LoadColor(SaveKeys key) { return Load(key, DefaultColor); }
    static Engine::Color LoadColor(SaveKeys key, Engine::Color defaultValue) {
        return Load(key, defaultValue);
    }
    static Engine::Color LoadColor(SaveKeys key, const SaveParams& param) {
        return Load(key, DefaultColor, param);
    }
    static Engine::Color LoadColor(SaveKeys key, Engine::Color defaultValue,
                                   const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    static DateTime LoadDateTime(SaveKeys key) { return Load(key, DefaultDateTime()); }
    static DateTime LoadDateTime(SaveKeys key, DateTime defaultValue) {
        return Load(key, defaultValue);
    }
    static DateTime LoadDateTime(SaveKeys key, const SaveParams& param) {
        return Load(key, DefaultDateTime(), param);
    }
    static DateTime LoadDateTime(SaveKeys key, DateTime defaultValue, const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    template <SaveRecord T>
    static T LoadStruct(SaveKeys key) {
        return Load(key, T{});
    }
    template <SaveRecord T>
    static T LoadStruct(SaveKeys key, const T& defaultValue) {
        return Load(key, defaultValue);
    }
    template <SaveRecord T>
    static T LoadStruct(SaveKeys key, const SaveParams& param) {
        return Load(key, T{}, param);
    }
    template <SaveRecord T>
    static T LoadStruct(SaveKeys key, const T& defaultValue, const SaveParams& param) {
        return Load(key, defaultValue, param);
    }

    // --- the two primitives every typed access goes through

    // Stores the value under the key's address, replacing what was there, and marks the document
    // dirty; refused (logged) when the access does not match the key's configuration.
    static void SaveObject(SaveKeys key, SaveDataType requirement, const SaveParams& param,
                           Value value);
    // The stored live value, or defaultValue when the access is refused or nothing is stored.
    static Value LoadObject(SaveKeys key, SaveDataType requirement, const SaveParams& param,
                            Value defaultValue);

    // Checks an access against the configuration and gives its address: the level (-1 unless the
    // key uses levels) and the variant ("DEFAULT_VARIANT" unless it uses variants). Every check
    // runs and logs its error, even after an earlier one failed. saveLoadName is "Save" or "Load".
    static bool RequirementControl(const SaveConfig& config, SaveDataType requirement,
                                   const SaveParams& param, int32_t& level, std::string& variant,
                                   std::string_view saveLoadName);

private:
    // The key's configuration, or nullptr after logging that it has none.
    static const SaveConfig* ConfigFor(SaveKeys key, std::string_view saveLoadName);
    // The stored object at the access's address; nullptr when refused or absent.
    static const Helpers::SerializableObject* Find(SaveKeys key, SaveDataType requirement,
                                                   const SaveParams& param);
    // The stored text of a record or a date; nothing when there is none, it is empty, or the
    // stored value is not text (logged).
    static std::optional<std::string> LoadText(SaveKeys key, SaveDataType requirement,
                                               const SaveParams& param);
    static void LogUnreadable(SaveKeys key, SaveDataType requirement, std::string_view reason);
    static void LogError(std::string_view message);

    static inline std::map<SaveKeys, SaveConfig> _configMap;
    static inline SaveData _saveData;
    static inline bool _mustSave = false;
    static inline std::string _saveFilePath;
};

template <SaveRecord T>
T SaveSystem::Load(SaveKeys key, const T& defaultValue, const SaveParams& param) {
    std::optional<std::string> text = LoadText(key, REQUIREMENT_STRUCT, param);
    if (!text) return defaultValue;
    T record{};
    std::string error;
    if (Engine::Json::Deserialize(*text, record, &error)) return record;
    LogUnreadable(key, REQUIREMENT_STRUCT, error.empty() ? "a field has the wrong type" : error);
    return defaultValue;
}

// The method form, value first: Save(money, SaveKeys::LevelMoney).
template <class T>
requires SaveValue<T> || SaveRecord<T>
void Save(const T& value, SaveKeys key, const SaveParams& param = {}) {
    SaveSystem::Save(key, value, param);
}
inline void Save(const char* value, SaveKeys key, const SaveParams& param = {}) {
    SaveSystem::Save(key, value, param);
}

}  // namespace KelvraCore::Save
