#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Audio::Synth {

// Building blocks for sounds made in code. Every function adds into a mono buffer at
// kSampleRate, starting at a time in seconds; the buffer grows as needed.
using Buffer = std::vector<float>;

// Equal-tempered frequency of a MIDI note (69 = A4 = 440 Hz).
float NoteFrequency(float midiNote);

enum class Tone {
    Sine,
    Marimba,  // wooden bar: fundamental with a quickly fading fourth harmonic
    Bell,     // glassy: two-operator FM with an inharmonic ratio
    Pluck,    // plucked string (Karplus-Strong)
    Bass,     // round low sine with a touch of second harmonic
    Brass,    // bright and soft-edged: band-limited saw with a closing filter
    Pad,      // slow, soft chord layer: two detuned triangles
};

struct Note {
    float frequency = 440.f;
    float duration = 0.3f;  // seconds until the release starts (decaying tones fade on their own)
    float amplitude = 0.3f;
    Tone tone = Tone::Sine;
    float glideTo = 0.f;  // > 0: the pitch slides to this frequency over the duration
    float decay = 0.f;    // > 0: exponential decay time constant in seconds instead of the tone's
};

void AddNote(Buffer& out, double start, const Note& note);

// A burst of noise through a one-pole band (low and high corner in Hz, which may glide), with an
// attack and an exponential decay. Deterministic for a seed.
struct NoiseBurst {
    float duration = 0.2f;
    float amplitude = 0.1f;
    float lowFrom = 500.f, lowTo = 500.f;    // low-pass corner
    float highFrom = 100.f, highTo = 100.f;  // high-pass corner
    float attack = 0.005f;
    float decay = 0.05f;
    uint32_t seed = 1;
};
void AddNoise(Buffer& out, double start, const NoiseBurst& burst);

// A kick drum: a sine dropping in pitch.
void AddKick(Buffer& out, double start, float amplitude);

// Scales the buffer so that its largest sample is `peak`.
void Normalize(Buffer& out, float peak);
// Short fades at both ends so a clip starts and stops without a click.
void FadeEdges(Buffer& out, float inSeconds, float outSeconds);
// Folds everything past `frames` back onto the start and cuts there: a piece that rings over
// its end then loops seamlessly, since its tail sounds over its own beginning.
void WrapTail(Buffer& out, size_t frames);
size_t Frames(double seconds);

}  // namespace Engine::Audio::Synth
