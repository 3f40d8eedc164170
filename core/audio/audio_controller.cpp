/*
 * Keeps a volume and a mute flag for each audio group, and carries them between the stored
 * preferences and the mixer. Init loads the saved values and pushes them to the mixer. After that,
 * each setter updates the group in memory, then its preference, then the mixer, while the getters
 * read memory only. All state is static, so until Init has run, lookups log an error and fall back
 * to 0 or false.
 */
#include "core/audio/audio_controller.h"

#include <algorithm>
#include <cmath>

#include "core/audio/music_controller.h"
#include "core/audio/sfx_controller.h"
#include "core/extensions/audio_extensions.h"
#include "core/prefs/save_prefs.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/log.h"

namespace KelvraCore::Audio {

using Prefs::SavePrefs;

namespace {
// Clamping alone would let NaN through, since its comparisons are all false, so any non-finite
// value becomes silence: 1.7 gives 1, but infinity gives 0.
float ClampedVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}
}  // namespace

void AudioController::Init(MusicController* music, SFXController* sfx,
                           Engine::Audio::AudioMixer* mixer, std::vector<GroupValue> groupValues) {
    _music = music ? music->WeakSelf(music) : Engine::WeakRef<MusicController>();
    _sfx = sfx ? sfx->WeakSelf(sfx) : Engine::WeakRef<SFXController>();
    _audioMixer = mixer;
    _groupValues.clear();
    _groupValuesMap.clear();
    for (GroupValue& value : groupValues) {
        // The first entry for a group wins; a repeat is logged and dropped before its preferences
        // are read.
        if (_groupValuesMap.count(value.audioGroup)) {
            Engine::Log::Error("AudioController GroupValuesMap contains: " +
                               std::string(AudioGroupName(value.audioGroup)));
            continue;
        }
        value.Volume = ClampedVolume(SavePrefs::GetFloat(VolumeKey(value.ExposedName), 1.f));
        value.Mute = SavePrefs::GetInt(MuteKey(value.ExposedName), 0) == 1;
        WriteMixer(value);
        // The size before the push is the index the new entry is about to get. The move comes last
        // because the lines above still need the name.
        _groupValuesMap[value.audioGroup] = _groupValues.size();
        _groupValues.push_back(std::move(value));
    }
}

void AudioController::Reset() {
    _music.Reset();
    _sfx.Reset();
    _audioMixer = nullptr;
    _groupValues.clear();
    _groupValuesMap.clear();
}

AudioController::GroupValue* AudioController::Find(AudioGroup group, const char* what) {
    auto it = _groupValuesMap.find(group);
    if (it == _groupValuesMap.end()) {
        Engine::Log::Error(std::string("AudioController ") + what + ": no group value for " +
                           std::string(AudioGroupName(group)));
        return nullptr;
    }
    // The pointer goes into the vector, so it must not be kept across Init or Reset.
    return &_groupValues[it->second];
}

// Muting sends 0 to the mixer and leaves Volume untouched, which is how unmuting can restore it.
void AudioController::WriteMixer(const GroupValue& value) {
    if (!_audioMixer) return;
    Extensions::AudioExtensions::SetVolume(*_audioMixer, value.ExposedName,
                                           value.Mute ? 0.f : value.Volume);
}

void AudioController::SetVolume(AudioGroup group, float volume) {
    GroupValue* value = Find(group, "SetVolume");
    if (!value) return;
    value->Volume = ClampedVolume(volume);
    SavePrefs::SetFloat(VolumeKey(value->ExposedName), value->Volume);
    // A volume set while muted is heard at once: the slider is the player's latest word.
    if (_audioMixer)
        Extensions::AudioExtensions::SetVolume(*_audioMixer, value->ExposedName, value->Volume);
}

float AudioController::GetVolume(AudioGroup group) {
    GroupValue* value = Find(group, "GetVolume");
    return value ? value->Volume : 0.f;
}

void AudioController::SetMute(AudioGroup group, bool mute) {
    GroupValue* value = Find(group, "SetMute");
    if (!value) return;
    value->Mute = mute;
    SavePrefs::SetInt(MuteKey(value->ExposedName), mute ? 1 : 0);
    WriteMixer(*value);
}

bool AudioController::GetMute(AudioGroup group) {
    GroupValue* value = Find(group, "GetMute");
    return value && value->Mute;
}

MusicController* AudioController::Music() {
    return _music.Get();
}

SFXController* AudioController::SFX() {
    return _sfx.Get();
}

void AudioController::PlaySFX(std::string_view key) {
    if (SFXController* sfx = _sfx.Get()) sfx->Play(std::string(key));
}

}  // namespace KelvraCore::Audio
