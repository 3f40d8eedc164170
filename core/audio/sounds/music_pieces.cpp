#include "core/audio/sounds/music_pieces.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace KelvraCore::Audio::Sounds {

namespace {

using namespace Engine::Audio::Synth;

// A chord by its root (MIDI note) and whether it is minor.
struct Chord {
    int root;
    bool minor;
    std::array<int, 3> Tones() const { return {root, root + (minor ? 3 : 4), root + 7}; }
};

struct Song {
    int bpm;  // chosen so a beat is a whole number of samples (105: 25200, 126: 21000)
    std::vector<Chord> bars;
    uint32_t seed;
    Tone lead;
    bool arpeggiate;           // chords as plucked eighths instead of a pad
    std::array<int, 7> scale;  // the key's scale as MIDI notes of one octave
};

size_t BeatFrames(const Song& song) {
    return size_t(44100 * 60 / song.bpm);
}

size_t SongFrames(const Song& song) {
    return BeatFrames(song) * 4 * song.bars.size();
}

struct Dice {
    uint32_t state;
    int Roll(int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % uint32_t(n));
    }
};

// The tune: each bar gets a rhythm from a few friendly patterns (in eighths, 0 = rest); strong
// notes are chord tones, the rest walk the scale near the previous note. Bars of the same chord
// in the same place of a phrase get the same tune, so sections repeat as a listener expects.
void AddMelody(Buffer& out, const Song& song, double beat) {
    static constexpr std::array<std::array<int, 8>, 4> kRhythms{{
        {1, 0, 1, 1, 1, 0, 1, 0},
        {1, 1, 1, 0, 1, 0, 0, 0},
        {1, 0, 0, 1, 1, 1, 1, 0},
        {1, 0, 1, 0, 1, 1, 0, 1},
    }};
    for (size_t bar = 0; bar < song.bars.size(); ++bar) {
        const size_t phrasePlace = bar % 8;
        const bool closing = phrasePlace == 7;
        Dice dice{song.seed + uint32_t(phrasePlace) * 7919u};
        const auto& rhythm = kRhythms[size_t(dice.Roll(4))];
        const auto tones = song.bars[bar].Tones();
        int previous = 72 + (tones[0] % 12);
        for (int step = 0; step < 8; ++step) {
            if (!rhythm[size_t(step)]) continue;
            if (closing && step > 4) break;  // phrases breathe at their end
            int midi;
            if (step % 2 == 0 || closing) {
                midi = 72 + (tones[size_t(dice.Roll(3))] % 12);
            } else {
                const int degree = dice.Roll(7);
                midi = 72 + song.scale[size_t(degree)] % 12;
            }
            // Stay near the last note: fold into the octave around it.
            while (midi - previous > 6) midi -= 12;
            while (previous - midi > 6) midi += 12;
            midi = std::clamp(midi, 67, 88);
            previous = midi;
            Note n;
            n.tone = song.lead;
            n.frequency = NoteFrequency(float(midi));
            n.duration = float(beat) * (closing ? 1.5f : 0.45f);
            n.amplitude = song.lead == Tone::Bell ? 0.15f : 0.2f;
            AddNote(out, (double(bar) * 4.0 + step * 0.5) * beat, n);
        }
    }
}

void AddHarmony(Buffer& out, const Song& song, double beat) {
    for (size_t bar = 0; bar < song.bars.size(); ++bar) {
        const double at = double(bar) * 4.0 * beat;
        const Chord& chord = song.bars[bar];
        const auto tones = chord.Tones();
        // Bass: the root on beats 1 and 3, the fifth leading on into the next bar.
        const float bassRoot = float(36 + chord.root % 12);
        for (int b : {0, 2}) {
            Note n{NoteFrequency(bassRoot), float(beat) * 0.9f, 0.26f, Tone::Bass};
            AddNote(out, at + b * beat, n);
        }
        AddNote(out, at + 3.5 * beat,
                Note{NoteFrequency(bassRoot + 7.f), float(beat) * 0.4f, 0.18f, Tone::Bass});
        if (song.arpeggiate) {
            static constexpr std::array<int, 8> kPattern{0, 1, 2, 1, 0, 1, 2, 1};
            for (int step = 0; step < 8; ++step) {
                const int midi = 60 + tones[size_t(kPattern[size_t(step)])] % 12 +
                                 (step == 2 || step == 6 ? 12 : 0);
                AddNote(out, at + step * 0.5 * beat,
                        Note{NoteFrequency(float(midi)), float(beat) * 0.5f, 0.07f, Tone::Pluck});
            }
        } else {
            for (int t : tones)
                AddNote(
                    out, at,
                    Note{NoteFrequency(float(60 + t % 12)), float(beat) * 3.7f, 0.055f, Tone::Pad});
            // An offbeat marimba chord keeps it bouncing.
            for (int b : {1, 3})
                for (int t : tones)
                    AddNote(out, at + (b + 0.5) * beat,
                            Note{NoteFrequency(float(60 + t % 12)), 0.05f, 0.045f, Tone::Marimba});
        }
    }
}

