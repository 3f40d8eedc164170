/*
 * Builds clips from raw samples, 16-bit frames or a render function, all filled through one lazy
 * path. FromPcm16 mixes down and hands over to FromSamples, which resamples at once and wraps the
 * result in a renderer, so samples() treats both kinds alike. The frame count is fixed at
 * construction, which lets the mixer move a voice along before its clip has been rendered.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

namespace {

float Sanitized(float v) {
    // std::clamp would let NaN through, so this test has to come first; infinities become silence,
    // not full scale.
    if (!std::isfinite(v)) return 0.f;
    return std::clamp(v, -1.f, 1.f);
}

std::vector<float> Resampled(std::vector<float> in, int fromRate) {
    if (fromRate == kSampleRate || in.empty() || fromRate <= 0) return in;
    const double step = double(fromRate) / double(kSampleRate);
    // Output positions stop at the last input sample: 3 samples at 22050 Hz give a step of 0.5 and
    // 2 / 0.5 + 1 = 5 frames, the second halfway between the first two inputs.
    const auto frames = size_t(std::floor(double(in.size() - 1) / step)) + 1;
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double at = double(i) * step;
        const auto j = size_t(at);
        const double f = at - double(j);
        const float next = j + 1 < in.size() ? in[j + 1] : in[j];
        out[i] = float(double(in[j]) * (1.0 - f) + double(next) * f);
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, size_t frames, Renderer render)
    : name_(std::move(name)), frames_(frames), render_(std::move(render)) {}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> mono,
                                                        int sampleRate) {
    std::vector<float> ready = Resampled(std::move(mono), sampleRate);
    for (float& v : ready) v = Sanitized(v);
    const size_t frames = ready.size();
    // std::function needs a copyable callable, so the buffer sits behind a shared pointer. Moving
    // it out empties it, which works because samples() runs the renderer once.
    auto shared = std::make_shared<std::vector<float>>(std::move(ready));
    return std::make_shared<AudioClip>(std::move(name), frames,
                                       [shared] { return std::move(*shared); });
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm16(std::string name,
                                                      std::span<const int16_t> interleaved,
                                                      int channels, int sampleRate) {
    channels = std::max(1, channels);
    // The division drops an incomplete last frame, so the inner loop stays inside the span.
    std::vector<float> mono(interleaved.size() / size_t(channels));
    for (size_t i = 0; i < mono.size(); ++i) {
        float sum = 0.f;
        for (int c = 0; c < channels; ++c)
            sum += float(interleaved[i * size_t(channels) + size_t(c)]);
        // Dividing by the channel count averages them: a stereo frame of 16384 and 0 gives 16384 /
        // 65536 = 0.25.
        mono[i] = sum / (32768.f * float(channels));
    }
    return FromSamples(std::move(name), std::move(mono), sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, size_t frames,
                                                     Renderer render) {
    return std::make_shared<AudioClip>(std::move(name), frames, std::move(render));
}

const std::vector<float>& AudioClip::samples() const {
    std::call_once(once_, [this] {
        if (render_) samples_ = render_();
        samples_.resize(frames_, 0.f);
        for (float& v : samples_) v = Sanitized(v);
        // Set last, because the mixer reads this flag from another thread to decide whether the
        // samples are ready.
        rendered_ = true;
    });
    return samples_;
}

bool AudioClip::rendered() const {
    return rendered_;
}

}  // namespace Engine::Audio
