#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

// The device's haptics. The desktop has no motor: every effect is recorded and logged, so tests
// and developers can see what a phone would have felt.
namespace Engine::Services {

// The preset patterns every supported device can play (stored by number in the vibration assets).
enum class HapticPreset : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

std::string_view PresetName(HapticPreset preset);

// One effect that was played.
struct HapticEffect {
    enum class Kind { Preset, Pulse };
    Kind kind = Kind::Preset;
    HapticPreset preset = HapticPreset::None;  // for a preset
    float amplitude = 0.f;                     // for a pulse, 0..1
    float frequency = 0.f;                     // for a pulse, 0..1

    bool operator==(const HapticEffect&) const = default;
};

class HapticsService {
public:
    // Only the newest effects are kept, so an endless effect in a long run stays small.
    static constexpr size_t kMaxRecorded = 4096;

    static HapticsService& Instance();

    void PlayPreset(HapticPreset preset);
    // One emphasis pulse; both values are clamped to 0..1.
    void PlayPulse(float amplitude, float frequency);

    const std::deque<HapticEffect>& Played() const { return played_; }
    // Every effect since start or the last Clear, including those no longer kept.
    uint64_t TotalPlayed() const { return total_; }
    void Clear();

private:
    HapticsService() = default;
    void Record(const HapticEffect& effect);

    std::deque<HapticEffect> played_;
    uint64_t total_ = 0;
};

}  // namespace Engine::Services
