#include "core/audio/sfx_controller.h"

#include <nlohmann/json.hpp>

#include "core/audio/audio_data.h"
#include "core/audio/audio_manager.h"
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
    const float volume = (audioManager ? audioManager->masterVolume : 1.f) * controllerVolume;
    auto& runtime = gameObject().runtime();
    auto& clips = Engine::Audio::AudioSystem::Of(runtime).clips();
    Sounds::RegisterGameSounds(clips);
    auto damaged = [](const std::string& path, const std::string& why) {
        Engine::Log::Error("Sound effect " + path + " cannot be read (" + why + "); it is skipped");
    };
    for (const auto& [path, asset] : runtime.resources().LoadAllData(SFX_FOLDER, damaged)) {
        auto data = ReadSFXData(asset, path, clips);
        if (!data) continue;
        if (_sfxMap.count(data->sfxKey)) {
            Engine::Log::Error("SFX Double Key: " + data->sfxKey);
            continue;
        }
        const std::string key = data->sfxKey;
        auto& child = runtime.CreateObject(key, &gameObject());
        auto& sfx = child.AddComponent<SFX>();
        sfx.Init(std::move(*data), audioMixerGroup, volume);
        _sfxMap[key] = &sfx;
    }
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
