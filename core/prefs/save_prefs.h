#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/helpers/serializable_date_time.h"
#include "platform/engine/math.h"

namespace KelvraCore::Prefs {

// Device settings (volumes, vibration, toggles) in the stored preferences rather than the save
// file. Every key gets the prefix UNIQUE_TAG; the types the store lacks are kept as text: long and
// double as round-trip decimals, vectors, quaternion and colour as their JSON, dates as the JSON of
// a SerializableDateTime. A stored text that does not read as the asked type gives the default
// (with a warning). Changes are written to disk at pause and quit, and a few seconds after they are
// made (see InitializeSystem).
class SavePrefs {
public:
    using DateTime = Helpers::DateTime;

    static constexpr const char* UNIQUE_TAG = "KelvraGames_";

    // The start-up operation: the stored preferences are written whenever the application loses
    // focus, pauses or quits, and DelayedWrite::DELAY seconds after a change (at most once a
    // second), so a kill loses only the last few seconds of settings.
    static void InitializeSystem();
    // Stops listening (tests).
    static void ResetState();
    // Writes the pending changes now.
    static void Save();
    // Writes the pending changes when they have waited long enough; called every frame with the
    // frame clock's real time.
    static void WriteWhenDue(double now);

    static std::string GetUniqueSaveTag(std::string_view saveTag);

    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    // True only when the stored int is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue);
    static int64_t GetLong(std::string_view key, int64_t defaultValue);
    static double GetDouble(std::string_view key, double defaultValue);
    static Engine::Vector2 GetVector2(std::string_view key, Engine::Vector2 defaultValue);
    static Engine::Vector2Int GetVector2Int(std::string_view key, Engine::Vector2Int defaultValue);
    static Engine::Vector3 GetVector3(std::string_view key, Engine::Vector3 defaultValue);
    static Engine::Vector3Int GetVector3Int(std::string_view key, Engine::Vector3Int defaultValue);
    static Engine::Quaternion GetQuaternion(std::string_view key, Engine::Quaternion defaultValue);
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue);
    static Engine::Color GetColor(std::string_view key, Engine::Color defaultValue);

    static void SetInt(std::string_view key, int32_t newValue);
    static void SetFloat(std::string_view key, float newValue);
    static void SetString(std::string_view key, std::string_view newValue);
    static void SetBool(std::string_view key, bool newValue);
    static void SetLong(std::string_view key, int64_t newValue);
    static void SetDouble(std::string_view key, double newValue);
    static void SetVector2(std::string_view key, Engine::Vector2 newValue);
    static void SetVector2Int(std::string_view key, Engine::Vector2Int newValue);
    static void SetVector3(std::string_view key, Engine::Vector3 newValue);
    static void SetVector3Int(std::string_view key, Engine::Vector3Int newValue);
    static void SetQuaternion(std::string_view key, Engine::Quaternion newValue);
    static void SetDateTime(std::string_view key, DateTime newValue);
    static void SetColor(std::string_view key, Engine::Color newValue);

    // The method form, value first: Set(true, "VibrationIsOn").
    static void Set(int32_t value, std::string_view key) { SetInt(key, value); }
    static void Set(float value, std::string_view key) { SetFloat(key, value); }
    static void Set(std::string_view value, std::string_view key) { SetString(key, value); }
    static void Set(const std::string& value, std::string_view key) { SetString(key, value); }
    static void Set(const char* value, std::string_view key) { SetString(key, value); }
    static void Set(bool value, std::string_view key) { SetBool(key, value); }
    static void Set(int64_t value, std::string_view key) { SetLong(key, value); }
    static void Set(double value, std::string_view key) { SetDouble(key, value); }
    static void Set(Engine::Vector2 value, std::string_view key) { SetVector2(key, value); }
    static void Set(Engine::Vector2Int value, std::string_view key) { SetVector2Int(key, value); }
    static void Set(Engine::Vector3 value, std::string_view key) { SetVector3(key, value); }
    static void Set(Engine::Vector3Int value, std::string_view key) { SetVector3Int(key, value); }
    static void Set(Engine::Quaternion value, std::string_view key) { SetQuaternion(key, value); }
    static void Set(DateTime value, std::string_view key) { SetDateTime(key, value); }
    static void Set(Engine::Color value, std::string_view key) { SetColor(key, value); }

    // Clears the whole preference store, keys without the prefix included.
    static void DeleteAll();
};

}  // namespace KelvraCore::Prefs
