/*
 * Owns the mixer and decides what drives it: the device's own thread, or EndOfFrame following the
 * game clock when sound is captured or discarded. Application pause, lost focus and a stopped time
 * scale are kept as separate flags and joined in UpdateSuspension, so sound resumes only when all
 * three have cleared. In capture mode the samples pile up in memory until Finish writes them.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/audio/wav_file.h"
#include "platform/engine/log.h"

namespace Engine::Audio {

AudioSystem::AudioSystem(AudioOptions options, std::string assetsDir)
    : output_(options.output),
      capturePath_(std::move(options.capturePath)),
      clips_(std::move(assetsDir)) {
    if (output_ == AudioOutput::Device) {
        std::string error;
        device_ = AudioDevice::Open(mixer_, &error);
        if (!device_) {
            Log::Warning("No sound device (" + error + "); the game runs silent");
            // From here on EndOfFrame moves the voices by the game clock, so clips still end and
            // queued ones still take over without a device.
            output_ = AudioOutput::Null;
        } else {
            // These two go together: the device's thread no longer renders clips itself, so they
            // have to be rendered ahead elsewhere.
            mixer_.SetRenderOnDemand(false);
            clips_.SetRenderAhead(true);
        }
    }
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Install(Runtime& runtime, AudioOptions options) {
    if (auto* existing = runtime.GetSystem<AudioSystem>()) {
        Log::Error("The sound system is already set up; the first one stays");
        return *existing;
    }
    return runtime.AddSystem(
        std::make_unique<AudioSystem>(std::move(options), runtime.resources().assetsDir()));
}

AudioSystem& AudioSystem::Of(Runtime& runtime) {
    if (auto* existing = runtime.GetSystem<AudioSystem>()) return *existing;
    // First use without an Install sets the system up with default options; a later Install then
    // keeps this one and ignores its own options.
    return Install(runtime, {});
}

void AudioSystem::SetApplicationPaused(bool paused) {
    paused_ = paused;
    UpdateSuspension();
}

void AudioSystem::SetApplicationFocused(bool focused) {
    unfocused_ = !focused;
    UpdateSuspension();
}

void AudioSystem::UpdateSuspension() {
    const bool suspend = paused_ || unfocused_ || gameStopped_;
    // EndOfFrame and the application may report in any order; the device is touched only when the
    // combined result changes.
    if (suspend == mixer_.suspended()) return;
    mixer_.SetSuspended(suspend);
    if (device_) device_->SetPaused(suspend);
}

void AudioSystem::EndOfFrame(Runtime& runtime) {
    const TimeState& time = runtime.time();
    const bool stopped = time.timeScale <= 0.f;
    if (stopped != gameStopped_) {
        gameStopped_ = stopped;
        UpdateSuspension();
    }
    if (output_ == AudioOutput::Device) return;  // the device keeps its own clock
    // Mix up to the game clock: the same frames always give the same samples.
    const auto due = int64_t(std::llround(time.time * double(kSampleRate)));
    if (due <= framesDone_) return;
    // Taking the difference of rounded totals keeps rounding errors from adding up: at 64 frames a
    // second most steps are 689 samples, but the eighth goes from 4823 to 5513, which is 690.
    const auto frames = size_t(due - framesDone_);
    framesDone_ = due;
    if (output_ == AudioOutput::Null) {
        mixer_.Advance(frames);
        return;
    }
    block_.resize(frames);
    // A suspended mixer still fills the block with silence, so the capture stays in step with the
    // game clock.
    mixer_.Mix(block_.data(), frames);
    for (float v : block_)
        captured_.push_back(int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f)));
}

bool AudioSystem::Finish(std::string* error) {
    if (output_ != AudioOutput::Capture || finished_) return true;
    // Set before writing, so the file is written at most once; later calls return true without
    // touching it.
    finished_ = true;
    WavData wav;
    wav.channels = 1;
    wav.sampleRate = kSampleRate;
    wav.samples = captured_;
    return WriteWav(capturePath_, wav, error);
}

}  // namespace Engine::Audio
