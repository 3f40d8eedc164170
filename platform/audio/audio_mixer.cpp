#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

namespace {
// The limiter lets its gain back up over about a tenth of a second after a peak.
const float kRelease = 1.f - std::exp(-1.f / (0.1f * float(kSampleRate)));
}  // namespace

float DecibelsToGain(float decibels) {
    if (!(decibels > AudioMixer::kSilentDecibels)) return 0.f;
    return std::pow(10.f, std::min(decibels, 20.f) / 20.f);
}

AudioMixer::AudioMixer() {
    exposed_ = {{"MasterVolume", MixerGroup::Master},
                {"MusicVolume", MixerGroup::Music},
                {"SFXVolume", MixerGroup::SFX}};
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = exposed_.find(name);
    if (it == exposed_.end()) return false;
    if (std::isnan(decibels)) decibels = kSilentDecibels;
    std::lock_guard lock(mutex_);
    decibels_[size_t(it->second)] = std::clamp(decibels, kSilentDecibels, 20.f);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = exposed_.find(name);
    if (it == exposed_.end()) return false;
    std::lock_guard lock(mutex_);
    decibels = decibels_[size_t(it->second)];
    return true;
}

float AudioMixer::BusGain(MixerGroup group) const {
    std::lock_guard lock(mutex_);
    return DecibelsToGain(decibels_[size_t(group)]);
}

AudioMixer::VoiceId AudioMixer::Start(ClipPtr clip, float gain, MixerGroup group, bool loop) {
    if (!clip || clip->frames() == 0) return 0;
    std::lock_guard lock(mutex_);
    const VoiceId id = nextId_++;
    Voice& v = voices_[id];
    v.clip = std::move(clip);
    v.gain = std::isfinite(gain) ? std::max(gain, 0.f) : 0.f;
    v.group = group;
    v.loop = loop;
    return id;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    voices_.erase(id);
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}

void AudioMixer::SetGain(VoiceId id, float gain) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.gain = std::isfinite(gain) ? std::max(gain, 0.f) : 0.f;
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.loop = loop;
}

void AudioMixer::Queue(VoiceId id, ClipPtr next) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.next = std::move(next);
}

std::optional<AudioMixer::VoiceState> AudioMixer::Query(VoiceId id) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    if (it == voices_.end()) return std::nullopt;
    return VoiceState{it->second.clip, it->second.position, it->second.paused,
                      it->second.takeovers};
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::SetRenderOnDemand(bool onDemand) {
    std::lock_guard lock(mutex_);
    renderOnDemand_ = onDemand;
}

void AudioMixer::SetSuspended(bool suspended) {
    std::lock_guard lock(mutex_);
    suspended_ = suspended;
}

bool AudioMixer::suspended() const {
    std::lock_guard lock(mutex_);
    return suspended_;
}

// Moves the voice on by frames; false once it has ended. A queued clip takes over at the end, a
// looping voice wraps.
bool AudioMixer::MoveOn(Voice& v, size_t frames) {
    v.position += frames;
    while (v.position >= v.clip->frames()) {
        if (v.next) {
            v.position -= v.clip->frames();
            v.clip = std::move(v.next);
            v.next.reset();
            ++v.takeovers;
        } else if (v.loop) {
            v.position %= v.clip->frames();
        } else {
            return false;
        }
    }
    return true;
}

void AudioMixer::Advance(size_t frames) {
    std::lock_guard lock(mutex_);
    if (suspended_) return;
    Step(frames, nullptr);
}

void AudioMixer::Mix(float* out, size_t frames) {
    std::lock_guard lock(mutex_);
    std::fill(out, out + frames, 0.f);
    if (suspended_) return;
    Step(frames, out);

    // Master bus: its volume, then a peak limiter whose gain drops at once to hold the ceiling
    // and recovers slowly, so overlapping effects get quieter instead of clipping.
    const float master = DecibelsToGain(decibels_[size_t(MixerGroup::Master)]);
    for (size_t i = 0; i < frames; ++i) {
        const float x = out[i] * master;
        const float level = std::fabs(x);
        const float wanted = level * limiterGain_ > kCeiling ? kCeiling / level : 1.f;
        if (wanted < limiterGain_)
            limiterGain_ = wanted;
        else
            limiterGain_ += (1.f - limiterGain_) * kRelease;
        out[i] = std::clamp(x * limiterGain_, -kCeiling, kCeiling);
    }
}

void AudioMixer::Step(size_t frames, float* out) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.paused || (out && !renderOnDemand_ && !v.clip->rendered())) {
            ++it;
            continue;
        }
        const bool alive = out ? MixVoice(v, frames, out) : MoveOn(v, frames);
        if (alive)
            ++it;
        else
            it = voices_.erase(it);
    }
}

// Mixes the voice sample by sample for this block, moving it on as it goes; false once it ends.
bool AudioMixer::MixVoice(Voice& v, size_t frames, float* out) {
    // Master's own volume is applied once, to the whole mix.
    const float bus =
        v.group == MixerGroup::Master ? 1.f : DecibelsToGain(decibels_[size_t(v.group)]);
    const float gain = v.gain * bus;
    const std::vector<float>* samples = &v.clip->samples();
    for (size_t i = 0; i < frames; ++i) {
        if (v.position >= samples->size()) {
            if (v.next) {
                // The clip that ends goes on a moment longer from its own opening (its
                // continuation when it loops) while the queued one fades in: no step between
                // two pieces.
                v.position -= samples->size();
                v.fading = std::move(v.clip);
                v.fadePosition = 0;
                v.clip = std::move(v.next);
                v.next.reset();
                ++v.takeovers;
                samples = &v.clip->samples();
            } else if (v.loop) {
                v.position = 0;
            } else {
                return false;
            }
        }
        float x = (*samples)[v.position];
        if (v.fading) {
            const auto& old = v.fading->samples();
            const float w = float(v.fadePosition) / float(kCrossfadeFrames);
            x = x * w + old[v.fadePosition % old.size()] * (1.f - w);
            if (++v.fadePosition >= kCrossfadeFrames) v.fading.reset();
        }
        out[i] += x * gain;
        ++v.position;
    }
    return v.position < samples->size() || v.next || v.loop;
}

}  // namespace Engine::Audio
