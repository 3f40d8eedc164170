/*
 * Plays one keyed effect in one of four ways, chosen in Play by source mode and loop. A Single
 * effect takes its sounds in turn on one source, either one per Play call or, when looped, chained
 * by Update as each ends. A Separated effect sounds all its sources together and leaves looping to
 * them. The play type governs only effects that do not loop, and a loop runs until Stop.
 */
#include "core/audio/sfx.h"

#include "core/audio/clip_index_order.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"

namespace KelvraCore::Audio {

using Engine::Audio::AudioSource;

void SFX::Init(SFXData data, Engine::Audio::MixerGroup output, float volume) {
    _sfxData = std::move(data);
    // The levels multiply: sfxVolume 0.8 with volume 0.5 gives 0.4, and a sound at 0.5 then plays
    // at 0.2.
    _volume = _sfxData.sfxVolume * volume;
    auto& runtime = gameObject().runtime();
    auto& holder = runtime.CreateObject(_sfxData.sfxKey, &gameObject());
    auto makeSource = [&](Engine::GameObject& object) -> AudioSource& {
        auto& source = object.AddComponent<AudioSource>();
        source.outputAudioMixerGroup = output;
        source.loop = false;
        _audioSources.push_back(&source);
        return source;
    };
    // The shared source stays at loop false even for a looped effect: Update does the looping by
    // moving through the order.
    if (_sfxData.IsSingle()) {
        makeSource(holder);
    } else {
        for (const Sound& sound : _sfxData.sounds) {
            auto& source = makeSource(runtime.CreateObject(sound.clip->name(), &holder));
            source.clip = sound.clip;
            source.SetVolume(_volume * sound.volume);
            source.loop = _sfxData.loop;
        }
    }
    ResetIndex();
}

float SFX::Now() const {
    return Engine::Time::time();
}

void SFX::ResetIndex() {
    _currentIndex = ClipIndexOrder::Reset(_sfxData.clipPlayOrder, int(_sfxData.sounds.size()));
}

bool SFX::Held() const {
    // With an intervalPeriod of 0.1, a play at 5.0 refuses further calls until 5.1.
    if (_sfxData.clipPlayType == ClipPlayType::Interval && _intervalStarted &&
        Now() < _intervalPeriodEndTime)
        return true;
    // One sounding source is enough to hold back the whole effect.
    if (_sfxData.clipPlayType == ClipPlayType::OneByOne)
        for (const AudioSource* source : _audioSources)
            if (source->isPlaying()) return true;
    return false;
}

void SFX::StartInterval() {
    if (_sfxData.clipPlayType != ClipPlayType::Interval) return;
    _intervalStarted = true;
    _intervalPeriodEndTime = Now() + _sfxData.intervalPeriod;
}

void SFX::Play() {
    if (!HasSounds()) return;
    if (_sfxData.IsSingle() && !_sfxData.loop) return PlaySingle();
    if (_sfxData.IsSingle()) {
        if (_isLoopPlaying) {
            Engine::Log::Error(_sfxData.sfxKey + " SFX is already looping");
            return;
        }
        PlayNextSequential();
        _isLoopPlaying = true;
        _sequential = true;
        return;
    }
    if (!_sfxData.loop) return PlaySeparated();
    if (_isLoopPlaying) {
        Engine::Log::Error(_sfxData.sfxKey + " SFX is already looping");
        return;
    }
    for (AudioSource* source : _audioSources) source->Play();
    _isLoopPlaying = true;
}

void SFX::PlaySingle() {
    // Checked before the index moves, so a refused call does not use up a sound.
    if (Held()) return;
    const int n = int(_sfxData.sounds.size());
    _currentIndex = ClipIndexOrder::Next(_sfxData.clipPlayOrder, _currentIndex, n);
    const Sound& sound = _sfxData.sounds[size_t(_currentIndex)];
    AudioSource& source = *_audioSources.front();
    source.SetVolume(sound.volume * _volume);
    switch (_sfxData.clipPlayType) {
        case ClipPlayType::StopAndPlay:
        case ClipPlayType::OneByOne:
            source.Stop();
            source.clip = sound.clip;
            source.Play();
            break;
        case ClipPlayType::Overlap:
        case ClipPlayType::Interval:
            source.PlayOneShot(sound.clip);
            break;
    }
    // The interval counts from plays that sounded; a refused call has returned already and does
    // not lengthen it.
    StartInterval();
}

void SFX::PlayNextSequential() {
    const int n = int(_sfxData.sounds.size());
    _currentIndex = ClipIndexOrder::Next(_sfxData.clipPlayOrder, _currentIndex, n);
    const Sound& sound = _sfxData.sounds[size_t(_currentIndex)];
    AudioSource& source = *_audioSources.front();
    source.SetVolume(sound.volume * _volume);
    source.clip = sound.clip;
    source.Play();
    // Update starts the next sound at this time; a lone sound comes round to itself.
    _sequentialEndTime = Now() + sound.clip->length();
}

void SFX::PlaySeparated() {
    if (Held()) return;
    const bool restart = _sfxData.clipPlayType == ClipPlayType::StopAndPlay ||
                         _sfxData.clipPlayType == ClipPlayType::OneByOne;
    // clipPlayOrder has no part here, as all the sounds start in the same call.
    for (AudioSource* source : _audioSources) {
        if (restart)
            source->Play();
        else
            source->PlayOneShot(source->clip);
    }
    StartInterval();
}

void SFX::Stop() {
    // Clearing _sequential keeps Update from starting another sound. The interval is left running,
    // so a Play soon after may still be refused.
    _isLoopPlaying = false;
    _sequential = false;
    for (AudioSource* source : _audioSources) source->Stop();
    ResetIndex();
}

void SFX::Update() {
    if (!_sequential) return;
    if (Now() >= _sequentialEndTime) PlayNextSequential();
}

}  // namespace KelvraCore::Audio
