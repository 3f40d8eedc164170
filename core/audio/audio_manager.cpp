/*
 * Gathers the mixer and both controllers and passes them with the group values to AudioController,
 * which is reset when the instance is destroyed. References set beforehand are kept; only null
 * ones are looked up.
 */
#include "core/audio/audio_manager.h"

#include "core/audio/music_controller.h"
#include "core/audio/sfx_controller.h"
#include "platform/audio/audio_system.h"

namespace KelvraCore::Audio {

std::vector<AudioController::GroupValue> AudioManager::DefaultGroupValues() {
    return {{AudioGroup::Master, "MasterVolume", 1.f, false},
            {AudioGroup::Music, "MusicVolume", 1.f, false},
            {AudioGroup::SFX, "SFXVolume", 1.f, false}};
}

void AudioManager::InstanceAwake() {
    if (!audioMixer) audioMixer = &Engine::Audio::AudioSystem::Of(gameObject().runtime()).mixer();
}

void AudioManager::Start() {
    if (!musicController)
        musicController = gameObject().GetComponentInChildren<MusicController>(true);
    if (!sfxController) sfxController = gameObject().GetComponentInChildren<SFXController>(true);
    AudioController::Init(musicController, sfxController, audioMixer, groupValues);
    // Set last, so isInitialized() turns true only once AudioController has been handed
    // everything.
    _isInitialized = true;
}

void AudioManager::InstanceDestroy() {
    AudioController::Reset();
}

}  // namespace KelvraCore::Audio
