/*
 * Plays and stops sound effects by string key. Awake fills the map from key to player once, and
 * Play and Stop look keys up there through a check that logs an error and then does nothing. Until
 * Awake has run the map is empty, so every key is reported as nonexistent.
 */
#include "core/audio/sfx_controller.h"

#include <nlohmann/json.hpp>

#include "core/audio/audio_data.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_players.h"
#include "core/audio/sfx.h"
#include "core/audio/sounds/game_sounds_bank.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace KelvraCore::Audio {

void SFXController::Awake() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (!audioManager) audioManager = gameObject().GetComponentInParent<AudioManager>();
    // Without a manager the master factor is 1. With masterVolume 0.5 and controllerVolume 0.8 the
    // players are created with 0.4.
    const float volume = (audioManager ? audioManager->masterVolume : 1.f) * controllerVolume;
    CreatePlayers(gameObject(), SFX_FOLDER, "Sound effect", "SFX Double Key: ", &ReadSFXData,
                  &SFXData::sfxKey, audioMixerGroup, volume, _sfxMap);
}

SFX* SFXController::Find(const std::string& key) const {
    auto it = _sfxMap.find(key);
    return it == _sfxMap.end() ? nullptr : it->second;
}

SFX* SFXController::Usable(const std::string& key) const {
    SFX* sfx = Find(key);
    if (!sfx) {
        Engine::Log::Error(key + " SFX key does not exist");
        return nullptr;
    }
    if (!sfx->HasSounds()) {
        Engine::Log::Error(key + " SFX is Null or Empty");
        return nullptr;
    }
    return sfx;
}

void SFXController::Play(const std::string& key) {
    if (SFX* sfx = Usable(key)) sfx->Play();
}

void SFXController::Stop(const std::string& key) {
    if (SFX* sfx = Usable(key)) sfx->Stop();
}

}  // namespace KelvraCore::Audio
