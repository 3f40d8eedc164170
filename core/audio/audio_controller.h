#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/audio_types.h"
#include "platform/engine/weak_ref.h"

namespace Engine::Audio {
class AudioMixer;
}

namespace KelvraCore::Audio {

class MusicController;
class SFXController;

// The game's sound settings and the way to its two controllers. The volume and mute of each
// group live in the stored preferences and in the mixer's exposed parameters (in decibels).
class AudioController {
public:
    struct GroupValue {
        AudioGroup audioGroup = AudioGroup::Master;
        std::string ExposedName;
        float Volume = 1.f;
        bool Mute = false;
    };

    static void Init(MusicController* music, SFXController* sfx, Engine::Audio::AudioMixer* mixer,
                     std::vector<GroupValue> groupValues);
    // Forgets the controllers, the mixer and the groups (the audio manager went away; tests).
    static void Reset();

    // Stored and written to the mixer whether or not the group is muted.
    static void SetVolume(AudioGroup group, float volume);
    static float GetVolume(AudioGroup group);
    // A muted group keeps its volume; unmuting brings it back.
    static void SetMute(AudioGroup group, bool mute);
    static bool GetMute(AudioGroup group);

    static MusicController* Music();
    static SFXController* SFX();
    // Plays an effect when the effects controller is up; does nothing before (tests, start-up).
    static void PlaySFX(std::string_view key);

    static const std::map<AudioGroup, size_t>& GroupValuesMap() { return _groupValuesMap; }
    static std::string VolumeKey(const std::string& exposedName) { return "Audio_" + exposedName; }
    static std::string MuteKey(const std::string& exposedName) {
        return "Audio_" + exposedName + "_Mute";
    }

private:
    static GroupValue* Find(AudioGroup group, const char* what);
    static void WriteMixer(const GroupValue& value);

    static inline Engine::Audio::AudioMixer* _audioMixer = nullptr;
    static inline std::vector<GroupValue> _groupValues;
    static inline std::map<AudioGroup, size_t> _groupValuesMap;  // index into _groupValues
    static inline Engine::WeakRef<MusicController> _music;
    static inline Engine::WeakRef<SFXController> _sfx;
};

}  // namespace KelvraCore::Audio
