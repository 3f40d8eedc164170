/*
 * Keeps one MusicList per key and decides which of them is heard. Awake builds the map, the Play
 * overloads funnel into the two-argument one, and _currentPlayingList with _isMusicPlaying records
 * the list in charge and whether it is sounding. Switching pauses the old list instead of stopping
 * it, so it keeps its place for a later ResumeType::Resume.
 */
#include "core/audio/music_controller.h"

#include <nlohmann/json.hpp>

#include "core/audio/audio_data.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_players.h"
#include "core/audio/music_list.h"
#include "core/audio/sounds/game_sounds_bank.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace KelvraCore::Audio {

void MusicController::Awake() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (!audioManager) audioManager = gameObject().GetComponentInParent<AudioManager>();
    // The levels are multiplied once, here, and handed to the lists; a later change to
    // masterVolume or controllerVolume does not reach them.
    const float volume = (audioManager ? audioManager->masterVolume : 1.f) * controllerVolume;
    CreatePlayers(gameObject(), MUSIC_FOLDER, "Music list",
                  "Music Double Key: ", &ReadMusicListData, &MusicListData::listKey,
                  audioMixerGroup, volume, _musicListsMap);
}

MusicList* MusicController::List(const std::string& key) const {
    auto it = _musicListsMap.find(key);
    return it == _musicListsMap.end() ? nullptr : it->second;
}

MusicList* MusicController::Playable(const std::string& key) const {
    MusicList* list = List(key);
    if (!list) {
        Engine::Log::Error(key + " Music key does not exist");
        return nullptr;
    }
    if (!list->HasSounds()) {
        Engine::Log::Error(key + " Playlist is Null or Empty");
        return nullptr;
    }
    // Only a sounding list is refused: after Pause the same key may be played again, which
    // continues it under ResumeType::Resume.
    if (_isMusicPlaying && _currentPlayingList && _currentPlayingList->key() == key) {
        Engine::Log::Error(key + " Trying to play same list");
        return nullptr;
    }
    return list;
}

void MusicController::Play(const std::string& key, ResumeType resumeType) {
    MusicList* list = Playable(key);
    if (!list) return;
    if (_currentPlayingList) _currentPlayingList->Pause();
    _currentPlayingList = list;
    list->Play(resumeType);
    _isMusicPlaying = true;
}

// The order is set before the checks, so it takes effect even when the list is already playing and
// the Play itself is refused.
void MusicController::Play(const std::string& key, ResumeType resumeType, ClipPlayOrder playOrder) {
    if (MusicList* list = List(key)) list->SetPlayOrder(playOrder);
    Play(key, resumeType);
}

void MusicController::Play(const std::string& key, ClipPlayOrder playOrder) {
    Play(key, ResumeType::Resume, playOrder);
}

void MusicController::Pause() {
    _isMusicPlaying = false;
    if (!_currentPlayingList) {
        Engine::Log::Error("MusicController Pause: no music list is playing");
        return;
    }
    _currentPlayingList->Pause();
}

void MusicController::Resume() {
    if (!_currentPlayingList) {
        Engine::Log::Error("MusicController Resume: no music list to resume");
        return;
    }
    _currentPlayingList->Resume();
    _isMusicPlaying = true;
}

void MusicController::Stop() {
    _isMusicPlaying = false;
    // Lists left earlier are only paused, so each one is stopped to lose its place too.
    for (auto& [key, list] : _musicListsMap) list->Stop();
    _currentPlayingList = nullptr;
}

void MusicController::Next() {
    if (_currentPlayingList) _currentPlayingList->PlayNext();
}

}  // namespace KelvraCore::Audio
