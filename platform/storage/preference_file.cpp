/*
 * Converts between the in-memory preference map and its JSON text. Encoding sorts each value into
 * a section by its variant type, and decoding uses the section name to decide which type an entry
 * must have. Decoding is lenient by entry and strict by document: a bad entry adds a problem and
 * is skipped, while text that is not a JSON object gives no map.
 */
#include "platform/storage/preference_file.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/json/json.h"

namespace Engine::Storage {
namespace {

using Engine::Json::OrderedJson;

constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

OrderedJson FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Engine::Json::FloatForText(value);
}

std::optional<float> FloatFromJson(const OrderedJson& json) {
    if (json.is_number()) {
        double raw = json.get<double>();
        // Tested before the cast, since converting a double outside float's range is undefined.
        // For example, 1e39 is refused, not turned into infinity.
        if (std::fabs(raw) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(raw);
    }
    // Only these three exact spellings, the ones FloatToJson writes, are accepted as text.
    if (json == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (json == "Infinity") return std::numeric_limits<float>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// The section is compared by its characters, not by pointer. Any name other than the first two is
// treated as strings.
std::optional<PreferenceValue> Decode(std::string_view section, const OrderedJson& json) {
    if (section == kInts) {
        int32_t value = 0;
        // A number written with a fraction, such as 1.5, is refused here and not rounded.
        if (json.is_number_integer() && Engine::Json::FromJson(json, value)) return value;
        return std::nullopt;
    }
    if (section == kFloats) {
        if (auto value = FloatFromJson(json)) return *value;
        return std::nullopt;
    }
    if (json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

}  // namespace

std::string EncodePreferences(const PreferenceMap& values) {
    // All three sections are created up front, so they appear in this order even when empty.
    OrderedJson document = {{kInts, OrderedJson::object()},
                            {kFloats, OrderedJson::object()},
                            {kStrings, OrderedJson::object()}};
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value))
            document[kInts][key] = *i;
        else if (const auto* f = std::get_if<float>(&value))
            document[kFloats][key] = FloatToJson(*f);
        else
            document[kStrings][key] = std::get<std::string>(value);
    }
    return Engine::Json::Dump(document);
}

std::optional<PreferenceMap> DecodePreferences(std::string_view text,
                                               std::vector<std::string>& problems) {
    std::string error;
    auto document = Engine::Json::Parse(text, &error);
    if (!document) {
        problems.push_back("the text is not JSON (" + error + ")");
        return std::nullopt;
    }
    if (!document->is_object()) {
        problems.push_back("the document is not a JSON object");
        return std::nullopt;
    }
    PreferenceMap values;
    // The order matters for duplicates: a key in both "ints" and "strings" keeps its int, because
    // emplace leaves an existing entry alone and the later one is reported.
    for (const char* section : {kInts, kFloats, kStrings}) {
        auto it = document->find(section);
        // A missing section is not a problem; it just adds no values.
        if (it == document->end()) continue;
        if (!it->is_object()) {
            problems.push_back(std::string("\"") + section + "\" is not an object");
            continue;
        }
        for (const auto& [key, json] : it->items()) {
            auto value = Decode(section, json);
            if (!value) {
                problems.push_back("\"" + key + "\" in \"" + section + "\" holds " + json.dump());
            } else if (!values.emplace(key, std::move(*value)).second) {
                problems.push_back("\"" + key + "\" appears in more than one section");
            }
        }
    }
    return values;
}

}  // namespace Engine::Storage
