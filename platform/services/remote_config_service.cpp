/*
 * Keeps one flat map from key to text, filled from a JSON object, and converts a value at the
 * moment a typed getter asks for it. A load that obtains its text ends in Fill, which empties the
 * map, parses the text and stores the entries. The getters look a key up through Find and fall
 * back to the caller's default when it is missing or its text does not convert. Conversion
 * failures are remembered in a second set, emptied together with the map, so a value read every
 * frame does not flood the log.
 */
#include "platform/services/remote_config_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/json/json.h"
#include "platform/storage/data_directory.h"

namespace Engine::Services {
namespace {

std::string_view Trim(std::string_view text) {
    // std::isspace takes an unsigned char value; a plain char from non-ASCII text may be negative,
    // which is undefined behaviour there.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The whole text as a number, or false.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first: "
    // +12 " is read as 12.
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must end at the last character. As an integer "3.5" stops at the point and "12px"
    // at the p, so both are refused; 3000000000 does not fit 32 bits and comes back as an
    // out-of-range error.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // std::from_chars reads "inf" and "nan" as valid floats; they are refused here so that no
        // getter hands them to the game.
        if (!std::isfinite(value)) return false;
    }
    // Written only on success: a refused text leaves the caller's variable as it was.
    out = value;
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

RemoteConfigService::LoadResult Failure(std::string error) {
    Log::Error("Remote configuration: " + error);
    return {false, std::move(error)};
}

}  // namespace

RemoteConfigService& RemoteConfigService::Instance() {
    static RemoteConfigService instance;
    return instance;
}

RemoteConfigService::LoadResult RemoteConfigService::Load(const std::string& path) {
    // Fill clears too, but a file that cannot be opened returns before reaching it, and the old
    // values must not survive that.
    Clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Failure("cannot read " + path);
    return Fill(text.str(), path);
}

RemoteConfigService::LoadResult RemoteConfigService::LoadAtStart(
    const std::string& commandLinePath) {
    // A named file is final: if it fails to load, the cache is not tried in its place.
    if (!commandLinePath.empty()) return Load(commandLinePath);
    Clear();
    if (Storage::DataDirectory().empty()) return {true, {}};
    std::string cache = Storage::DataPath(kCacheFileName);
    // With an error code std::filesystem::exists does not throw; a path that cannot be examined
    // yields false and counts as no cache, which is a successful, empty start.
    std::error_code ec;
    if (!std::filesystem::exists(cache, ec)) return {true, {}};
    return Load(cache);
}

RemoteConfigService::LoadResult RemoteConfigService::LoadFromText(std::string_view text) {
    return Fill(text, "the remote configuration text");
}

RemoteConfigService::LoadResult RemoteConfigService::Fill(std::string_view text,
                                                          const std::string& origin) {
    Clear();
    std::string parseError;
    auto json = Json::Parse(text, &parseError);
    if (!json) return Failure(origin + " is not JSON (" + parseError + ")");
    if (!json->is_object()) return Failure(origin + " is not a JSON object of key -> value");
    for (const auto& [key, value] : json->items()) {
        if (value.is_null()) continue;  // a null is no value: the game's default applies
        // Strings lose their JSON quotes and everything else is stored as JSON text, so 7 and "7"
        // both become the text 7 and GetInt reads them alike.
        values_[key] = value.is_string() ? value.get<std::string>() : Json::Dump(value);
    }
    return {true, {}};
}

void RemoteConfigService::Clear() {
    values_.clear();
    reported_.clear();
}

// The pointer refers to the text inside the map, so it must not be kept across a Clear or another
// load.
const std::string* RemoteConfigService::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool RemoteConfigService::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string RemoteConfigService::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(defaultValue);
}

void RemoteConfigService::ReportUnconvertible(std::string_view key, std::string_view text,
                                              std::string_view type) const {
    // emplace reports false for a key already in the set, which ends the call before a second log
    // line.
    if (!reported_.emplace(key).second) return;
    Log::Error("Remote configuration: the value of \"" + std::string(key) + "\" (" +
               std::string(text) + ") is not " + std::string(type) +
               "; the built-in default is used.");
}

template <class T>
T RemoteConfigService::GetNumber(std::string_view key, T defaultValue,
                                 std::string_view type) const {
    const std::string* text = Find(key);
    if (!text) return defaultValue;
    T value{};
    if (ParseNumber(*text, value)) return value;
    ReportUnconvertible(key, *text, type);
    return defaultValue;
}

int32_t RemoteConfigService::GetInt(std::string_view key, int32_t defaultValue) const {
    return GetNumber(key, defaultValue, "a 32-bit integer");
}

float RemoteConfigService::GetFloat(std::string_view key, float defaultValue) const {
    return GetNumber(key, defaultValue, "a finite float");
}

bool RemoteConfigService::GetBool(std::string_view key, bool defaultValue) const {
    const std::string* text = Find(key);
    if (!text) return defaultValue;
    std::string_view trimmed = Trim(*text);
    // The JSON values true and 1 arrive here as the texts true and 1, so they pass the same test
    // as strings such as " TRUE ". Other numbers, 2 for instance, are not booleans and give the
    // default.
    if (EqualsIgnoringCase(trimmed, "true") || trimmed == "1") return true;
    if (EqualsIgnoringCase(trimmed, "false") || trimmed == "0") return false;
    ReportUnconvertible(key, *text, "a boolean");
    return defaultValue;
}

}  // namespace Engine::Services
