#pragma once

namespace Engine::Audio {
class ClipLibrary;
}

namespace KelvraCore::Audio::Sounds {

// Registers every clip the game makes itself, effects and music, under the names its audio
// assets use. Each one is synthesised the first time it is heard.
void RegisterGameSounds(Engine::Audio::ClipLibrary& clips);

// How many merge notes there are ("Merge_0" up to one less): one a step up a major pentatonic
// scale for each jelly level.
inline constexpr int MERGE_NOTE_COUNT = 12;

}  // namespace KelvraCore::Audio::Sounds
