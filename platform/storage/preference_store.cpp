/*
 * Keeps the preferences in a map that is filled from the file at the first access and written back
 * only by Save(). Each public read or change loads first, so a change is made on top of the stored
 * values. The typed getters and setters go through one template and one Set, which compares before
 * marking the store dirty. Load failures are logged and leave the map empty without marking it
 * dirty, so the file stays untouched until a change is saved.
 */
#include "platform/storage/preference_store.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/files.h"

namespace Engine::Storage {
namespace {

// Two problems "a" and "b" give "a; b"; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

std::string PreferenceStore::Path() const {
    if (!path_.empty()) return path_;
    // Before the data directory is chosen there is no file, rather than one in the working folder.
    return DataDirectory().empty() ? std::string() : DataPath(kDefaultFileName);
}

void PreferenceStore::EnsureLoaded() {
    if (loaded_) return;
    // Set before anything can fail, so a bad file is read and logged once and not at every access.
    loaded_ = true;
    const std::string path = Path();
    // No file yet is an ordinary start, so nothing is logged.
    if (path.empty() || !Exists(path)) return;
    std::string error;
    auto text = ReadFile(path, &error);
    if (!text) {
        Log::Error("The stored preferences could not be read (" + error +
                   "); they start empty and the file is replaced at the next write.");
        return;
    }
    std::vector<std::string> problems;
    auto values = DecodePreferences(*text, problems);
    if (!values) {
        Log::Error("The stored preferences in " + path + " are damaged (" + Joined(problems) +
                   "); they start empty and the file is replaced at the next write.");
        return;
    }
    if (!problems.empty())
        Log::Error("Some stored preferences in " + path + " were skipped: " + Joined(problems));
    values_ = std::move(*values);
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) {
    EnsureLoaded();
    // The map's transparent comparison looks up the string_view directly, without building a
    // string.
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Variants are equal only when type and value both match: int 1 set again changes nothing,
        // while float 1 over int 1 replaces it and marks the store dirty.
        if (it->second == value) return;  // nothing to write
        it->second = std::move(value);
    }
    dirty_ = true;
}

bool PreferenceStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    // Removing an absent key leaves the store clean, so it causes no write.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    EnsureLoaded();
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) {
    return Get(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    // The default becomes a std::string so that Get looks for the variant's string type.
    return Get(key, std::string(defaultValue));
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::Save() {
    if (!dirty_) return true;
    const std::string path = Path();
    // This text is reported only when the path is empty, since the write is then not attempted.
    std::string error = "no data directory has been chosen";
    if (path.empty() || !WriteFileAtomic(path, EncodePreferences(values_), &error)) {
        Log::Error("The stored preferences could not be written (" + error +
                   "); they are kept and written at the next save.");
        return false;
    }
    // Cleared only after a successful write, so after a failure the next Save tries again.
    dirty_ = false;
    return true;
}

PreferenceStore& PreferenceStore::Shared() {
    static PreferenceStore store;  // the one process-wide store
    return store;
}

void PreferenceStore::ResetShared(std::string path) {
    // Assigns into the existing object, so references from Shared() stay valid. The fresh store's
    // cleared flags make the next access load from the new path.
    Shared() = PreferenceStore(std::move(path));
}

}  // namespace Engine::Storage
