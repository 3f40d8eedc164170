/*
 * Measures the sound the game writes with --audio-out. The long test runs a seeded autoplay, then
 * checks the file for length, silence and clipping. It also takes the times of purchases and sales
 * from the analytics log and compares the sound energy just after each with the energy just
 * before. The other tests cover a stored mute and an output path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"
#include "platform/audio/wav_file.h"

namespace {

using E2E::ReadLines;
using E2E::RunGame;
using E2E::TempDir;

// A mono 16-bit sound file read back for measuring.
struct Sound {
    std::vector<int16_t> samples;
    int rate = 0;

    double Seconds() const { return double(samples.size()) / rate; }
    // Mean square level of [from, to) seconds, in full-scale units.
    double Energy(double from, double to) const {
        // Clamping lets callers ask for windows that reach past either end, such as the 0.4 s
        // before a sale at 0.1 s. A window left empty yields 0.
        const auto a = size_t(std::clamp(from, 0.0, Seconds()) * rate);
        const auto b = size_t(std::clamp(to, 0.0, Seconds()) * rate);
        if (b <= a) return 0.0;
        double sum = 0.0;
        for (size_t i = a; i < b; ++i) sum += double(samples[i]) * samples[i];
        // Dividing by 32768 squared makes a constant full-scale signal 1.0. A constant sample of
        // 16384, half of full scale, gives 0.25.
        return sum / double(b - a) / (32768.0 * 32768.0);
    }
};

Sound ReadSound(const std::string& path) {
    auto wav = Engine::Audio::ReadWav(path);
    EXPECT_TRUE(wav) << path;
    // EXPECT_TRUE records the failure but carries on, and ASSERT_TRUE cannot be used in a function
    // that returns a value, so this return guards the dereferences below.
    if (!wav) return {};
    EXPECT_EQ(wav->channels, 1);
    return {std::move(wav->samples), wav->sampleRate};
}

// How much louder the fifth of a second after each moment is than the 0.4 s before it.
std::vector<double> Rises(const Sound& sound, const std::vector<double>& moments) {
    std::vector<double> out;
    for (double t : moments)
        out.push_back(sound.Energy(t, t + 0.2) / std::max(sound.Energy(t - 0.4, t), 1e-9));
    // ExpectAudibleRise reads the median by index and relies on this order.
    std::sort(out.begin(), out.end());
    return out;
}

void ExpectAudibleRise(const std::vector<double>& rises, const char* what) {
    // Also protects the index below from an empty list.
    ASSERT_GE(rises.size(), 5u) << what;
    const double median = rises[rises.size() / 2];
    const double rising =
        double(std::count_if(rises.begin(), rises.end(), [](double r) { return r > 1.25; })) /
        double(rises.size());
    std::printf("%s: %zu moments, energy rise median %.2f, %.0f%% above 1.25x\n", what,
                rises.size(), median, 100.0 * rising);
    // A typical moment must more than double the energy, while a quarter of them may stay under
    // 1.25x, since other sounds can mask a single event.
    EXPECT_GT(median, 2.0) << what;
    EXPECT_GE(rising, 0.75) << what;
}

TEST(AudioOutTest, TwoMinutesOfAutoplayAreHeardWithoutSilenceOrClippingAndRiseAtPurchasesAndSales) {
    TempDir dir;
    auto run = RunGame({"--headless", "--autoplay", "--seed", "1", "--seconds", "120", "--data-dir",
                        dir.path().string(), "--analytics-log", dir / "a.jsonl", "--audio-out",
                        dir / "a.wav"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Sound sound = ReadSound(dir / "a.wav");
    EXPECT_EQ(sound.rate, 44100);
    EXPECT_NEAR(sound.Seconds(), 120.0, 0.05);

    double quietest = 1.0;
    // A trailing part of a second is left out: 119.98 s is measured up to second 119.
    for (int second = 0; second + 1 <= int(sound.Seconds()); ++second)
        quietest = std::min(quietest, std::sqrt(sound.Energy(second, second + 1)));
    std::printf("quietest second: RMS %.4f of full scale\n", quietest);
    EXPECT_GT(quietest, 0.005);  // about -46 dB: the music never stops
    const auto clipped = std::count_if(sound.samples.begin(), sound.samples.end(),
                                       [](int16_t s) { return s >= 32767 || s <= -32767; });
    EXPECT_EQ(clipped, 0);

    std::vector<double> purchases, sales;
    for (const auto& line : ReadLines(dir / "a.jsonl")) {
        // Records without these fields get the empty default and are skipped.
        if (line.value("call", "") != "transaction" || line.value("type", "") != "money") continue;
        const std::string source = line.value("source", "");
        if (source == "purchase_new_slime") purchases.push_back(line.value("t", 0.0));
        // rfind with position 0 matches only at the start, making this a prefix test.
        if (source.rfind("sold_", 0) == 0) sales.push_back(line.value("t", 0.0));
    }
    ExpectAudibleRise(Rises(sound, purchases), "purchases");
    ExpectAudibleRise(Rises(sound, sales), "sales");
}

TEST(AudioOutTest, AStoredMasterMuteMakesTheNextRunSilent) {
    TempDir dir;
    // The stream closes with this statement, so the preference is on disk before the game starts.
    std::ofstream(dir / "prefs.json")
        << R"({"ints":{"KelvraGames_Audio_MasterVolume_Mute":1},"floats":{},"strings":{}})";
    auto run = RunGame({"--headless", "--autoplay", "--seed", "2", "--seconds", "5", "--data-dir",
                        dir.path().string(), "--audio-out", dir / "muted.wav"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Sound sound = ReadSound(dir / "muted.wav");
    EXPECT_NEAR(sound.Seconds(), 5.0, 0.05);
    // Exactly zero, so a single non-zero sample fails the test.
    EXPECT_EQ(sound.Energy(0, 5), 0.0);
}

TEST(AudioOutTest, AnUnwritableSoundFileIsRefusedBeforeTheRun) {
    auto run = RunGame({"--headless", "--frames", "1", "--audio-out", "/nonexistent/dir/a.wav"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("sound"), std::string::npos) << run.output;
}

}  // namespace
