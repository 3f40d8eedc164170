/*
 * Defines the plain records that carry a table from the authoring side through JSON to the lookup
 * code. ValueTableRemoteData holds one record of each kind plus the type that picks the active
 * one. Three kinds use the same struct for settings and JSON, while the custom graph has two,
 * because its live curve has to be converted to keys and back. Each JSON record lists its members
 * in JsonFields(), which pairs the stored name with the member it fills.
 */
#pragma once

#include <tuple>
#include <vector>

#include "core/extensions/animation_curve.h"
#include "core/extensions/animation_curve_extensions.h"
#include "core/value_tables/value_table_types.h"
#include "platform/json/fields.h"

// The settings of the four kinds of table and their JSON forms. The records start at zero, as a
// JSON text that leaves a member out reads it; NewAsset() gives what an author starts from.
namespace KelvraCore::ValueTables {

using Engine::Json::Field;

struct EaseGraphSettings {
    EaseType ease = EaseType::Linear;
    // The number of levels, not of steps: 30 levels run from index 0 to 29, and the last one
    // reaches endValue.
    int levelCount = 0;
    // May lie above endValue, in which case the graph falls as the level rises.
    double startValue = 0.0;
    double endValue = 0.0;

    // Filled by position, so reordering the fields above would silently change what a new asset
    // starts with.
    static EaseGraphSettings NewAsset() { return {EaseType::InSine, 30, 50.0, 1000.0}; }
    // The JSON form carries the same fields.
    EaseGraphSettings GetRemoteData() const { return *this; }

    // Compares member by member and exactly, with no tolerance for the doubles.
    bool operator==(const EaseGraphSettings&) const = default;
    static constexpr auto JsonFields() {
        // The quoted names are the ones in stored JSON. Renaming a member is harmless, but
        // changing its quoted name cuts it off from texts already written.
        return std::tuple{Field{"ease", &EaseGraphSettings::ease},
                          Field{"levelCount", &EaseGraphSettings::levelCount},
                          Field{"startValue", &EaseGraphSettings::startValue},
                          Field{"endValue", &EaseGraphSettings::endValue}};
    }
};
using EaseGraphSettingsRemoteData = EaseGraphSettings;

// A curve travels as its keys.
struct CustomGraphSettingsRemoteData {
    Extensions::AnimationCurveExtensions::AnimationCurveData curve;
    int levelCount = 0;
    double startValue = 0.0;
    double endValue = 0.0;

    bool operator==(const CustomGraphSettingsRemoteData&) const = default;
    // Lists the keys, not a live curve; CustomGraphSettings has no such list and reaches JSON
    // through this record.
    static constexpr auto JsonFields() {
        return std::tuple{Field{"curve", &CustomGraphSettingsRemoteData::curve},
                          Field{"levelCount", &CustomGraphSettingsRemoteData::levelCount},
                          Field{"startValue", &CustomGraphSettingsRemoteData::startValue},
                          Field{"endValue", &CustomGraphSettingsRemoteData::endValue}};
    }
};

struct CustomGraphSettings {
    // Evaluated with a position from 0 to 1; what it returns places the value between startValue
    // and endValue.
    Extensions::AnimationCurve curve;
    int levelCount = 0;
    double startValue = 0.0;
    double endValue = 0.0;

    // The straight curve from (0, 0) to (1, 1).
    static CustomGraphSettings NewAsset();
    static CustomGraphSettings FromRemoteData(const CustomGraphSettingsRemoteData& data);
    CustomGraphSettingsRemoteData GetRemoteData() const;

    bool operator==(const CustomGraphSettings&) const = default;
};

// Each amount below counts only while its flag is set, so a term can be switched off without
// losing its number. With all flags off, each level gives baseValue.
struct MathematicalSettings {
    // Mathematical::GetValue does not read this; ApplyAuthoringRules uses it as the table's
    // length.
    int levelCount = 0;
    double baseValue = 0.0;
    bool hasPlus = false;
    // Added once per level: 25 gives 50 at index 2.
    double plusAmount = 0.0;
    bool hasIncrementalPlus = false;
    // Multiplied by 1 + 2 + … + index, so each step is larger than the one before: 30 adds 30 at
    // index 1 and 90 at index 2.
    double incrementalPlusAmount = 0.0;
    bool hasMultiply = false;
    // Raised to the power of the index and applied to baseValue alone.
    double multiplyAmount = 0.0;
    bool hasCumulativeMultiply = false;
    // Raised to the power of the index and applied to the whole sum, so index 0 is unchanged.
    double cumulativeMultiplyAmount = 0.0;

    static MathematicalSettings NewAsset() {
        // Ten values in the order of the fields above: plus and incremental plus are on, both
        // multipliers are off.
        return {50, 20.0, true, 25.0, true, 30.0, false, 0.0, false, 0.0};
    }
    MathematicalSettings GetRemoteData() const { return *this; }

    bool operator==(const MathematicalSettings&) const = default;
    static constexpr auto JsonFields() {
        using M = MathematicalSettings;
        return std::tuple{Field{"levelCount", &M::levelCount},
                          Field{"baseValue", &M::baseValue},
                          Field{"hasPlus", &M::hasPlus},
                          Field{"plusAmount", &M::plusAmount},
                          Field{"hasIncrementalPlus", &M::hasIncrementalPlus},
                          Field{"incrementalPlusAmount", &M::incrementalPlusAmount},
                          Field{"hasMultiply", &M::hasMultiply},
                          Field{"multiplyAmount", &M::multiplyAmount},
                          Field{"hasCumulativeMultiply", &M::hasCumulativeMultiply},
                          Field{"cumulativeMultiplyAmount", &M::cumulativeMultiplyAmount}};
    }
};
using MathematicalSettingsRemoteData = MathematicalSettings;

struct ManualTableSettings {
    // One entry per level, index 0 first; the size of the list is the table's length.
    std::vector<double> values;

    static ManualTableSettings NewAsset() { return {{1.0, 2.0, 3.0, 4.0, 5.0}}; }
    ManualTableSettings GetRemoteData() const { return *this; }

    bool operator==(const ManualTableSettings&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"values", &ManualTableSettings::values}};
    }
};
using ManualTableSettingsRemoteData = ManualTableSettings;

// The text every table is built from, and the form a remote value takes.
struct ValueTableRemoteData {
    // The default is the type numbered 0, so a text without this member describes an ease graph.
    ValueTableType tableType = ValueTableType::EaseGraph;
    bool useWholeNumbers = false;
    // All four kinds travel together, so changing tableType keeps the settings of the others.
    EaseGraphSettingsRemoteData easeGraph_Settings;
    CustomGraphSettingsRemoteData customGraph_Settings;
    MathematicalSettingsRemoteData mathematical_Settings;
    ManualTableSettingsRemoteData manualTable_Settings;

    bool operator==(const ValueTableRemoteData&) const = default;
    static constexpr auto JsonFields() {
        using R = ValueTableRemoteData;
        return std::tuple{Field{"tableType", &R::tableType},
                          Field{"useWholeNumbers", &R::useWholeNumbers},
                          Field{"easeGraph_Settings", &R::easeGraph_Settings},
                          Field{"customGraph_Settings", &R::customGraph_Settings},
                          Field{"mathematical_Settings", &R::mathematical_Settings},
                          Field{"manualTable_Settings", &R::manualTable_Settings}};
    }
};

}  // namespace KelvraCore::ValueTables
