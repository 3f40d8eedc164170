/*
 * Plays a list's sounds back to back on one AudioSource. StartSound starts a sound, notes its
 * expected end and queues a follower; once that time is reached, Update either adopts the follower
 * the source has moved on to or starts the next sound itself. A null clip on the source marks a
 * list not started or stopped, and several methods branch on it. Init must come first, since it
 * creates the source the others use.
 */
#include "core/audio/music_list.h"

#include <algorithm>

#include "core/audio/clip_index_order.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/time.h"

namespace KelvraCore::Audio {

void MusicList::Init(MusicListData data, Engine::Audio::MixerGroup output, float volume) {
    _musicListData = std::move(data);
    _volume = _musicListData.listVolume * volume;
    _audioSource = &gameObject().AddComponent<Engine::Audio::AudioSource>();
    _audioSource->loop = false;
    _audioSource->outputAudioMixerGroup = output;
    ResetIndex();
}

float MusicList::Now() const {
    return Engine::Time::time();
}

void MusicList::ResetIndex() {
    _currentIndex =
        ClipIndexOrder::Reset(_musicListData.clipPlayOrder, int(_musicListData.musics.size()));
    _queuedIndex = -1;
}

void MusicList::SetPlayOrder(ClipPlayOrder order) {
    _musicListData.clipPlayOrder = order;
    // Each order has its own index before the first sound. With 3 sounds, keeping InOrder's -1
    // under Reverse would give 1 first, not 2.
    if (!_audioSource->clip) ResetIndex();
}

void MusicList::StartSound(int index) {
    const Sound& sound = _musicListData.musics[size_t(index)];
    _currentIndex = index;
    _audioSource->SetVolume(sound.volume * _volume);
    _audioSource->clip = sound.clip;
    _audioSource->Play();
    _takeoversSeen = 0;
    _currentMusicEndTime = Now() + sound.clip->length();
    QueueFollower();
}

// The next sound of the order waits on the source, which moves on to it at the very sample its
// predecessor ends.
void MusicList::QueueFollower() {
    const int n = int(_musicListData.musics.size());
    // A list of one sound queues itself and so repeats.
    _queuedIndex = ClipIndexOrder::Next(_musicListData.clipPlayOrder, _currentIndex, n);
    _audioSource->SetNextClip(_musicListData.musics[size_t(_queuedIndex)].clip);
}

void MusicList::PlayNext() {
    if (!HasSounds()) return;
    const int n = int(_musicListData.musics.size());
    StartSound(ClipIndexOrder::Next(_musicListData.clipPlayOrder, _currentIndex, n));
}

void MusicList::Play(ResumeType resumeType) {
    if (!HasSounds()) return;
    if (resumeType == ResumeType::Restart) {
        ResetIndex();
        _audioSource->Stop();
        PlayNext();
    } else if (!_audioSource->clip) {
        PlayNext();
    } else if (resumeType == ResumeType::Last) {
        _audioSource->Stop();
        StartSound(std::clamp(_currentIndex, 0, int(_musicListData.musics.size()) - 1));
    } else {
        if (_audioSource->isPaused())
            _audioSource->UnPause();
        else if (!_audioSource->isPlaying())
            _audioSource->Play();
        // playingClip() is measured because the source may already be on the queued sound while
        // clip still names the one before.
        const float length = _audioSource->playingClip()->length();
        _currentMusicEndTime = Now() + std::max(0.f, length - _audioSource->time());
    }
    _isPlaying = true;
}

void MusicList::Pause() {
    _isPlaying = false;
    if (_audioSource->isPlaying()) _audioSource->Pause();
}

void MusicList::Resume() {
    if (!_audioSource->clip) {
        if (HasSounds()) PlayNext();
    } else {
        // Game time ran on during the pause, so the end is worked out anew: 30 s into a 100 s
        // clip, it is 70 s from now.
        _audioSource->UnPause();
        _currentMusicEndTime =
            Now() + std::max(0.f, _audioSource->playingClip()->length() - _audioSource->time());
    }
    _isPlaying = HasSounds();
}

void MusicList::Stop() {
    _isPlaying = false;
    _audioSource->Stop();
    // Without a clip the next Play starts the order from its beginning, whatever the ResumeType.
    _audioSource->clip.reset();
    ResetIndex();
}

void MusicList::Update() {
    // A paused list must leave here, or its passed end time would start the next sound.
    if (!_isPlaying || Now() < _currentMusicEndTime) return;
    if (_audioSource->isPlaying()) {
        const uint32_t takeovers = _audioSource->takeovers();
        if (takeovers != _takeoversSeen && _queuedIndex >= 0) {
            // The queued sound has taken over: it becomes the current one.
            _takeoversSeen = takeovers;
            _currentIndex = _queuedIndex;
            const Sound& sound = _musicListData.musics[size_t(_currentIndex)];
            _audioSource->clip = sound.clip;
            _audioSource->SetVolume(sound.volume * _volume);
            QueueFollower();
        }
        // The device's clock may run a little behind the game's: wait for the true end.
        const float left = _audioSource->playingClip()->length() - _audioSource->time();
        _currentMusicEndTime = Now() + std::max(left, 0.f);
        if (left > 0.f) return;
    }
    // Reached when the source has fallen silent or nothing is left of its clip.
    PlayNext();
}

}  // namespace KelvraCore::Audio
