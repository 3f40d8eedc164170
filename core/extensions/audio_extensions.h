#pragma once

#include <cmath>
#include <string>

namespace KelvraCore::Extensions::AudioExtensions {

// A linear volume in [0, 1] as mixer decibels: 20 * log10(volume), or -80 (silence) below 0.0001,
// where the logarithm would dive towards minus infinity. NaN counts as silence too.
inline float VolumeToDecibels(float numericVolume) {
    if (!(numericVolume >= 0.0001f)) return -80.f;
    return 20.f * std::log10(numericVolume);
}

// Sets the mixer's exposed volume parameter from a linear volume.
template <class Mixer>
requires requires(Mixer& mixer, const std::string& name, float db) {
    mixer.SetFloat(name, db);
}
decltype(auto) SetVolume(Mixer& mixer, const std::string& exposedName, float numericVolume) {
    return mixer.SetFloat(exposedName, VolumeToDecibels(numericVolume));
}

}  // namespace KelvraCore::Extensions::AudioExtensions
