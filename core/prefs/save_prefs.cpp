/*
 * Maps typed settings onto the int, float and string entries of one shared preference store,
 * adding the key prefix on the way. Setters only change the store; writing it to disk is a
 * separate step, taken by Save or by the frame listener when delayedWrite says it is time. Getters
 * for types kept as text decode the string and fall back to the caller's default when it does not
 * read. InitializeSystem has to run before the event-driven writes happen; getters and setters do
 * not depend on it.
 */
#include "core/prefs/save_prefs.h"

#include "core/events/core_events.h"
#include "core/extensions/number_text.h"
#include "core/helpers/serializable_date_time.h"
#include "core/prefs/prefs_json.h"
#include "core/save/delayed_write.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"
#include "platform/storage/preference_store.h"

namespace KelvraCore::Prefs {
namespace {

namespace NumberText = Utilities::NumberText;
using Engine::Storage::PreferenceStore;

PreferenceStore& Store() {
    return PreferenceStore::Shared();
}

// Logs the prefixed key and the raw text, so the entry can be found in the store as it is. The
// stored text is left unchanged, so each later read warns again until a setter replaces it.
void WarnUnreadable(const std::string& storedKey, const std::string& text, const char* type) {
    Engine::Log::Warning("The stored preference " + storedKey + " (\"" + text +
                         "\") does not read as " + type + "; the default is used.");
}

// The stored text of a value the store has no type for, read back with parse; the default when
// nothing is stored or the text does not read.
template <class T, class Parse>
T GetEncoded(std::string_view key, T defaultValue, const char* type, Parse parse) {
    // Kept in a variable because both the lookup and the warning need the prefixed key.
    const std::string storedKey = SavePrefs::GetUniqueSaveTag(key);
    const std::string text = Store().GetString(storedKey, "");
    // An empty text counts as nothing stored, so the default comes back without a warning.
    if (text.empty()) return defaultValue;
    if (std::optional<T> value = parse(text)) return *value;
    WarnUnreadable(storedKey, text, type);
    return defaultValue;
}

// T is deduced from the default value and selects the FromText instantiation, so it must be one of
// the six types instantiated in prefs_json.cpp. The type text serves only the warning.
template <class T>
T GetJson(std::string_view key, T defaultValue, const char* type) {
    return GetEncoded(key, defaultValue, type,
                      [](const std::string& text) { return PrefsJson::FromText<T>(text); });
}

// Two checks are needed: the text must deserialize into the record, and the record must then hold
// a valid date. Failing either gives nullopt, which GetEncoded turns into a warning and the
// default.
std::optional<SavePrefs::DateTime> ParseDateTime(const std::string& text) {
    Helpers::SerializableDateTime date;
    if (!Engine::Json::Deserialize(text, date) || !date.IsValid()) return std::nullopt;
    return date.GetDateTime();
}

// The one pending-write clock of the process-wide store.
Save::DelayedWrite delayedWrite;

// The listener's float argument is ignored, because WriteWhenDue measures waiting on the real-time
// clock. Without a current runtime there is no clock to read, so the frame is skipped.
void WriteOnFrame(float) {
    if (Engine::Runtime::HasCurrent())
        SavePrefs::WriteWhenDue(Engine::Runtime::Current().time().realtimeSinceStartup);
}

}  // namespace

// Resetting first removes listeners left by an earlier call, so calling this twice does not
// register them twice.
void SavePrefs::InitializeSystem() {
    ResetState();
    Events::CoreEvents::OnUnfocusPauseQuit.AddListener(&SavePrefs::Save);
    Events::CoreEvents::MonoUpdate.AddListener(&WriteOnFrame);
}

// Also runs as the first step of InitializeSystem, when there may be no listeners to remove. It
// neither writes nor clears the store; it only forgets how long changes have been waiting.
void SavePrefs::ResetState() {
    Events::CoreEvents::OnUnfocusPauseQuit.RemoveListener(&SavePrefs::Save);
    Events::CoreEvents::MonoUpdate.RemoveListener(&WriteOnFrame);
    delayedWrite.Reset();
}

// Due is asked on every call, also while the store has no changes, so it sees each dirty state
// together with its time. Save runs first and its result goes to Attempted with the same now, so a
// failed attempt is recorded as well as a successful one.
void SavePrefs::WriteWhenDue(double now) {
    if (delayedWrite.Due(Store().IsDirty(), now)) delayedWrite.Attempted(Store().Save(), now);
}

// Goes straight to the store without asking delayedWrite, so changes are written however short a
// time they have waited.
void SavePrefs::Save() {
    Store().Save();
}

// The prefix is added on every call, even to a tag that already has it. Setters that forward to
// SetInt or SetString therefore pass the plain key on, and it is prefixed once.
std::string SavePrefs::GetUniqueSaveTag(std::string_view saveTag) {
    return UNIQUE_TAG + std::string(saveTag);
}

int32_t SavePrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(GetUniqueSaveTag(key), defaultValue);
}

float SavePrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(GetUniqueSaveTag(key), defaultValue);
}

std::string SavePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(GetUniqueSaveTag(key), defaultValue);
}

