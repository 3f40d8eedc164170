/*
 * Loads the haptic effects into a map by key and plays them: presets and single pulses at once,
 * repeated pulses from a frame listener. InitializeSystem has to run before Play, which throws
 * when the map lacks the key. Play copies a repeated effect's settings into static fields, and
 * Tick works from those until the effect ends or StopContinuous takes it off the frame event.
 */
#include "core/vibrations/vibration_system.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/events/core_events.h"
#include "core/prefs/save_prefs.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"
#include "platform/services/haptics_service.h"

namespace KelvraCore::Vibrations {
namespace {

using Engine::Services::HapticsService;
using Events::CoreEvents;

// "_Kelvra/Vibration/Merge" gives "Merge"; a path without a slash comes back whole.
std::string LastSegment(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void VibrationSystem::InitializeSystem() {
    // Emptied first so that a second start-up does not trip the duplicate-key check below.
    _vibrationConfigMap.clear();
    const auto& resources = Engine::Runtime::Current().resources();
    for (const auto& [path, asset] : resources.LoadAllData(kConfigFolder)) {
        VibrationConfig config;
        if (!Engine::Json::FromJson(asset, config))
            throw std::runtime_error("The vibration asset " + path +
                                     " has a field of the wrong type");
        config.name = LastSegment(path);
        // Copied out because the config is moved away in the next statement while the error
        // message still needs its key.
        auto key = config.key;
        if (!_vibrationConfigMap.emplace(key, std::move(config)).second)
            throw std::runtime_error("Two vibration assets share the key " + EnumName(key) + " (" +
                                     path + ")");
    }
    _canVibrate = Prefs::SavePrefs::GetBool(SAVE_KEY, true);
}

void VibrationSystem::SetCanVibrate(bool isOn) {
    _canVibrate = isOn;
    Prefs::SavePrefs::SetBool(SAVE_KEY, isOn);
}

void VibrationSystem::Play(VibrationKeys vibrationKey) {
    if (!_canVibrate) {
        Engine::Log::Info("Vibration is inactive, can't play vibrations.");
        return;
    }
    // The switch is tested first, so a missing asset goes unnoticed while vibration is off.
    auto it = _vibrationConfigMap.find(vibrationKey);
    if (it == _vibrationConfigMap.end())
        throw Engine::MissingResourceError(
            std::string(kConfigFolder) + "/" + EnumName(vibrationKey), "vibration configuration");
    const VibrationConfig& config = it->second;

    if (config.IsPreset()) {
        HapticsService::Instance().PlayPreset(config.presetType);
        Engine::Log::Info("PlayPreset => " + config.name);
    } else if (!config.continuous) {
        HapticsService::Instance().PlayPulse(config.intensity, config.sharpness);
        Engine::Log::Info(fmt::format("Vibration => Custom, {0}", EnumName(vibrationKey)));
    } else {
        StartContinuous(config);
    }
}

void VibrationSystem::StartContinuous(const VibrationConfig& config) {
    if (_continuousVibration) {
        Engine::Log::Error("Already vibrating constantly, old constant vibration is Stopped!");
        // Stopping takes Tick off the frame event, so the registration below leaves it there once.
        StopContinuous();
    }
    _amplitude = config.intensity;
    _frequency = config.sharpness;
    _interval = config.timeInterval;
    _continuousInfinite = config.continuousType == ContinuousType::Endless;
    // A time limit becomes a pulse count, rounded down: 1.1 s at an interval of 0.25 s gives 4
    // pulses. The 0 of an endless effect is not read, since Tick returns before counting.
    _remainingCount = config.continuousType == ContinuousType::CountLimit  ? config.count
                      : config.continuousType == ContinuousType::TimeLimit ? config.TotalCount()
                                                                           : 0;
    // Already past the interval, so the first pulse comes with the next tick.
    _timer = std::numeric_limits<float>::max();
    _continuousVibration = true;
    CoreEvents::MonoUpdate.AddListener(&VibrationSystem::Tick);
}

void VibrationSystem::Tick(float deltaTime) {
    _timer += deltaTime;
    if (_timer < _interval) return;
    // Starting again from zero drops the overshoot, so pulses fall on whole frames: an interval of
    // 0.125 s with 0.05 s frames pulses every 0.15 s.
    _timer = 0.f;
    HapticsService::Instance().PlayPulse(_amplitude, _frequency);
    Engine::Log::Info("Vibration => Continuous");
    if (_continuousInfinite) return;
    // The old value is compared: a count of 3 is seen as 3, 2, 1 and stops after the third pulse.
    // The count has to start at 1 or more to get there.
    if (_remainingCount-- == 1) StopContinuous();
}

void VibrationSystem::StopContinuous() {
    if (!_continuousVibration) return;
    // Tick may call this, so the listener can be removed while the frame event is being raised.
    CoreEvents::MonoUpdate.RemoveListener(&VibrationSystem::Tick);
    _continuousVibration = false;
    _timer = 0.f;
}

void VibrationSystem::ResetState() {
    // Comes first because it relies on the running flag to know that a listener must be removed.
    // The stored preference is left alone.
    StopContinuous();
    _vibrationConfigMap.clear();
    _canVibrate = true;
    _continuousInfinite = false;
    _amplitude = _frequency = _interval = 0.f;
    _remainingCount = 0;
}

}  // namespace KelvraCore::Vibrations
