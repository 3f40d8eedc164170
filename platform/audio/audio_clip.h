#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Engine::Audio {

// Every clip is kept as mono float samples at this rate; the output mixes at the same rate.
inline constexpr int kSampleRate = 44100;

// An immutable sound: mono samples in [-1, 1] at kSampleRate. A clip made by a renderer knows its
// length at once and renders its samples the first time they are read, so a run whose sound is
// never heard (no device, no capture) never pays for them.
class AudioClip {
public:
    using Renderer = std::function<std::vector<float>()>;

    // Samples at any rate (resampled linearly); NaN and out-of-range values are clamped.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> mono,
                                                        int sampleRate = kSampleRate);
    // Interleaved 16-bit frames with any channel count, mixed down to mono.
    static std::shared_ptr<const AudioClip> FromPcm16(std::string name,
                                                      std::span<const int16_t> interleaved,
                                                      int channels, int sampleRate);
    // The renderer's result is cut or padded with silence to exactly `frames` samples.
    static std::shared_ptr<const AudioClip> Deferred(std::string name, size_t frames,
                                                     Renderer render);

    const std::string& name() const { return name_; }
    size_t frames() const { return frames_; }
    float length() const { return float(frames_) / float(kSampleRate); }
    int frequency() const { return kSampleRate; }
    // Safe from any thread; the first call of a deferred clip renders it.
    const std::vector<float>& samples() const;
    bool rendered() const;

    AudioClip(std::string name, size_t frames, Renderer render);

private:
    std::string name_;
    size_t frames_;
    Renderer render_;
    mutable std::once_flag once_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> rendered_ = false;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine::Audio
