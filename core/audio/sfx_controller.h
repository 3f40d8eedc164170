#pragma once

#include <map>
#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/object.h"

namespace KelvraCore::Audio {

class AudioManager;
class SFX;

// Plays the effects found under "_Kelvra/Audio/SFX" by key.
class SFXController : public Engine::Component {
public:
    static constexpr const char* SFX_FOLDER = "_Kelvra/Audio/SFX";

    float controllerVolume = 1.f;
    Engine::Audio::MixerGroup audioMixerGroup = Engine::Audio::MixerGroup::SFX;
    AudioManager* audioManager = nullptr;  // found in the parents when not set

    void Play(const std::string& key);
    void Stop(const std::string& key);
    SFX* Find(const std::string& key) const;

protected:
    void Awake() override;

private:
    SFX* Usable(const std::string& key) const;

    std::map<std::string, SFX*> _sfxMap;
    bool _isInitialized = false;
};

}  // namespace KelvraCore::Audio
