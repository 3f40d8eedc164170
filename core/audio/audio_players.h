#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/audio/sounds/game_sounds_bank.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace KelvraCore::Audio {

// The start shared by the music and the effects controllers: every data asset under folder
// gets a child object of owner, named by the asset's key, with its player on it. Damaged files
// and repeated keys are logged and skipped.
template <class Player, class Data>
void CreatePlayers(Engine::GameObject& owner, const char* folder, const std::string& kind,
                   const std::string& doubleKeyText,
                   std::optional<Data> (*read)(const Engine::Json::OrderedJson&, const std::string&,
                                               Engine::Audio::ClipLibrary&),
                   std::string Data::*key, Engine::Audio::MixerGroup output, float volume,
                   std::map<std::string, Player*>& players) {
    auto& runtime = owner.runtime();
    auto& clips = Engine::Audio::AudioSystem::Of(runtime).clips();
    Sounds::RegisterGameSounds(clips);
    auto damaged = [&kind](const std::string& path, const std::string& why) {
        Engine::Log::Error(kind + " " + path + " cannot be read (" + why + "); it is skipped");
    };
    for (const auto& [path, asset] : runtime.resources().LoadAllData(folder, damaged)) {
        auto data = read(asset, path, clips);
        if (!data) continue;
        const std::string name = (*data).*key;
        if (players.count(name)) {
            Engine::Log::Error(doubleKeyText + name);
            continue;
        }
        auto& player = runtime.CreateObject(name, &owner).template AddComponent<Player>();
        player.Init(std::move(*data), output, volume);
        players[name] = &player;
    }
}

}  // namespace KelvraCore::Audio
