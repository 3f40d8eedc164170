#pragma once

#include <cstdint>
#include <limits>
#include <map>

#include "core/vibrations/vibration_config.h"
#include "core/vibrations/vibration_keys.h"

// Short haptic effects by key, while the player has vibration switched on. At most one repeated
// (continuous) effect runs at a time; it is stepped by the framework's frame tick and keeps
// running across scene loads until it ends or is stopped.
namespace KelvraCore::Vibrations {

class VibrationSystem {
public:
    static constexpr const char* SAVE_KEY = "VibrationIsOn";
    static constexpr const char* kConfigFolder = "_Kelvra/Vibration";

    // Start-up: loads every configuration asset and the player's switch.
    static void InitializeSystem();

    static bool CanVibrate() { return _canVibrate; }
    // Sets and stores the switch. Switching off does not stop a running continuous effect.
    static void SetCanVibrate(bool isOn);

    // Throws Engine::MissingResourceError when the key has no configuration asset.
    static void Play(VibrationKeys vibrationKey);
    static void StopContinuous();

    static bool IsContinuousRunning() { return _continuousVibration; }
    static const std::map<VibrationKeys, VibrationConfig>& VibrationConfigMap() {
        return _vibrationConfigMap;
    }

    // Forgets everything, as at process start (tests).
    static void ResetState();

private:
    static void StartContinuous(const VibrationConfig& config);
    static void Tick(float deltaTime);

    static inline bool _canVibrate = true;
    static inline std::map<VibrationKeys, VibrationConfig> _vibrationConfigMap;

    static inline bool _continuousVibration = false;
    static inline bool _continuousInfinite = false;
    static inline float _amplitude = 0.f;
    static inline float _frequency = 0.f;
    static inline float _interval = 0.f;
    static inline float _timer = 0.f;
    static inline int32_t _remainingCount = 0;
};

}  // namespace KelvraCore::Vibrations
