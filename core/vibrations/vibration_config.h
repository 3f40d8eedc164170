#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "core/vibrations/vibration_keys.h"
#include "platform/json/fields.h"
#include "platform/services/haptics_service.h"

namespace KelvraCore::Vibrations {

enum class VibrationType : int32_t { Preset = 0, Custom = 1 };
enum class ContinuousType : int32_t { Endless = 0, CountLimit = 1, TimeLimit = 2 };

// One haptic effect, authored as a data asset under "_Kelvra/Vibration": a preset pattern, or a
// custom pulse played once or repeated (endlessly, a number of times, or for a time).
struct VibrationConfig {
    static constexpr float MIN_INTERVAL = 0.125f;  // seconds between repeated pulses, at least
    static constexpr int32_t MIN_COUNT = 2;

    VibrationKeys key = VibrationKeys::Merge;
    VibrationType vibrationType = VibrationType::Preset;
    Engine::Services::HapticPreset presetType = Engine::Services::HapticPreset::None;
    float intensity = 0.5f;  // amplitude of a custom pulse, 0..1
    float sharpness = 0.5f;  // frequency of a custom pulse, 0..1
    bool continuous = false;
    float timeInterval = 0.125f;
    ContinuousType continuousType = ContinuousType::Endless;
    int32_t count = 0;  // pulses of a count-limited effect
    float time = 0.f;   // seconds of a time-limited effect

    // The asset's name (its file name), for the log; not part of the asset.
    std::string name;

    int32_t TotalCount() const { return static_cast<int32_t>(time / timeInterval); }
    float TotalTime() const { return timeInterval * static_cast<float>(count); }
    float MinTime() const { return timeInterval * 2.f; }

    bool IsPreset() const { return vibrationType == VibrationType::Preset; }
    bool IsCustom() const { return vibrationType == VibrationType::Custom; }
    bool IsContinuousCustom() const { return IsCustom() && continuous; }
    bool IsContinuousCustomCountLimit() const {
        return IsContinuousCustom() && continuousType == ContinuousType::CountLimit;
    }
    bool IsContinuousCustomTimeLimit() const {
        return IsContinuousCustom() && continuousType == ContinuousType::TimeLimit;
    }

    // The authoring limits, applied after reading, so a limited effect always ends on its own
    // after at least MIN_COUNT pulses.
    void OnAfterDeserialize();

    static constexpr auto JsonFields() {
        using R = VibrationConfig;
        using Engine::Json::Field;
        return std::tuple{Field{"key", &R::key},
                          Field{"vibrationType", &R::vibrationType},
                          Field{"presetType", &R::presetType},
                          Field{"intensity", &R::intensity},
                          Field{"sharpness", &R::sharpness},
                          Field{"continuous", &R::continuous},
                          Field{"timeInterval", &R::timeInterval},
                          Field{"continuousType", &R::continuousType},
                          Field{"count", &R::count},
                          Field{"time", &R::time}};
    }
};

}  // namespace KelvraCore::Vibrations
