#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/synth.h"

namespace KelvraCore::Audio::Sounds {

// A loopable piece composed by the game: its name, its exact length in samples and how it is made.
struct MusicPiece {
    std::string name;
    size_t frames;
    Engine::Audio::Synth::Buffer (*make)();
};

std::vector<MusicPiece> MusicPieces();

}  // namespace KelvraCore::Audio::Sounds
