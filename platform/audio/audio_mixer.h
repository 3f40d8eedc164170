#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Engine::Audio {

// The buses every source ends in. Music and SFX feed Master.
enum class MixerGroup { Master = 0, Music = 1, SFX = 2 };

// The software mixer all backends share: voices (a clip playing at a gain on a bus), bus volumes
// exposed as named parameters in decibels, and a limiter on the master bus so that no sum of
// voices ever clips. The device pulls samples from its own thread, so every call locks.
class AudioMixer {
public:
    using VoiceId = uint64_t;
    static constexpr float kSilentDecibels = -80.f;
    // The limiter holds peaks at this level; the output never reaches full scale.
    static constexpr float kCeiling = 0.89f;

    struct VoiceState {
        ClipPtr clip;     // the clip playing now (a queued one once it has taken over)
        size_t position;  // in frames
        bool paused;
        uint32_t takeovers;  // how many queued clips have taken over so far
    };

    AudioMixer();

    // The exposed parameters "MasterVolume", "MusicVolume" and "SFXVolume", in decibels; at or
    // below -80 dB a bus is silent. False for a name the mixer does not expose.
    bool SetFloat(const std::string& name, float decibels);
    bool GetFloat(const std::string& name, float& decibels) const;
    float BusGain(MixerGroup group) const;

    VoiceId Start(ClipPtr clip, float gain, MixerGroup group, bool loop);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetGain(VoiceId id, float gain);
    void SetLoop(VoiceId id, bool loop);
    // When the voice reaches the end of its clip it goes on with this one, without a gap.
    void Queue(VoiceId id, ClipPtr next);
    // Nothing once the voice has finished or was stopped.
    std::optional<VoiceState> Query(VoiceId id) const;
    size_t voiceCount() const;

    // While suspended (the application paused or lost focus) the output is silent and no voice
    // moves on.
    void SetSuspended(bool suspended);
    bool suspended() const;
    // Off for the device: a voice whose clip is still being synthesised elsewhere waits silent
    // at its start instead of holding up the sound card's thread. On (the default) the mix
    // synthesises what it needs, so a capture never depends on timing.
    void SetRenderOnDemand(bool onDemand);

    // Mixes the next frames into out (mono, overwritten).
    void Mix(float* out, size_t frames);
    // Moves every voice on without making sound (no device and no capture).
    void Advance(size_t frames);

private:
    struct Voice {
        ClipPtr clip;
        ClipPtr next;
        size_t position = 0;
        float gain = 1.f;
        MixerGroup group = MixerGroup::Master;
        bool loop = false;
        bool paused = false;
        uint32_t takeovers = 0;
        ClipPtr fading;  // the clip a queued one has just taken over from
        size_t fadePosition = 0;
    };
    // About 12 ms: long enough to hide a step between two pieces, too short to hear as a fade.
    static constexpr size_t kCrossfadeFrames = 512;
    bool MixVoice(Voice& voice, size_t frames, float* out);
    void Step(size_t frames, float* out);
    static bool MoveOn(Voice& voice, size_t frames);

    mutable std::mutex mutex_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    std::array<float, 3> decibels_{0.f, 0.f, 0.f};
    std::map<std::string, MixerGroup> exposed_;
    bool suspended_ = false;
    bool renderOnDemand_ = true;
    float limiterGain_ = 1.f;
};

// 10^(dB/20), and 0 at or below the silent level.
float DecibelsToGain(float decibels);

}  // namespace Engine::Audio
