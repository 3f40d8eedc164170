#include "scenes/audio_objects.h"

#include "core/audio/audio_manager.h"
#include "core/audio/music_controller.h"
#include "core/audio/sfx_controller.h"
#include "game/audio/game_sounds.h"
#include "platform/engine/runtime.h"

namespace Scenes {

void BuildAudio(Engine::Runtime& rt) {
    // The manager of the first game scene plays on through every later one.
    if (KelvraCore::Audio::AudioManager::Instance()) return;
    auto& audio = rt.CreateObject("AudioManager");
    audio.AddComponent<KelvraCore::Audio::AudioManager>();
    audio.AddComponent<Game::GameSounds>();
    rt.CreateObject("MusicController", &audio).AddComponent<KelvraCore::Audio::MusicController>();
    rt.CreateObject("SFXController", &audio).AddComponent<KelvraCore::Audio::SFXController>();
}

}  // namespace Scenes