void AddDrums(Buffer& out, const Song& song, double beat) {
    const size_t beats = song.bars.size() * 4;
    for (size_t i = 0; i < beats; ++i) {
        const double at = double(i) * beat;
        if (i % 2 == 0) AddKick(out, at, 0.32f);
        if (i % 4 == 1 || i % 4 == 3) {
            NoiseBurst snap;
            snap.duration = 0.18f;
            snap.amplitude = 0.08f;
            snap.lowFrom = snap.lowTo = 5000.f;
            snap.highFrom = snap.highTo = 900.f;
            snap.attack = 0.001f;
            snap.decay = 0.05f;
            snap.seed = uint32_t(i);
            AddNoise(out, at, snap);
        }
        for (int half = 0; half < 2; ++half) {
            NoiseBurst hat;
            hat.duration = 0.06f;
            hat.amplitude = half ? 0.035f : 0.02f;
            hat.lowFrom = hat.lowTo = 14000.f;
            hat.highFrom = hat.highTo = 7000.f;
            hat.attack = 0.0005f;
            hat.decay = 0.015f;
            hat.seed = uint32_t(i * 2 + size_t(half) + 101);
            AddNoise(out, at + half * 0.5 * beat, hat);
        }
    }
}

Buffer Render(const Song& song) {
    const double beat = double(BeatFrames(song)) / 44100.0;
    Buffer out;
    out.reserve(SongFrames(song) + 44100 * 3);
    AddHarmony(out, song, beat);
    AddMelody(out, song, beat);
    AddDrums(out, song, beat);
    // Whatever rings past the end sounds over the beginning: the loop point is seamless.
    WrapTail(out, SongFrames(song));
    Normalize(out, 0.6f);
    return out;
}

// C major, 105 beats a minute, marimba lead over a soft pad: eight bars twice, then a bridge.
Song SunnyHop() {
    const std::vector<Chord> a{{60, false}, {57, true}, {65, false}, {67, false},
                               {60, false}, {57, true}, {62, true},  {67, false}};
    const std::vector<Chord> b{{65, false}, {67, false}, {64, true},  {57, true},
                               {65, false}, {67, false}, {60, false}, {67, false}};
    Song s{105, {}, 11u, Tone::Marimba, false, {60, 62, 64, 65, 67, 69, 71}};
    for (const auto* part : {&a, &a, &b}) s.bars.insert(s.bars.end(), part->begin(), part->end());
    return s;
}

// F major, 126 beats a minute, bell lead over plucked arpeggios.
Song BubblePark() {
    const std::vector<Chord> a{{65, false}, {62, true}, {58, false}, {60, false},
                               {65, false}, {62, true}, {58, false}, {60, false}};
    const std::vector<Chord> b{{58, false}, {60, false}, {57, true},  {62, true},
                               {58, false}, {60, false}, {65, false}, {60, false}};
    Song s{126, {}, 29u, Tone::Bell, true, {65, 67, 69, 70, 72, 74, 76}};
    for (const auto* part : {&a, &b, &a, &b})
        s.bars.insert(s.bars.end(), part->begin(), part->end());
    return s;
}

}  // namespace

std::vector<MusicPiece> MusicPieces() {
    return {
        {"Music_SunnyHop", SongFrames(SunnyHop()), [] { return Render(SunnyHop()); }},
        {"Music_BubblePark", SongFrames(BubblePark()), [] { return Render(BubblePark()); }},
    };
}

}  // namespace KelvraCore::Audio::Sounds