// The default travels through the store as 1 or 0: with nothing stored, true becomes 1 and
// compares equal to 1. A stored 2 reads as false, even when the default is true.
bool SavePrefs::GetBool(std::string_view key, bool defaultValue) {
    return Store().GetInt(GetUniqueSaveTag(key), defaultValue ? 1 : 0) == 1;
}

// The default is handed to the store as text, so a missing key takes the same parse as a stored
// number and comes back unchanged. The warning is therefore about a stored text that does not
// parse.
int64_t SavePrefs::GetLong(std::string_view key, int64_t defaultValue) {
    const std::string storedKey = GetUniqueSaveTag(key);
    const std::string text = Store().GetString(storedKey, std::to_string(defaultValue));
    if (auto value = NumberText::Parse<int64_t>(text)) return *value;
    WarnUnreadable(storedKey, text, "a long");
    return defaultValue;
}

// Works like GetLong, with the default written by the same NumberText::Shortest that SetDouble
// uses.
double SavePrefs::GetDouble(std::string_view key, double defaultValue) {
    const std::string storedKey = GetUniqueSaveTag(key);
    const std::string text = Store().GetString(storedKey, NumberText::Shortest(defaultValue));
    if (auto value = NumberText::Parse<double>(text)) return *value;
    WarnUnreadable(storedKey, text, "a double");
    return defaultValue;
}

Engine::Vector2 SavePrefs::GetVector2(std::string_view key, Engine::Vector2 defaultValue) {
    return GetJson(key, defaultValue, "a Vector2");
}

Engine::Vector2Int SavePrefs::GetVector2Int(std::string_view key, Engine::Vector2Int defaultValue) {
    return GetJson(key, defaultValue, "a Vector2Int");
}

Engine::Vector3 SavePrefs::GetVector3(std::string_view key, Engine::Vector3 defaultValue) {
    return GetJson(key, defaultValue, "a Vector3");
}

Engine::Vector3Int SavePrefs::GetVector3Int(std::string_view key, Engine::Vector3Int defaultValue) {
    return GetJson(key, defaultValue, "a Vector3Int");
}

Engine::Quaternion SavePrefs::GetQuaternion(std::string_view key, Engine::Quaternion defaultValue) {
    return GetJson(key, defaultValue, "a Quaternion");
}

Engine::Color SavePrefs::GetColor(std::string_view key, Engine::Color defaultValue) {
    return GetJson(key, defaultValue, "a Color");
}

// Shares the fallback rules of GetEncoded with the JSON types, but uses ParseDateTime because a
// date needs a validity check beyond its JSON shape.
SavePrefs::DateTime SavePrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
    return GetEncoded(key, defaultValue, "a DateTime", &ParseDateTime);
}

void SavePrefs::SetInt(std::string_view key, int32_t newValue) {
    Store().SetInt(GetUniqueSaveTag(key), newValue);
}

void SavePrefs::SetFloat(std::string_view key, float newValue) {
    Store().SetFloat(GetUniqueSaveTag(key), newValue);
}

void SavePrefs::SetString(std::string_view key, std::string_view newValue) {
    Store().SetString(GetUniqueSaveTag(key), newValue);
}

// Stores exactly the 1 or 0 that GetBool compares against.
void SavePrefs::SetBool(std::string_view key, bool newValue) {
    SetInt(key, newValue ? 1 : 0);
}

// Kept as decimal text because SetInt takes 32 bits: 5000000000 would not fit there but is stored
// as "5000000000".
void SavePrefs::SetLong(std::string_view key, int64_t newValue) {
    SetString(key, std::to_string(newValue));
}

void SavePrefs::SetDouble(std::string_view key, double newValue) {
    SetString(key, NumberText::Shortest(newValue));
}

// Writes the text that GetVector2 reads through FromText; the other math types below follow the
// same pairing.
void SavePrefs::SetVector2(std::string_view key, Engine::Vector2 newValue) {
    SetString(key, PrefsJson::ToText(newValue));
}

void SavePrefs::SetVector2Int(std::string_view key, Engine::Vector2Int newValue) {
    SetString(key, PrefsJson::ToText(newValue));
}

void SavePrefs::SetVector3(std::string_view key, Engine::Vector3 newValue) {
    SetString(key, PrefsJson::ToText(newValue));
}

void SavePrefs::SetVector3Int(std::string_view key, Engine::Vector3Int newValue) {
    SetString(key, PrefsJson::ToText(newValue));
}

void SavePrefs::SetQuaternion(std::string_view key, Engine::Quaternion newValue) {
    SetString(key, PrefsJson::ToText(newValue));
}

void SavePrefs::SetColor(std::string_view key, Engine::Color newValue) {
    SetString(key, PrefsJson::ToText(newValue));
}

// Wraps the date in the same record type that ParseDateTime deserializes, so the two must change
// together.
void SavePrefs::SetDateTime(std::string_view key, DateTime newValue) {
    SetString(key, Engine::Json::Serialize(Helpers::SerializableDateTime(newValue)));
}

void SavePrefs::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace KelvraCore::Prefs
