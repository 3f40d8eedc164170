/*
 * Plays effects written as JSON assets and counts the mixer's voices to see how many sounds are
 * really heard. The play type decides what a repeated Play() does, the play order picks the clip,
 * and the source mode decides whether the sounds share one source. Each test writes its effects
 * before Build(), then alternates plays with steps of simulated time. Clip lengths of 0.2, 0.3 and
 * 0.4 s set the waits.
 */
#include "core/audio/sfx.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "platform/audio/audio_source.h"

namespace {

using namespace KelvraCore::Audio;

class SFXTest : public AudioTesting::AudioFixture {
protected:
    size_t Voices() { return Mixer().voiceCount(); }
    KelvraCore::Audio::SFX& Effect(const std::string& key) { return *SFX().Find(key); }
};

// Five plays within a tenth of a second, then one more once the effects have had time to end.
TEST_F(SFXTest, EachPlayTypeDecidesHowManyOfAQuickBurstSound) {
    struct Case {
        ClipPlayType type;
        size_t voicesAfterBurst;
    };
    // The clip lasts 0.4 s, so nothing from the burst has ended when the voices are counted. For
    // Interval the fifth play comes 4 frames, 0.067 s, after the first, still inside the default
    // period of 0.1 s.
    const Case cases[] = {{ClipPlayType::Overlap, 5},
                          {ClipPlayType::StopAndPlay, 1},
                          {ClipPlayType::OneByOne, 1},
                          {ClipPlayType::Interval, 1}};
    for (const Case& c : cases) WriteEffect("E" + std::to_string(int(c.type)), "T2", int(c.type));
    Build();
    for (const Case& c : cases) {
        const std::string key = "E" + std::to_string(int(c.type));
        for (int i = 0; i < 5; ++i) {
            SFX().Play(key);
            Step();  // 5 frames: 0.083 s
        }
        EXPECT_EQ(Voices(), c.voicesAfterBurst) << key;
        StepSeconds(0.5f);
        EXPECT_EQ(Voices(), 0u) << key;
    }
}

TEST_F(SFXTest, IntervalSoundsAgainOnceItsPeriodHasPassed) {
    WriteEffect("Land", "T0", int(ClipPlayType::Interval), 0, 0, false, 0.1f);
    Build();
    SFX().Play("Land");
    StepSeconds(0.05f);
    SFX().Play("Land");
    EXPECT_EQ(Voices(), 1u);
    // The waits round to 3 and 4 frames, 0.117 s in all. That is past the 0.1 s period but short
    // of the clip's 0.2 s, so the first sound is still heard beside the second.
    StepSeconds(0.06f);
    SFX().Play("Land");
    EXPECT_EQ(Voices(), 2u);
}

TEST_F(SFXTest, OneByOneWaitsForTheSoundToEndAndFollowsThePlayOrder) {
    WriteEffect("Gift", "T0,T1", int(ClipPlayType::OneByOne), int(ClipPlayOrder::Reverse));
    Build();
    auto& source = *Effect("Gift").sources().front();
    SFX().Play("Gift");
    EXPECT_EQ(source.clip, Clip("T1"));
    StepSeconds(0.2f);
    SFX().Play("Gift");
    EXPECT_EQ(source.clip, Clip("T1"));  // still playing: ignored
    StepSeconds(0.15f);
    SFX().Play("Gift");
    // The ignored play must not move the order on. Had it done so, the reverse order would have
    // wrapped round to T1 again.
    EXPECT_EQ(source.clip, Clip("T0"));
}

TEST_F(SFXTest, SeparatedSoundsPlayTogetherEachOnItsOwnSource) {
    WriteEffect("Chord", "T0,T1,T2", int(ClipPlayType::Overlap), 0, int(SourceMode::Separated));
    Build();
    // One source for each of the three sounds, in the order of the list, so index 1 below holds
    // T1.
    ASSERT_EQ(Effect("Chord").sources().size(), 3u);
    SFX().Play("Chord");
    EXPECT_EQ(Voices(), 3u);
    EXPECT_EQ(Effect("Chord").sources()[1]->clip, Clip("T1"));
}

TEST_F(SFXTest, ASingleLoopPlaysItsSoundsOneAfterAnotherUntilStopped) {
    WriteEffect("Hum", "T0,T1", int(ClipPlayType::Overlap), 0, 0, true);
    Build();
    auto& effect = Effect("Hum");
    auto& source = *effect.sources().front();
    SFX().Play("Hum");
    EXPECT_EQ(source.clip, Clip("T0"));
    SFX().Play("Hum");  // already looping: logged
    EXPECT_EQ(log_.Errors().back(), "Hum SFX is already looping");
    StepSeconds(0.25f);
    // T0 ended at 0.2 s and the loop went on to T1 by itself. The refused second Play() did not
    // disturb it.
    EXPECT_EQ(source.clip, Clip("T1"));
    EXPECT_TRUE(source.isPlaying());
    SFX().Stop("Hum");
    EXPECT_FALSE(effect.isLoopPlaying());
    // Longer than either clip, so a loop that was still going would show up as a voice.
    StepSeconds(0.5f);
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(SFXTest, MissingEmptyDuplicateAndDamagedEffectsAreLoggedAndDoNothing) {
    WriteEffect("Tap", "T0", 0);
    // The file name differs but the sfxKey is the same, and it is the key that counts as a
    // duplicate.
    WriteSFX("Tap_copy", R"({"sfxKey":"Tap","sounds":[{"clip":"T1"}]})");
    WriteSFX("Empty", R"({"sfxKey":"Empty","sounds":[]})");
    WriteSFX("Broken", R"({"sfxKey": )");
    // Two faults in one effect: a volume outside 0 to 1 and a clip that is not registered. Neither
    // takes the whole effect down, as the last lines show.
    WriteSFX("Odd",
             R"({"sfxKey":"Odd","sfxVolume":7,"sounds":[{"clip":"Nowhere"},{"clip":"T0"}]})");
    Build();
    SFX().Play("Nope");
    SFX().Play("Empty");
    SFX().Stop("Empty");
    const auto errors = log_.Errors();
    auto has = [&](const std::string& text) {
        return std::find(errors.begin(), errors.end(), text) != errors.end();
    };
    EXPECT_TRUE(has("SFX Double Key: Tap"));
    EXPECT_TRUE(has("Nope SFX key does not exist"));
    EXPECT_TRUE(has("Empty SFX is Null or Empty"));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Empty SFX is Null or Empty"), 2);
    // Looks for a part of a message, where the check above needs the full text.
    auto mentions = [&](const std::string& part) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("Broken"));
    EXPECT_TRUE(mentions("\"sfxVolume\" should be a number from 0 to 1"));
    EXPECT_TRUE(mentions("Nowhere"));
    EXPECT_EQ(Voices(), 0u);
    SFX().Play("Odd");  // its one good sound at the default volume
    EXPECT_EQ(Voices(), 1u);
    EXPECT_FLOAT_EQ(Effect("Odd").data().sfxVolume, 1.f);
}

}  // namespace
