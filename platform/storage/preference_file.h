#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The stored preferences as a file: one JSON object with a member per value type, each holding
// the keys of that type, so an int never reads back as a float or the other way round:
//     {"ints":{"KelvraGames_VibrationIsOn":1},"floats":{"Music":0.5},"strings":{}}
// Keys come in sorted order so the file only changes where a value did. Floats that JSON cannot
// hold are written as the strings "NaN", "Infinity" and "-Infinity".
namespace Engine::Storage {

using PreferenceValue = std::variant<int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

std::string EncodePreferences(const PreferenceMap& values);

// Everything readable in the text. Nothing when the text is not a preferences document at all;
// entries of the wrong kind are skipped. Either way each problem is added to *problems.
std::optional<PreferenceMap> DecodePreferences(std::string_view text,
                                               std::vector<std::string>& problems);

}  // namespace Engine::Storage
