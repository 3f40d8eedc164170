#include "core/audio/sounds/effect_designs.h"

#include <array>

#include "core/audio/sounds/game_sounds_bank.h"

namespace KelvraCore::Audio::Sounds {

namespace {

using namespace Engine::Audio::Synth;

float Hz(float midi) {
    return NoteFrequency(midi);
}

Note Make(Tone tone, float midi, float duration, float amplitude) {
    Note n;
    n.tone = tone;
    n.frequency = Hz(midi);
    n.duration = duration;
    n.amplitude = amplitude;
    return n;
}

Note Glide(float from, float to, float duration, float amplitude, float decay) {
    Note n;
    n.tone = Tone::Sine;
    n.frequency = from;
    n.glideTo = to;
    n.duration = duration;
    n.amplitude = amplitude;
    n.decay = decay;
    return n;
}

// Button tap: a short, soft wooden click.
Buffer Tap(int) {
    Buffer b;
    AddNote(b, 0.0, Glide(1500.f, 950.f, 0.03f, 0.5f, 0.018f));
    NoiseBurst tick;
    tick.duration = 0.015f;
    tick.amplitude = 0.15f;
    tick.lowFrom = tick.lowTo = 6000.f;
    tick.highFrom = tick.highTo = 1500.f;
    tick.attack = 0.0005f;
    tick.decay = 0.004f;
    AddNoise(b, 0.0, tick);
    return b;
}

// Buying a group: a bubbly plop and a bright marimba note.
Buffer Purchase(int) {
    Buffer b;
    AddNote(b, 0.0, Glide(260.f, 640.f, 0.09f, 0.55f, 0.07f));
    AddNote(b, 0.05, Make(Tone::Marimba, 79.f, 0.1f, 0.4f));   // G5
    AddNote(b, 0.11, Make(Tone::Marimba, 84.f, 0.1f, 0.25f));  // C6
    return b;
}

// A group landing: a low, soft thud, three slightly different bodies.
Buffer Land(int variant) {
    static constexpr std::array<float, 3> kPitch{1.f, 0.88f, 1.12f};
    const float k = kPitch[size_t(variant) % kPitch.size()];
    Buffer b;
    AddNote(b, 0.0, Glide(170.f * k, 75.f * k, 0.12f, 0.6f, 0.05f));
    NoiseBurst thump;
    thump.duration = 0.08f;
    thump.amplitude = 0.2f;
    thump.lowFrom = thump.lowTo = 500.f;
    thump.highFrom = thump.highTo = 60.f;
    thump.decay = 0.025f;
    thump.seed = uint32_t(variant + 3);
    AddNoise(b, 0.0, thump);
    return b;
}

// A merge: a marimba note with a glassy bell above, each level a step up a major pentatonic
// scale, led in by a short upward bloop.
Buffer Merge(int level) {
    static constexpr std::array<int, MERGE_NOTE_COUNT> kSteps{0,  2,  4,  7,  9,  12,
                                                              14, 16, 19, 21, 24, 26};
    const float midi = 72.f + float(kSteps[size_t(level) % kSteps.size()]);  // from C5
    Buffer b;
    AddNote(b, 0.0, Glide(Hz(midi) * 0.5f, Hz(midi), 0.05f, 0.3f, 0.05f));
    AddNote(b, 0.03, Make(Tone::Marimba, midi, 0.1f, 0.55f));
    AddNote(b, 0.03, Make(Tone::Bell, midi + 12.f, 0.1f, 0.12f));
    return b;
}

// A sale: two coin chimes, high and metallic, with a little sparkle.
Buffer Sell(int) {
    Buffer b;
    Note first = Make(Tone::Bell, 83.f, 0.05f, 0.4f);  // B5
    first.decay = 0.18f;
    Note second = Make(Tone::Bell, 88.f, 0.05f, 0.45f);  // E6
    second.decay = 0.35f;
    AddNote(b, 0.0, first);
    AddNote(b, 0.075, second);
    Note glint = Make(Tone::Sine, 100.f, 0.02f, 0.06f);
    glint.decay = 0.05f;
    AddNote(b, 0.08, glint);
    return b;
}

// Diamonds: a fast glassy arpeggio up an E major chord with a shimmer on top.
Buffer Diamond(int) {
    Buffer b;
    const std::array<float, 4> notes{88.f, 92.f, 95.f, 100.f};
    for (size_t i = 0; i < notes.size(); ++i) {
        Note n = Make(Tone::Bell, notes[i], 0.05f, 0.3f);
        n.decay = 0.3f;
        AddNote(b, 0.06 * double(i), n);
    }
    NoiseBurst shimmer;
    shimmer.duration = 0.6f;
    shimmer.amplitude = 0.04f;
    shimmer.lowFrom = shimmer.lowTo = 12000.f;
    shimmer.highFrom = shimmer.highTo = 6000.f;
    shimmer.attack = 0.1f;
    shimmer.decay = 0.2f;
    AddNoise(b, 0.1, shimmer);
    return b;
}

// A new colour: a rising arpeggio over a soft swelling chord.
Buffer NewColor(int) {
    Buffer b;
    const std::array<float, 6> notes{72.f, 76.f, 79.f, 84.f, 88.f, 91.f};
    for (size_t i = 0; i < notes.size(); ++i) {
        AddNote(b, 0.07 * double(i), Make(Tone::Marimba, notes[i], 0.1f, 0.35f));
        AddNote(b, 0.07 * double(i), Make(Tone::Bell, notes[i] + 12.f, 0.1f, 0.08f));
    }
    for (float midi : {60.f, 64.f, 67.f, 72.f}) AddNote(b, 0.0, Make(Tone::Pad, midi, 1.0f, 0.1f));
    return b;
}

// Area expansion: an airy whoosh that opens up into a chord.
Buffer AreaExpand(int) {
    Buffer b;
    NoiseBurst whoosh;
    whoosh.duration = 0.5f;
    whoosh.amplitude = 0.3f;
    whoosh.lowFrom = 300.f;
    whoosh.lowTo = 5000.f;
    whoosh.highFrom = 100.f;
    whoosh.highTo = 1200.f;
    whoosh.attack = 0.3f;
    whoosh.decay = 0.5f;
    AddNoise(b, 0.0, whoosh);
    for (float midi : {72.f, 76.f, 79.f}) AddNote(b, 0.38, Make(Tone::Marimba, midi, 0.2f, 0.3f));
    AddNote(b, 0.38, Make(Tone::Bell, 84.f, 0.2f, 0.12f));
    return b;
}

// Next level: a short brass fanfare ending on a held major chord with bells.
Buffer NextLevel(int) {
    Buffer b;
    const double beat = 0.13;
    AddNote(b, 0.0, Make(Tone::Brass, 67.f, 0.1f, 0.3f));         // G4
    AddNote(b, beat, Make(Tone::Brass, 72.f, 0.1f, 0.3f));        // C5
    AddNote(b, 2 * beat, Make(Tone::Brass, 76.f, 0.1f, 0.3f));    // E5
    AddNote(b, 3 * beat, Make(Tone::Brass, 79.f, 0.85f, 0.34f));  // G5, held
    for (float midi : {60.f, 64.f, 67.f})
        AddNote(b, 3 * beat, Make(Tone::Brass, midi, 0.85f, 0.16f));
    AddKick(b, 3 * beat, 0.3f);
    for (int i = 0; i < 4; ++i)
        AddNote(b, 3 * beat + 0.08 * i, Make(Tone::Bell, 84.f + float(i * 4 % 12), 0.05f, 0.08f));
    return b;
}

// A pop-up opening: a friendly upward bloop and a bell.
Buffer PopUpOpen(int) {
    Buffer b;
    AddNote(b, 0.0, Glide(420.f, 840.f, 0.12f, 0.45f, 0.1f));
    AddNote(b, 0.06, Make(Tone::Bell, 81.f, 0.05f, 0.2f));  // A5
    return b;
}

// The wheel's pin passing a peg: a tiny woody tick.
Buffer PinTick(int) {
    Buffer b;
    Note tick = Make(Tone::Marimba, 98.f, 0.01f, 0.45f);
    tick.decay = 0.012f;
    AddNote(b, 0.0, tick);
    NoiseBurst click;
    click.duration = 0.01f;
    click.amplitude = 0.12f;
    click.lowFrom = click.lowTo = 8000.f;
    click.highFrom = click.highTo = 2000.f;
    click.attack = 0.0003f;
    click.decay = 0.003f;
    AddNoise(b, 0.0, click);
    return b;
}

// The elevator delivering: a two-note lift bell, high then lower.
Buffer ElevatorCollect(int) {
    Buffer b;
    Note high = Make(Tone::Bell, 88.f, 0.1f, 0.4f);  // E6
    high.decay = 0.4f;
    Note low = Make(Tone::Bell, 84.f, 0.1f, 0.4f);  // C6
    low.decay = 0.5f;
    AddNote(b, 0.0, high);
    AddNote(b, 0.24, low);
    return b;
}

// A gift: a rising run of bells that settles on a bright chord.
Buffer Gift(int) {
    Buffer b;
    const std::array<int, 8> steps{0, 2, 4, 7, 9, 12, 14, 16};
    for (size_t i = 0; i < steps.size(); ++i) {
        Note n = Make(Tone::Bell, 76.f + float(steps[i]), 0.04f, 0.22f);
        n.decay = 0.25f;
        AddNote(b, 0.055 * double(i), n);
    }
    for (float midi : {79.f, 83.f, 86.f}) AddNote(b, 0.5, Make(Tone::Marimba, midi, 0.3f, 0.25f));
    return b;
}

}  // namespace

std::vector<EffectDesign> EffectDesigns() {
    std::vector<EffectDesign> out{
        {"Tap", 0.12f, &Tap},
        {"Purchase", 0.6f, &Purchase},
        {"Sell", 1.0f, &Sell},
        {"Diamond", 1.4f, &Diamond},
        {"NewColor", 1.9f, &NewColor},
        {"AreaExpand", 1.5f, &AreaExpand},
        {"NextLevel", 2.4f, &NextLevel},
        {"PopUpOpen", 0.6f, &PopUpOpen},
        {"PinTick", 0.09f, &PinTick},
        {"ElevatorCollect", 1.6f, &ElevatorCollect},
        {"Gift", 1.6f, &Gift},
    };
    for (int v = 0; v < 3; ++v) out.push_back({"Land_" + std::to_string(v), 0.3f, &Land, v});
    for (int level = 0; level < MERGE_NOTE_COUNT; ++level)
        out.push_back({"Merge_" + std::to_string(level), 0.9f, &Merge, level});
    return out;
}

}  // namespace KelvraCore::Audio::Sounds
