#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/object.h"

namespace Engine::Audio {

// A playback source on an object: one clip played, paused, resumed or stopped, plus any number
// of overlapping one-shots. Its voices end in the mixer bus it outputs to.
class AudioSource : public Component {
public:
    ClipPtr clip;  // what Play plays
    bool loop = false;
    MixerGroup outputAudioMixerGroup = MixerGroup::Master;

    float volume() const { return volume_; }
    // Also changes the clip that is playing now (one-shots keep the level they started at).
    void SetVolume(float volume);
    void SetLoop(bool looping);

    // From the start of the clip, cutting what the source's own clip was playing.
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();
    // Another voice at volume x scale, overlapping whatever plays.
    void PlayOneShot(const ClipPtr& oneShot, float volumeScale = 1.f);
    // When the playing clip ends, the source goes on with this one without a gap; clip() then
    // names it.
    void SetNextClip(ClipPtr next);

    // The clip or a one-shot is sounding (a paused clip is not).
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip that plays (or is paused).
    float time() const;
    // The clip playing now: differs from `clip` once a queued one has taken over.
    ClipPtr playingClip() const;
    // Counts the queued clips that have taken over since the last Play.
    uint32_t takeovers() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioMixer& Mixer() const;
    void ForgetFinished() const;

    float volume_ = 1.f;
    AudioMixer::VoiceId main_ = 0;
    mutable std::vector<AudioMixer::VoiceId> oneShots_;
};

}  // namespace Engine::Audio
