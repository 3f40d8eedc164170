#pragma once

#include <vector>

#include "core/audio/audio_controller.h"
#include "core/singleton/singleton.h"

namespace Engine::Audio {
class AudioMixer;
}

namespace KelvraCore::Audio {

class MusicController;
class SFXController;

// Holds the two controllers and hands them, the mixer and the group values to AudioController
// when it starts. It lives for the whole run, so music plays on across level reloads and an
// effect started just before one (the next-level fanfare) is heard to its end.
class AudioManager : public PersistentSingleton<AudioManager> {
public:
    float masterVolume = 1.f;
    std::vector<AudioController::GroupValue> groupValues = DefaultGroupValues();
    Engine::Audio::AudioMixer* audioMixer = nullptr;  // the runtime's mixer when not set
    MusicController* musicController = nullptr;       // found in the children when not set
    SFXController* sfxController = nullptr;

    MusicController* Music() const { return musicController; }
    SFXController* SFX() const { return sfxController; }
    float MasterVolume() const { return masterVolume; }
    bool isInitialized() const { return _isInitialized; }

    // Master, Music and SFX on the mixer's "MasterVolume", "MusicVolume" and "SFXVolume".
    static std::vector<AudioController::GroupValue> DefaultGroupValues();

protected:
    void InstanceAwake() override;
    void Start() override;
    void InstanceDestroy() override;

private:
    bool _isInitialized = false;
};

}  // namespace KelvraCore::Audio
