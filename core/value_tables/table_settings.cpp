/*
 * Converts custom graph settings between the live curve that lookups evaluate and the keys that
 * JSON stores, and supplies the graph a new asset starts with.
 */
#include "core/value_tables/table_settings.h"

namespace KelvraCore::ValueTables {

CustomGraphSettings CustomGraphSettings::NewAsset() {
    CustomGraphSettings settings;
    settings.curve = Extensions::AnimationCurve({{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}});
    settings.levelCount = 30;
    settings.startValue = 50.0;
    settings.endValue = 1000.0;
    return settings;
}

CustomGraphSettings CustomGraphSettings::FromRemoteData(const CustomGraphSettingsRemoteData& data) {
    // Filled by position, so the order here must follow the field order of CustomGraphSettings.
    return {data.curve.ToAnimationCurve(), data.levelCount, data.startValue, data.endValue};
}

CustomGraphSettingsRemoteData CustomGraphSettings::GetRemoteData() const {
    return {Extensions::AnimationCurveExtensions::GetAnimationCurveData(curve), levelCount,
            startValue, endValue};
}

}  // namespace KelvraCore::ValueTables
