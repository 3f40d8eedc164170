#pragma once

#include <string>
#include <tuple>

#include "core/value_tables/table_settings.h"
#include "platform/json/fields.h"

namespace KelvraCore::ValueTables {

// A table as authored: a data asset under "_Kelvra/ValueTables". The game builds the table from
// remoteValue, the JSON text the authoring side writes from the settings below; remoteKey names
// the remote value that may replace it.
struct ValueTable {
    ValueTableKeys key{};
    ValueTableType tableType = ValueTableType::EaseGraph;
    bool useWholeNumbers = false;
    EaseGraphSettings easeGraph_Settings = EaseGraphSettings::NewAsset();
    CustomGraphSettings customGraph_Settings = CustomGraphSettings::NewAsset();
    MathematicalSettings mathematical_Settings = MathematicalSettings::NewAsset();
    ManualTableSettings manualTable_Settings = ManualTableSettings::NewAsset();
    // The table's length as the authors see it: the active kind's level count.
    int levelCount = 0;
    ValueTableRemoteData remoteData;
    std::string remoteKey;
    std::string remoteValue;
    // Authoring only: a JSON text to paste into the settings.
    std::string loadRemoteValueJson;

    // The value of this asset's key at a level index, from the loaded tables.
    double GetValue(int index) const;

    // The JSON record of the settings as they stand.
    ValueTableRemoteData GetRemoteData() const;

    // What the authoring side does on every edit: graph and formula counts below 3 become 2, a
    // formula's count stops at 1,000,000, a manual list is padded with zeros to two entries,
    // levelCount follows the active kind, and remoteData and remoteValue are written anew.
    void ApplyAuthoringRules();

    static constexpr int MIN_LEVEL_COUNT = 2;
    static constexpr int MAX_FORMULA_LEVEL_COUNT = 1'000'000;

    // The curve is stored as its keys.
    void OnBeforeSerialize() const { customGraphData_ = customGraph_Settings.GetRemoteData(); }
    void OnAfterDeserialize() {
        customGraph_Settings = CustomGraphSettings::FromRemoteData(customGraphData_);
    }
    static constexpr auto JsonFields() {
        using V = ValueTable;
        using Engine::Json::Field;
        return std::tuple{Field{"key", &V::key},
                          Field{"tableType", &V::tableType},
                          Field{"useWholeNumbers", &V::useWholeNumbers},
                          Field{"easeGraph_Settings", &V::easeGraph_Settings},
                          Field{"customGraph_Settings", &V::customGraphData_},
                          Field{"mathematical_Settings", &V::mathematical_Settings},
                          Field{"manualTable_Settings", &V::manualTable_Settings},
                          Field{"levelCount", &V::levelCount},
                          Field{"remoteData", &V::remoteData},
                          Field{"remoteKey", &V::remoteKey},
                          Field{"remoteValue", &V::remoteValue},
                          Field{"loadRemoteValueJson", &V::loadRemoteValueJson}};
    }

private:
    mutable CustomGraphSettingsRemoteData customGraphData_ =
        CustomGraphSettings::NewAsset().GetRemoteData();
};

}  // namespace KelvraCore::ValueTables
