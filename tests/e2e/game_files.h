#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// What a finished run leaves behind: the save file and the analytics log, read back.
namespace E2E {

using Json = nlohmann::ordered_json;

// The whole file, or "" when it cannot be read.
std::string ReadAll(const std::string& path);
// One JSON value per non-empty line (the analytics log).
std::vector<Json> ReadLines(const std::string& path);
// The whole file as one JSON document; a discarded value when it is not one.
Json ReadJson(const std::string& path);
// The stored text of a save key for its first level and variant, as the save file nests it.
std::optional<std::string> SavedValue(const std::string& saveFile, int key);

}  // namespace E2E
