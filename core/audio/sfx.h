#pragma once

#include <cstdint>
#include <vector>

#include "core/audio/audio_types.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/object.h"

namespace Engine::Audio {
class AudioSource;
}

namespace KelvraCore::Audio {

// One effect: its sounds on one source (Single) or one source per sound (Separated), played
// by its play type, or looped.
class SFX : public Engine::Component {
public:
    void Init(SFXData data, Engine::Audio::MixerGroup output, float volume);

    const SFXData& data() const { return _sfxData; }
    bool HasSounds() const { return !_sfxData.sounds.empty(); }
    void Play();
    void Stop();

    int currentIndex() const { return _currentIndex; }
    bool isLoopPlaying() const { return _isLoopPlaying; }
    const std::vector<Engine::Audio::AudioSource*>& sources() const { return _audioSources; }

protected:
    void Update() override;

private:
    void ResetIndex();
    // The play type's guards against sounding now: true when the call must do nothing.
    bool Held() const;
    void PlaySingle();
    void PlayNextSequential();
    void PlaySeparated();
    void StartInterval();
    float Now() const;

    SFXData _sfxData;
    int32_t _currentIndex = -1;
    std::vector<Engine::Audio::AudioSource*> _audioSources;
    float _volume = 1.f;
    bool _isLoopPlaying = false;
    bool _sequential = false;
    float _sequentialEndTime = 0.f;
    float _intervalPeriodEndTime = 0.f;
    bool _intervalStarted = false;  // no interval has run yet: the first play always sounds
};

}  // namespace KelvraCore::Audio
