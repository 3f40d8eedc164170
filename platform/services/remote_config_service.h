#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

// The desktop stand-in of the publisher's remote configuration: one JSON object of key -> value,
// read once at start. A live client would keep its last fetch in the same file, so the game reads
// remote values the same way on every platform.
namespace Engine::Services {

class RemoteConfigService {
public:
    struct LoadResult {
        bool ok = false;
        std::string error;  // why the file could not be used; empty when ok
    };

    // The cache file a live client keeps in the data directory.
    static constexpr const char* kCacheFileName = "remote_config.json";

    // The one store every remote read goes through.
    static RemoteConfigService& Instance();

    // Replaces the store with the object in the file. A missing or unreadable file, or one that
    // is not a JSON object, logs the reason, leaves the store empty and reports it.
    LoadResult Load(const std::string& path);
    // Start-up: the file named on the command line when there is one, otherwise the cache in the
    // data directory when it exists, otherwise an empty store.
    LoadResult LoadAtStart(const std::string& commandLinePath);
    // The same from text (tests, tools).
    LoadResult LoadFromText(std::string_view text);
    void Clear();
    // A value the program sets over what was loaded (a developer switch of the command line),
    // as the JSON text or string it would have in the file.
    void SetValue(std::string key, std::string text) { values_[std::move(key)] = std::move(text); }

    bool HasKey(std::string_view key) const;
    size_t Count() const { return values_.size(); }

    // Objects and arrays come as their compact JSON text, strings as themselves, numbers and
    // booleans as their JSON text. A key without a value gives the default.
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // The value's text converted; a text that does not convert gives the default and logs why,
    // once per key.
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    // true/false in any letter case, or 1/0.
    bool GetBool(std::string_view key, bool defaultValue) const;

private:
    RemoteConfigService() = default;

    LoadResult Fill(std::string_view text, const std::string& origin);
    const std::string* Find(std::string_view key) const;
    void ReportUnconvertible(std::string_view key, std::string_view text,
                             std::string_view type) const;
    // The key's text as a T (type names it in the log), or the default.
    template <class T>
    T GetNumber(std::string_view key, T defaultValue, std::string_view type) const;

    std::map<std::string, std::string, std::less<>> values_;
    // Keys whose conversion failure has been logged; cleared with the store.
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace Engine::Services
