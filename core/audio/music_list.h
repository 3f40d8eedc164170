#pragma once

#include <cstdint>
#include <string>

#include "core/audio/audio_types.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/object.h"

namespace Engine::Audio {
class AudioSource;
}

namespace KelvraCore::Audio {

// One playlist with its own playback source. While it plays, each sound is followed by the next
// in the list's order without a gap (the next clip waits queued on the source), so music never
// stops on its own.
class MusicList : public Engine::Component {
public:
    void Init(MusicListData data, Engine::Audio::MixerGroup output, float volume);

    const std::string& key() const { return _musicListData.listKey; }
    bool HasSounds() const { return !_musicListData.musics.empty(); }
    ClipPlayOrder playOrder() const { return _musicListData.clipPlayOrder; }
    // Sets the order; a list that has not started yet starts over in it.
    void SetPlayOrder(ClipPlayOrder order);

    void Play(ResumeType resumeType);
    void Pause();
    void Resume();
    // Stops, clears the clip and starts the order over.
    void Stop();
    void PlayNext();

    bool isPlaying() const { return _isPlaying; }
    int currentIndex() const { return _currentIndex; }
    float currentMusicEndTime() const { return _currentMusicEndTime; }
    Engine::Audio::AudioSource& source() const { return *_audioSource; }

protected:
    void Update() override;

private:
    void ResetIndex();
    void StartSound(int index);
    void QueueFollower();
    float Now() const;

    MusicListData _musicListData;
    int32_t _currentIndex = -1;
    Engine::Audio::AudioSource* _audioSource = nullptr;
    float _volume = 1.f;
    bool _isPlaying = false;
    float _currentMusicEndTime = 0.f;
    int32_t _queuedIndex = -1;    // the sound waiting to follow the one playing
    uint32_t _takeoversSeen = 0;  // the source's count when the current sound began
};

}  // namespace KelvraCore::Audio
