// Writes every sound the game synthesises to a WAV file and prints its levels, so the sounds can
// be listened to and checked (peak, loudness, brightness, loop seam) outside the game.
//
//     sound_bake OUT_DIR [NAME...]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/audio/sounds/game_sounds_bank.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/wav_file.h"

namespace {

struct Levels {
    float peak = 0.f;
    float rms = 0.f;
    float crossingsHz = 0.f;  // zero crossings per second / 2: a rough pitch or brightness
    float seam = 0.f;         // jump from the last sample to the first
    float maxStep = 0.f;      // largest jump between neighbouring samples
};

Levels Measure(const std::vector<float>& s) {
    Levels l;
    double sum = 0.0;
    size_t crossings = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        l.peak = std::max(l.peak, std::fabs(s[i]));
        sum += double(s[i]) * s[i];
        if (i > 0) {
            if ((s[i - 1] < 0.f) != (s[i] < 0.f)) ++crossings;
            l.maxStep = std::max(l.maxStep, std::fabs(s[i] - s[i - 1]));
        }
    }
    if (!s.empty()) {
        l.rms = float(std::sqrt(sum / double(s.size())));
        l.crossingsHz = float(crossings) * 0.5f * 44100.f / float(s.size());
        l.seam = std::fabs(s.back() - s.front());
    }
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_bake OUT_DIR [NAME...]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Engine::Audio::ClipLibrary clips;
    KelvraCore::Audio::Sounds::RegisterGameSounds(clips);
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) names = clips.RegisteredNames();
    std::printf("%-18s %7s %7s %7s %9s %7s %7s\n", "clip", "seconds", "peak", "rms", "zc_hz",
                "seam", "maxstep");
    for (const std::string& name : names) {
        auto clip = clips.Get(name);
        if (!clip) return 1;
        const auto& s = clip->samples();
        const Levels l = Measure(s);
        std::printf("%-18s %7.3f %7.3f %7.4f %9.1f %7.4f %7.4f\n", name.c_str(), clip->length(),
                    l.peak, l.rms, l.crossingsHz, l.seam, l.maxStep);
        Engine::Audio::WavData wav;
        wav.samples.reserve(s.size());
        for (float v : s) wav.samples.push_back(int16_t(std::lround(v * 32767.f)));
        std::string error;
        if (!Engine::Audio::WriteWav((out / (name + ".wav")).string(), wav, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
