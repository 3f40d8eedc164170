#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/preference_file.h"

namespace Engine::Storage {

// The device's stored preferences: ints, floats and strings by key, kept in a small file of their
// own (see preference_file.h). The file is read at the first use. Changes stay in memory and mark
// the store dirty; Save() writes them in one atomic replace, so many changes between two pauses
// cost one write. A damaged file is logged and read as empty; the next write replaces it.
//
// A key holds one type at a time: setting another type replaces the value, and reading it as a
// type it does not hold gives the default. Main thread only.
class PreferenceStore {
public:
    static constexpr const char* kDefaultFileName = "prefs.json";

    // An empty path means kDefaultFileName in the data directory, looked up at the first use (the
    // data directory is chosen at start, possibly after the store was first named).
    explicit PreferenceStore(std::string path = {});

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    // Every stored preference, whatever its key.
    void DeleteAll();

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Writes the file when something changed since the last write. False when that write failed:
    // the failure is logged and the changes stay pending for the next Save.
    bool Save();
    bool IsDirty() const { return dirty_; }
    // Empty while the store names no file and no data directory has been chosen yet; such a
    // store starts empty and cannot be saved.
    std::string Path() const;

    // The process-wide store the game uses.
    static PreferenceStore& Shared();
    // Drops the process-wide store's state (unsaved changes included) and points it at the path;
    // it is read again at its next use. For tests and tools.
    static void ResetShared(std::string path = {});

private:
    void EnsureLoaded();
    template <class T>
    T Get(std::string_view key, T defaultValue);
    void Set(std::string_view key, PreferenceValue value);

    std::string path_;
    PreferenceMap values_;
    bool loaded_ = false;
    bool dirty_ = false;
};

}  // namespace Engine::Storage
