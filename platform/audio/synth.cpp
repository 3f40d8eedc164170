/*
 * Synthesises notes, noise and drums by summing them into a shared mono float buffer. Each Add
 * function turns its start time into a frame index, grows the buffer through Reserve and adds its
 * samples to what is there, so sounds may overlap and come in any order. Nothing is clipped on the
 * way, so a sum may pass 1. Normalize, FadeEdges and WrapTail then work on the buffer as a whole,
 * and anything added after them escapes their effect.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

namespace Engine::Audio::Synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kRate = float(kSampleRate);

// Only ever grows the buffer, filling with silence, so samples of earlier sounds stay in place.
void Reserve(Buffer& out, size_t end) {
    if (out.size() < end) out.resize(end, 0.f);
}

// Time constant of the natural decay of each tone, and how long it is left to ring.
float NaturalDecay(Tone tone) {
    // Zero marks a sustained tone: AddNote holds it for its duration and then releases it instead
    // of letting it decay.
    switch (tone) {
        case Tone::Marimba:
            return 0.22f;
        case Tone::Bell:
            return 0.55f;
        case Tone::Pluck:
            return 0.25f;
        case Tone::Bass:
            return 0.4f;
        case Tone::Brass:
            return 0.0f;
        case Tone::Pad:
            return 0.0f;
        case Tone::Sine:
            return 0.0f;
    }
    return 0.f;
}

// Sine of a phase in cycles, in float: fast enough for thousands of notes.
float Sin(double cycles) {
    // A float loses the fraction of a large number, which is why AddNote wraps its phases to stay
    // near one cycle.
    return std::sin(float(kTwoPi) * float(cycles));
}

float Triangle(double phase) {
    // Dropping the whole cycles lets any phase in: 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
    const double p = phase - std::floor(phase);
    return float(4.0 * std::fabs(p - 0.5) - 1.0);
}

// A saw made of its first harmonics below a limit, so it has no aliasing.
float SoftSaw(double phase, float frequency) {
    float sum = 0.f;
    // At 1000 Hz this gives 6 harmonics; low notes stop at 12 to bound the cost, and notes above
    // 6000 Hz keep the fundamental alone.
    const int harmonics = std::clamp(int(6000.f / std::max(frequency, 20.f)), 1, 12);
    for (int k = 1; k <= harmonics; ++k) sum += Sin(phase * k) / float(k);
    return sum * 0.55f;
}

struct Lcg {
    uint32_t state;
    float Next() {
        // Unsigned overflow is the modulus here. The low bits of such a generator repeat quickly,
        // so only the top 24 are used, which scale to -1 up to just below 1.
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 23) - 1.f;
    }
};

}  // namespace

float NoteFrequency(float midiNote) {
    // Twelve semitones double the pitch: note 81 gives 880 Hz and note 57 gives 220 Hz.
    return 440.f * std::pow(2.f, (midiNote - 69.f) / 12.f);
}

size_t Frames(double seconds) {
    // Negative times count as 0, so a start before the buffer lands on its first frame.
    return size_t(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

void AddNote(Buffer& out, double start, const Note& n) {
    // An explicit decay turns even a sustained tone such as Brass into a decaying one. The decay
    // runs from the start of the note, so the duration only lengthens the ring and times the
    // glide: a Marimba of 0.3 s rings for 0.3 + 4 * 0.22 = 1.18 s.
    const float tau = n.decay > 0.f ? n.decay : NaturalDecay(n.tone);
    const bool decaying = tau > 0.f;
    const float release = n.tone == Tone::Pad ? 0.25f : 0.04f;
    // Four time constants bring a decaying tone below -34 dB, where the end fade takes it.
    const float ring = decaying ? std::max(n.duration, 0.f) + 4.f * tau : n.duration + release;
    const size_t begin = Frames(start);
    const size_t length = Frames(ring);
    Reserve(out, begin + length);
    const float attack = n.tone == Tone::Pad     ? 0.12f
                         : n.tone == Tone::Brass ? 0.03f
                         : n.tone == Tone::Bass  ? 0.006f
                                                 : 0.003f;

    // Karplus-Strong string: a delay line of one period of noise, averaged as it circulates.
    std::vector<float> line;
    size_t lineAt = 0;
    if (n.tone == Tone::Pluck) {
        // One period of the pitch in samples. The floor of 30 Hz bounds the length, and at least
        // two samples are needed for the averaging with a neighbour.
        line.resize(std::max<size_t>(2, size_t(kRate / std::max(n.frequency, 30.f))));
        // Seeding from the pitch makes a note render the same way each time.
        Lcg noise{uint32_t(n.frequency * 977.f) + 7u};
        float smooth = 0.f;
        // Each value is averaged with the smoothed one before it, which takes the harshest highs
        // out of the pluck.
        for (float& v : line) v = smooth = 0.5f * smooth + 0.5f * noise.Next();
    }

    // Each partial that is not a whole multiple of the pitch keeps its own phase, so the wrap of
    // the main phase never shows as a step.
    double phase = 0.0, modPhase = 0.0, upperPhase = 0.0, detunedPhase = 0.0;
    float filter = 0.f;
    // Exponential curves as running products: one multiply a sample instead of an exp.
    const float decayStep = decaying ? std::exp(-1.f / (tau * kRate)) : 1.f;
    const float partialStep4 = std::exp(-1.f / (0.03f * kRate));
    const float partialStep9 = std::exp(-1.f / (0.012f * kRate));
    const float indexStep = std::exp(-1.f / (0.25f * kRate));
    const float filterStep = std::exp(-1.f / (0.15f * kRate));
    float decayEnv = 1.f, partial4 = 1.f, partial9 = 1.f, indexEnv = 1.f, filterEnv = 1.f;
    // High bells get a gentler modulation: their sidebands would otherwise reach past hearing
    // and fold back as hiss.
    const float bellIndex = std::clamp(700.f / std::max(n.frequency, 1.f), 0.12f, 1.f);
    const float glideRatio = n.glideTo > 0.f ? n.glideTo / n.frequency : 1.f;
    for (size_t i = 0; i < length; ++i) {
        const float t = float(i) / kRate;
        float freq = n.frequency;
        if (n.glideTo > 0.f) {
            // The glide moves by equal ratios, so it sounds even: from 200 to 800 Hz the ratio is
            // 4, and halfway the pitch is 200 * 4^0.5 = 400 Hz. With no duration the note sits at
            // the target from the start.
            const float progress = n.duration > 0.f ? std::min(t / n.duration, 1.f) : 1.f;
            freq = n.frequency * std::pow(glideRatio, progress);
        }
        phase += freq / kRate;
        if (phase >= 1.0) phase -= 1.0;
        upperPhase += freq * 9.8 / kRate;
        if (upperPhase >= 1.0) upperPhase -= 1.0;
        detunedPhase += freq * 1.004 / kRate;
        if (detunedPhase >= 1.0) detunedPhase -= 1.0;
        float env = std::min(t / attack, 1.f);
        if (decaying) env *= decayEnv;
        decayEnv *= decayStep;
        // A Pad held for 1 s is at half level at 1.125 s and silent at 1.25 s.
        if (!decaying && t > n.duration) env *= std::max(0.f, 1.f - (t - n.duration) / release);
        // Decaying tones still end softly at the close of their ring.
        if (decaying && t > ring - 0.02f) env *= std::max(0.f, (ring - t) / 0.02f);

        float v = 0.f;
        switch (n.tone) {
            case Tone::Sine:
                v = Sin(phase);
                break;
            case Tone::Marimba:
                v = Sin(phase);
                // Skips two sines per sample once the fourth harmonic is inaudible, after about
                // 0.28 s; the upper partial fades faster and is gone by then.
                if (partial4 > 1e-4f)
                    v += 0.35f * partial4 * Sin(phase * 4.0) + 0.12f * partial9 * Sin(upperPhase);
                partial4 *= partialStep4;
                partial9 *= partialStep9;
                break;
            case Tone::Bell: {
                modPhase += freq * 3.51 / kRate;
                if (modPhase >= 1.0) modPhase -= 1.0;
                // The modulation depth falls from 1.85 to 0.25 (before the scaling for high
                // notes), so the strike is bright and the ring nearly pure.
                const float index = (1.6f * indexEnv + 0.25f) * bellIndex;
                indexEnv *= indexStep;
                v = std::sin(float(kTwoPi) * float(phase) + index * Sin(modPhase));
                break;
            }
            case Tone::Pluck: {
                const size_t next = (lineAt + 1) % line.size();
                v = line[lineAt];
                // Averaging neighbours dulls the high harmonics first, as on a real string, and
                // the factor of 2 * 0.498 = 0.996 drains a little level on each pass.
                line[lineAt] = 0.498f * (line[lineAt] + line[next]);
                lineAt = next;
                v *= 1.6f;
                break;
            }
            case Tone::Bass:
                v = Sin(phase) + 0.25f * Sin(phase * 2.0);
                break;
            case Tone::Brass: {
                const float raw = SoftSaw(phase, freq);
                // The filter opens with the attack and closes a little after: a soft blare.
                const float corner = 0.08f + 0.25f * filterEnv;
                filterEnv *= filterStep;
                filter += corner * (raw - filter);
                v = filter * 1.4f;
                break;
            }
            case Tone::Pad:
                // The detuning of 1.004 makes the two layers beat slowly: at 440 Hz the other runs
                // at 441.76 Hz, so they drift through each other 1.76 times a second.
                v = 0.5f * (Triangle(phase) + Triangle(detunedPhase));
                break;
        }
        out[begin + i] += v * env * n.amplitude;
    }
}

// The band comes from two one-pole low-passes in a row: the second follows the output of the
// first, and subtracting it leaves what lies between the two corners.
void AddNoise(Buffer& out, double start, const NoiseBurst& b) {
    const size_t begin = Frames(start);
    const size_t length = Frames(b.duration);
    Reserve(out, begin + length);
    Lcg noise{b.seed * 2654435761u + 1u};
    float low = 0.f, lowOfHigh = 0.f;
    const float decayStep = std::exp(-1.f / (std::max(b.decay, 1e-4f) * kRate));
    float decayEnv = 1.f;
    // Fixed corners keep the coefficients computed once below, which spares two exponentials per
    // sample.
    const bool gliding = b.lowFrom != b.lowTo || b.highFrom != b.highTo;
    float a = 1.f - std::exp(float(-kTwoPi) * b.lowFrom / kRate);
    // A high-pass corner of 0 Hz gives a coefficient of 0, so nothing is subtracted and the lows
    // stay in.
    float h = 1.f - std::exp(float(-kTwoPi) * b.highFrom / kRate);
    for (size_t i = 0; i < length; ++i) {
        const float t = float(i) / kRate;
        const float p = b.duration > 0.f ? t / b.duration : 1.f;
        const float lowHz = b.lowFrom + (b.lowTo - b.lowFrom) * p;
        const float highHz = b.highFrom + (b.highTo - b.highFrom) * p;
        if (gliding) {
            a = 1.f - std::exp(float(-kTwoPi) * lowHz / kRate);
            h = 1.f - std::exp(float(-kTwoPi) * highHz / kRate);
        }
        low += a * (noise.Next() - low);
        lowOfHigh += h * (low - lowOfHigh);
        // The lower bound on the attack avoids dividing by zero when it is 0.
        float env = std::min(t / std::max(b.attack, 1e-4f), 1.f) * decayEnv;
        decayEnv *= decayStep;
        if (t > b.duration - 0.01f) env *= std::max(0.f, (b.duration - t) / 0.01f);
        out[begin + i] += (low - lowOfHigh) * env * b.amplitude * 3.f;
    }
}

void AddKick(Buffer& out, double start, float amplitude) {
    const size_t begin = Frames(start);
    const size_t length = Frames(0.35);
    Reserve(out, begin + length);
    double phase = 0.0;
    for (size_t i = 0; i < length; ++i) {
        const float t = float(i) / kRate;
        const float freq = 48.f + 90.f * std::exp(-t / 0.04f);
        // The phase is accumulated because the pitch falls from 138 towards 48 Hz; multiplying the
        // current pitch by the time would bend the sweep.
        phase += freq / kRate;
        float env = std::min(t / 0.002f, 1.f) * std::exp(-t / 0.09f);
        // The decay is still at about 2.5 percent here, so the last 20 ms are faded to avoid a
        // click.
        if (t > 0.33f) env *= (0.35f - t) / 0.02f;
        out[begin + i] += Sin(phase) * env * amplitude;
    }
}

void Normalize(Buffer& out, float peak) {
    float top = 0.f;
    for (float v : out) top = std::max(top, std::fabs(v));
    // A silent or empty buffer is left alone, as there is no peak to divide by.
    if (top <= 0.f) return;
    const float k = peak / top;
    for (float& v : out) v *= k;
}

void FadeEdges(Buffer& out, float inSeconds, float outSeconds) {
    const size_t in = std::min(Frames(inSeconds), out.size());
    // The first sample becomes exactly 0, and the loop below does the same for the last. A fade
    // longer than the buffer is cut to its length, and one of no frames skips its loop and so
    // never divides by zero.
    for (size_t i = 0; i < in; ++i) out[i] *= float(i) / float(in);
    const size_t fade = std::min(Frames(outSeconds), out.size());
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / float(fade);
}

void WrapTail(Buffer& out, size_t frames) {
    if (frames == 0) {
        out.clear();
        return;
    }
    out.resize(std::max(out.size(), frames), 0.f);
    // The remainder folds a tail of several lengths too: with 100 frames, sample 250 is added to
    // sample 50. A buffer shorter than the loop was padded with silence above.
    for (size_t i = frames; i < out.size(); ++i) out[i % frames] += out[i];
    out.resize(frames);
}

}  // namespace Engine::Audio::Synth
