/*
 * Drives voices in the shared mixer and holds nothing but their ids: one for the source's own clip
 * and a list for one-shots. Playback state is asked of the mixer each time, since a voice can end
 * there without the source being told. The main id may therefore outlive its voice; ids are not
 * reused, so calls with an old one change nothing.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"

namespace Engine::Audio {

AudioMixer& AudioSource::Mixer() const {
    return AudioSystem::Of(gameObject().runtime()).mixer();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    if (main_) Mixer().SetGain(main_, volume_);
}

void AudioSource::SetLoop(bool looping) {
    loop = looping;
    if (main_) Mixer().SetLoop(main_, loop);
}

void AudioSource::Play() {
    AudioMixer& mixer = Mixer();
    if (main_) mixer.Stop(main_);
    // Start returns 0 for a null or empty clip, and 0 is what the other methods take as no voice.
    main_ = mixer.Start(clip, volume_, outputAudioMixerGroup, loop);
}

void AudioSource::Pause() {
    if (main_) Mixer().SetPaused(main_, true);
}

void AudioSource::UnPause() {
    if (main_) Mixer().SetPaused(main_, false);
}

void AudioSource::Stop() {
    AudioMixer& mixer = Mixer();
    if (main_) mixer.Stop(main_);
    main_ = 0;
    for (auto id : oneShots_) mixer.Stop(id);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const ClipPtr& oneShot, float volumeScale) {
    // Finished ids are dropped here, so the list doesn't grow with every effect played.
    ForgetFinished();
    // The scale has no upper limit: volume 0.5 with scale 3 starts the voice at gain 1.5. A scale
    // that isn't finite gives a silent voice.
    const float gain = volume_ * (std::isfinite(volumeScale) ? std::max(volumeScale, 0.f) : 0.f);
    if (auto id = Mixer().Start(oneShot, gain, outputAudioMixerGroup, false))
        oneShots_.push_back(id);
}

void AudioSource::SetNextClip(ClipPtr next) {
    // Without a main voice the clip is dropped, so Play has to come first; a second call replaces
    // the clip still waiting.
    if (main_) Mixer().Queue(main_, std::move(next));
}

void AudioSource::ForgetFinished() const {
    AudioMixer& mixer = Mixer();
    std::erase_if(oneShots_, [&](auto id) { return !mixer.Query(id); });
}

bool AudioSource::isPlaying() const {
    AudioMixer& mixer = Mixer();
    if (main_)
        if (auto state = mixer.Query(main_); state && !state->paused) return true;
    // Pause leaves one-shots running, so a source with a paused clip still counts as playing while
    // one of them sounds.
    ForgetFinished();
    return !oneShots_.empty();
}

bool AudioSource::isPaused() const {
    if (!main_) return false;
    auto state = Mixer().Query(main_);
    return state && state->paused;
}

float AudioSource::time() const {
    if (!main_) return 0.f;
    auto state = Mixer().Query(main_);
    // The position starts over when a queued clip takes over, so this is the time within the new
    // clip.
    return state ? float(state->position) / float(kSampleRate) : 0.f;
}

ClipPtr AudioSource::playingClip() const {
    if (main_)
        if (auto state = Mixer().Query(main_)) return state->clip;
    return clip;
}

uint32_t AudioSource::takeovers() const {
    if (main_)
        if (auto state = Mixer().Query(main_)) return state->takeovers;
    return 0;
}

void AudioSource::OnDisable() {
    // The voices live in the mixer and would play on without the source, a looping one without
    // end.
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Engine::Audio
