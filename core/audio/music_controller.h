#pragma once

#include <map>
#include <string>

#include "core/audio/audio_types.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/object.h"

namespace KelvraCore::Audio {

class AudioManager;
class MusicList;

// Plays the music lists found under "_Kelvra/Audio/Music", one list at a time, by key.
class MusicController : public Engine::Component {
public:
    static constexpr const char* MUSIC_FOLDER = "_Kelvra/Audio/Music";

    float controllerVolume = 1.f;
    Engine::Audio::MixerGroup audioMixerGroup = Engine::Audio::MixerGroup::Music;
    AudioManager* audioManager = nullptr;  // found in the parents when not set

    void Play(const std::string& key, ResumeType resumeType, ClipPlayOrder playOrder);
    void Play(const std::string& key, ResumeType resumeType = ResumeType::Resume);
    void Play(const std::string& key, ClipPlayOrder playOrder);
    void Pause();
    void Resume();
    void Stop();
    void Next();

    bool isMusicPlaying() const { return _isMusicPlaying; }
    MusicList* currentPlayingList() const { return _currentPlayingList; }
    MusicList* List(const std::string& key) const;

protected:
    void Awake() override;

private:
    // Step 1 of playing: the checks, logged; null when the call must do nothing.
    MusicList* Playable(const std::string& key) const;

    std::map<std::string, MusicList*> _musicListsMap;
    bool _isMusicPlaying = false;
    MusicList* _currentPlayingList = nullptr;
    bool _isInitialized = false;
};

}  // namespace KelvraCore::Audio
