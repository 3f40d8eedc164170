/*
 * Logs each haptic effect and records it in a bounded history. Both play calls end in Record,
 * where the total keeps counting after old effects are dropped, so it can exceed the length of the
 * history.
 */
#include "platform/services/haptics_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/log.h"

namespace Engine::Services {

std::string_view PresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::RigidImpact:
            return "RigidImpact";
        case HapticPreset::SoftImpact:
            return "SoftImpact";
        case HapticPreset::None:
            return "None";
    }
    // Reached by a number outside the enum, such as 12 cast to HapticPreset.
    return "Unknown";
}

HapticsService& HapticsService::Instance() {
    static HapticsService instance;
    return instance;
}

void HapticsService::PlayPreset(HapticPreset preset) {
    Log::Info(fmt::format("Haptics: preset {0}", PresetName(preset)));
    Record({HapticEffect::Kind::Preset, preset, 0.f, 0.f});
}

void HapticsService::PlayPulse(float amplitude, float frequency) {
    // Clamped before logging and recording, so both show the limited value: 1.5 becomes 1.
    amplitude = std::clamp(amplitude, 0.f, 1.f);
    frequency = std::clamp(frequency, 0.f, 1.f);
    Log::Info(fmt::format("Haptics: pulse amplitude {0} frequency {1}", amplitude, frequency));
    Record({HapticEffect::Kind::Pulse, HapticPreset::None, amplitude, frequency});
}

void HapticsService::Record(const HapticEffect& effect) {
    played_.push_back(effect);
    // One effect enters per call, so dropping one is enough: the 4097th pushes out the oldest.
    if (played_.size() > kMaxRecorded) played_.pop_front();
    ++total_;
}

void HapticsService::Clear() {
    played_.clear();
    // Reset together with the history, so the two agree again from zero.
    total_ = 0;
}

}  // namespace Engine::Services
