#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/helpers/serializable_date_time.h"
#include "core/helpers/serializable_object.h"
#include "core/save/delayed_write.h"
#include "core/save/save_config.h"
#include "core/save/save_constants.h"
#include "core/save/save_data.h"
#include "core/save/save_family.h"
#include "core/save/save_keys.h"
#include "core/save/save_params.h"
#include "core/save/zero_record.h"
#include "platform/engine/math.h"
#include "platform/json/json.h"

namespace KelvraCore::Save {

// The game's progress: one document in memory, read from the save file once at start and written
// back, only when something changed, at the lifecycle moments (focus lost, pause, quit, before a
// level loads) and a couple of seconds after a change (see WriteWhenDue). Every access names a key,
// checked against the key's configuration: the type it holds and whether a level and a variant must
// be given. Misuse is logged in red and refused (nothing stored, the default returned); it never
// throws. Main thread only.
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
    // Writes the file when the document has been dirty for DelayedWrite::DELAY seconds, at most
    // once a second, so a kill between the lifecycle moments loses only those seconds. Called
    // every frame with the frame clock's real time.
    static void WriteWhenDue(double now);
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
    // Fields the stored text lacks are at zero (0, false, empty), not at the default's values nor
    // at a fresh T's.
    template <SaveRecord T>
    static T Load(SaveKeys key, const T& defaultValue, const SaveParams& param = {});
    // The default is the record's zero value.
    template <SaveRecord T>
    static T Load(SaveKeys key, const SaveParams& param = {}) {
        return Load(key, ZeroRecord::Zero<T>(), param);
    }

    // The families by name: LoadInt(key), LoadInt(key, param), LoadInt(key, default) and
    // LoadInt(key, default, param); without a default the family's own is used.
    template <SaveValue T>
    struct TypedLoad {
        T operator()(SaveKeys key, const SaveParams& param = {}) const {
            return Load(key, FamilyDefault<T>(), param);
        }
        T operator()(SaveKeys key, const T& defaultValue, const SaveParams& param = {}) const {
            return Load(key, defaultValue, param);
        }
    };
    static constexpr TypedLoad<bool> LoadBool{};
    static constexpr TypedLoad<int32_t> LoadInt{};
    static constexpr TypedLoad<int64_t> LoadLong{};
    static constexpr TypedLoad<float> LoadFloat{};
    static constexpr TypedLoad<double> LoadDouble{};
    static constexpr TypedLoad<std::string> LoadString{};
    static constexpr TypedLoad<Engine::Vector2> LoadVector2{};
    static constexpr TypedLoad<Engine::Vector2Int> LoadVector2Int{};
    static constexpr TypedLoad<Engine::Vector3> LoadVector3{};
    static constexpr TypedLoad<Engine::Vector3Int> LoadVector3Int{};
    static constexpr TypedLoad<Engine::Quaternion> LoadQuaternion{};
    static constexpr TypedLoad<Engine::Color> LoadColor{};
    static constexpr TypedLoad<DateTime> LoadDateTime{};

    template <SaveRecord T>
    static T LoadStruct(SaveKeys key, const SaveParams& param = {}) {
        return Load<T>(key, param);
    }
    template <SaveRecord T>
    static T LoadStruct(SaveKeys key, const T& defaultValue, const SaveParams& param = {}) {
        return Load(key, defaultValue, param);
    }

    // The default of the loads that take none.
    template <SaveValue T>
    static T FamilyDefault() {
        if constexpr (std::is_same_v<T, bool>)
            return DEFAULT_BOOL;
        else if constexpr (std::is_same_v<T, int32_t>)
            return DEFAULT_INT;
        else if constexpr (std::is_same_v<T, int64_t>)
            return DEFAULT_LONG;
        else if constexpr (std::is_same_v<T, float>)
            return DEFAULT_FLOAT;
        else if constexpr (std::is_same_v<T, double>)
            return DEFAULT_DOUBLE;
        else if constexpr (std::is_same_v<T, Engine::Color>)
            return DefaultColor;
        else if constexpr (std::is_same_v<T, Engine::Quaternion>)
            return DefaultQuaternion;
        else if constexpr (std::is_same_v<T, DateTime>)
            return DefaultDateTime();
        else
            return T{};  // the empty text and the zero vectors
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
    static void OnFrame(float deltaTime);

    static inline DelayedWrite _delayedWrite;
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
    if (ZeroRecord::Read(*text, record, &error)) return record;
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
