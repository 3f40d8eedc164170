/*
 * Runs the audio system inside a fixed-step runtime and checks both the captured sound and how
 * sources keep time. One helper plays a second of loud sound into a file; the other tests use a
 * runtime with no output installed, where sources still move on with game time. Since time comes
 * from counted frames, positions and samples can be predicted.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/audio/wav_file.h"
#include "platform/engine/runtime.h"

namespace {

using namespace Engine::Audio;
namespace fs = std::filesystem;

// Each Step counts as 1/60 s whatever the real time, so the tests pass 0 and get one second from
// 60 calls.
Engine::RuntimeOptions FixedStep() {
    Engine::RuntimeOptions o;
    o.fixedStepMode = true;
    o.fixedStep = 1.f / 60.f;
    return o;
}

ClipPtr Tone(float seconds, float amplitude) {
    Synth::Buffer b;
    Synth::AddNote(b, 0.0, Synth::Note{440.f, seconds, amplitude, Synth::Tone::Sine});
    return AudioClip::FromSamples("tone", std::move(b));
}

// A second of game time with a tone and a crowd of loud one-shots, written as a capture.
std::vector<int16_t> CaptureASecond(const std::string& path) {
    Engine::Runtime rt(FixedStep());
    auto& audio = AudioSystem::Install(rt, {AudioOutput::Capture, path});
    auto& source = rt.CreateObject("S").AddComponent<AudioSource>();
    source.clip = Tone(0.5f, 0.6f);
    source.Play();
    // With the source's own tone the amplitudes add up to 12 * 0.9 + 0.6 = 11.4, so the mix has to
    // be limited to fit sixteen bits.
    for (int i = 0; i < 12; ++i) source.PlayOneShot(Tone(0.3f, 0.9f));
    for (int f = 0; f < 60; ++f) rt.Step(0.f);
    // Finishes the capture before anyone reads the file back.
    EXPECT_TRUE(audio.Finish());
    // Returned by value, because the audio system belongs to the runtime that ends with this
    // function.
    return audio.captured();
}

TEST(AudioSystemTest, CaptureWritesTheGameTimeMixAsSixteenBitMonoWithoutClipping) {
    // The random number keeps test runs at the same time from writing to one file.
    const fs::path path = fs::temp_directory_path() /
                          ("jm_capture_" + std::to_string(std::random_device{}()) + ".wav");
    const auto first = CaptureASecond(path.string());
    auto wav = ReadWav(path.string());
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, kSampleRate);
    EXPECT_EQ(wav->samples.size(), size_t(kSampleRate));  // one second of 60 frames
    EXPECT_EQ(wav->samples, first);
    int16_t peak = 0;
    for (int16_t s : wav->samples) peak = std::max<int16_t>(peak, int16_t(std::abs(s)));
    // Loud enough to show that the limiter did not squash the mix, yet short of the sixteen-bit
    // maximum.
    EXPECT_GT(peak, 20000);
    EXPECT_LT(peak, 32767);
    // The same frames give the same file.
    EXPECT_EQ(CaptureASecond(path.string()), first);
    fs::remove(path);
}

TEST(AudioSystemTest, ARuntimeWithoutSoundMovesSourcesOnInGameTimeAndPausesWithTheApp) {
    Engine::Runtime rt(FixedStep());
    auto& source = rt.CreateObject("S").AddComponent<AudioSource>();
    auto clip = Tone(0.5f, 0.5f);
    source.clip = clip;
    source.Play();
    // Nothing was installed on this runtime, so it falls back to the output without sound.
    EXPECT_EQ(AudioSystem::Of(rt).output(), AudioOutput::Null);
    // 15 frames are 0.25 s, half of the clip. The 30 frames without focus would be enough to
    // finish it, so the unchanged position shows that it was held; the 30 after focus returns
    // carry it past its end at 0.5 s.
    for (int f = 0; f < 15; ++f) rt.Step(0.f);
    EXPECT_NEAR(source.time(), 0.25f, 0.02f);
    EXPECT_TRUE(source.isPlaying());
    rt.NotifyFocus(false);
    for (int f = 0; f < 30; ++f) rt.Step(0.f);
    EXPECT_NEAR(source.time(), 0.25f, 0.02f);  // held while the game is away
    rt.NotifyFocus(true);
    for (int f = 0; f < 30; ++f) rt.Step(0.f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(clip->rendered());  // nobody listened, so nothing was synthesised
}

TEST(AudioSystemTest, SourcePausesResumesAndStopsItsOneShotsToo) {
    Engine::Runtime rt(FixedStep());
    auto& source = rt.CreateObject("S").AddComponent<AudioSource>();
    source.clip = Tone(1.f, 0.5f);
    source.Play();
    rt.Step(0.f);
    source.Pause();
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    source.PlayOneShot(Tone(1.f, 0.5f));
    // One voice for the clip and one for the one-shot; Stop has to end both.
    EXPECT_EQ(AudioSystem::Of(rt).mixer().voiceCount(), 2u);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(AudioSystem::Of(rt).mixer().voiceCount(), 0u);
}

}  // namespace
