#pragma once

#include <string>
#include <vector>

#include "platform/audio/synth.h"

namespace KelvraCore::Audio::Sounds {

// A short effect: its clip name, its length and how it is made.
struct EffectDesign {
    std::string name;
    float seconds;
    Engine::Audio::Synth::Buffer (*make)(int variant);
    int variant = 0;
};

std::vector<EffectDesign> EffectDesigns();

}  // namespace KelvraCore::Audio::Sounds
