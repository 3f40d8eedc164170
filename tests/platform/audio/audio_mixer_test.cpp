/*
 * Plays clips of one constant value through the mixer, so that the expected output is plain
 * arithmetic on gains. Voices move on by the number of frames passed to Mix or Advance, which puts
 * each check at an exact frame. Covered are bus volumes, the limiter, queued clips, looping,
 * pausing and suspension.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace Engine::Audio;

ClipPtr Constant(float value, size_t frames) {
    return AudioClip::FromSamples("c", std::vector<float>(frames, value));
}

// Renders the next frames and moves the voices on with them; some tests call it only for that and
// drop the samples.
std::vector<float> Mixed(AudioMixer& mixer, size_t frames) {
    std::vector<float> out(frames);
    mixer.Mix(out.data(), frames);
    return out;
}

// Gain is 10 to the power of decibels / 20, so -20 gives 0.1 and the 0.5 clip comes out at 0.05.
TEST(AudioMixerTest, BusVolumesAreDecibelsAndMinusEightyIsSilence) {
    struct Case {
        float decibels;
        float gain;
    };
    for (Case c : {Case{0.f, 1.f}, Case{-6.0206f, 0.5f}, Case{-20.f, 0.1f}, Case{-80.f, 0.f},
                   Case{-120.f, 0.f}}) {
        AudioMixer mixer;
        ASSERT_TRUE(mixer.SetFloat("SFXVolume", c.decibels));
        mixer.Start(Constant(0.5f, 64), 1.f, MixerGroup::SFX, false);
        EXPECT_NEAR(Mixed(mixer, 4)[3], 0.5f * c.gain, 1e-4f) << c.decibels;
    }
    AudioMixer mixer;
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0.f));
    // Starts at 1 so that reading 0 shows the call wrote the bus's default.
    float db = 1.f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, 0.f);
}

TEST(AudioMixerTest, MasterScalesEveryBusOnce) {
    AudioMixer mixer;
    mixer.SetFloat("MasterVolume", -6.0206f);
    mixer.Start(Constant(0.4f, 64), 1.f, MixerGroup::Master, false);
    mixer.Start(Constant(0.2f, 64), 1.f, MixerGroup::Music, false);
    // (0.4 + 0.2) * 0.5 = 0.3. Were the music scaled by the master twice, the sum would be 0.25.
    EXPECT_NEAR(Mixed(mixer, 2)[1], 0.3f, 1e-4f);
}

TEST(AudioMixerTest, ACrowdOfLoudVoicesNeverPassesTheCeiling) {
    AudioMixer mixer;
    // Twenty voices at 1 and twenty at 0.9 add up to 38, far beyond any ceiling. The clips last
    // exactly the 4000 frames mixed below, so none is left for the second part.
    for (int i = 0; i < 40; ++i)
        mixer.Start(Constant(i % 2 ? 1.f : 0.9f, 4000), 1.f, MixerGroup::SFX, false);
    const auto out = Mixed(mixer, 4000);
    const float peak = *std::max_element(out.begin(), out.end());
    EXPECT_LE(peak, AudioMixer::kCeiling);
    EXPECT_GT(peak, 0.8f);  // limited, not silenced
    // Once the crowd has gone the limiter lets go again.
    mixer.Start(Constant(0.5f, 44100), 1.f, MixerGroup::SFX, false);
    EXPECT_NEAR(Mixed(mixer, 44100).back(), 0.5f, 1e-3f);
}

// The first clip has 100 frames, so after 700 the second stands at 600. A bare switch would drop
// 0.25 between two samples, well over the 1e-3 allowed.
TEST(AudioMixerTest, AQueuedClipFollowsWithoutAGapOrAStep) {
    AudioMixer mixer;
    auto id = mixer.Start(Constant(0.5f, 100), 1.f, MixerGroup::Music, false);
    auto next = Constant(0.25f, 1000);
    mixer.Queue(id, next);
    const auto out = Mixed(mixer, 700);
    // The first clip's opening fades out under the second over about 12 ms: no step.
    for (size_t i = 1; i < out.size(); ++i) EXPECT_LT(std::fabs(out[i] - out[i - 1]), 1e-3f) << i;
    EXPECT_FLOAT_EQ(out[99], 0.5f);
    EXPECT_FLOAT_EQ(out[699], 0.25f);
    auto state = mixer.Query(id);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->clip, next);
    EXPECT_EQ(state->position, 600u);
    EXPECT_EQ(state->takeovers, 1u);
    // Brings the second clip from 600 to its end at 1000.
    Mixed(mixer, 400);
    EXPECT_FALSE(mixer.Query(id));  // nothing more queued: it ends
}

TEST(AudioMixerTest, LoopingWrapsPausingHoldsAndSuspensionSilences) {
    AudioMixer mixer;
    auto id = mixer.Start(Constant(0.5f, 10), 1.f, MixerGroup::SFX, true);
    Mixed(mixer, 25);
    // 25 frames through a loop of 10 are two rounds and 5 more.
    EXPECT_EQ(mixer.Query(id)->position, 5u);
    mixer.SetPaused(id, true);
    EXPECT_EQ(Mixed(mixer, 10)[0], 0.f);
    EXPECT_EQ(mixer.Query(id)->position, 5u);
    mixer.SetPaused(id, false);
    mixer.SetSuspended(true);
    EXPECT_EQ(Mixed(mixer, 10)[9], 0.f);
    mixer.Advance(10);
    EXPECT_EQ(mixer.Query(id)->position, 5u);
    mixer.SetSuspended(false);
    mixer.Advance(3);
    EXPECT_EQ(mixer.Query(id)->position, 8u);
}

}  // namespace
