/*
 * Checks that haptic effects are kept in a bounded list of what was played, and logged, so that
 * they can be verified without a device. The service is shared by the whole process, so the
 * fixture clears it before and after each test; without that, the counts would include effects
 * from earlier tests.
 */
#include "platform/services/haptics_service.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/log.h"

namespace {

using Engine::Services::HapticEffect;
using Engine::Services::HapticPreset;
using Engine::Services::HapticsService;

class HapticsServiceTest : public testing::Test {
protected:
    HapticsServiceTest() {
        Engine::Log::SetConsoleEnabled(false);
        haptics.Clear();
    }
    ~HapticsServiceTest() override {
        haptics.Clear();
        Engine::Log::SetConsoleEnabled(true);
    }
    HapticsService& haptics = HapticsService::Instance();
};

TEST_F(HapticsServiceTest, EveryEffectIsRecordedInOrderAndLogged) {
    Engine::Log::Capture log;
    haptics.PlayPreset(HapticPreset::LightImpact);
    haptics.PlayPulse(0.25f, 0.75f);
    haptics.PlayPreset(HapticPreset::Success);
    ASSERT_EQ(haptics.Played().size(), 3u);
    EXPECT_EQ(haptics.Played()[0],
              (HapticEffect{HapticEffect::Kind::Preset, HapticPreset::LightImpact, 0.f, 0.f}));
    // Both kinds share one struct, and the fields a kind does not use hold fixed values: None for
    // a pulse, zeros for a preset.
    EXPECT_EQ(haptics.Played()[1],
              (HapticEffect{HapticEffect::Kind::Pulse, HapticPreset::None, 0.25f, 0.75f}));
    EXPECT_EQ(haptics.Played()[2].preset, HapticPreset::Success);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_NE(log.Lines()[0].text.find("LightImpact"), std::string::npos);
    EXPECT_NE(log.Lines()[1].text.find("0.25"), std::string::npos);
    EXPECT_EQ(haptics.TotalPlayed(), 3u);
}

TEST_F(HapticsServiceTest, PulseValuesAreKeptWithinTheirRange) {
    // One value above the range and one below it: 1.5 becomes 1 and -0.5 becomes 0.
    haptics.PlayPulse(1.5f, -0.5f);
    ASSERT_EQ(haptics.Played().size(), 1u);
    EXPECT_EQ(haptics.Played()[0].amplitude, 1.f);
    EXPECT_EQ(haptics.Played()[0].frequency, 0.f);
}

TEST_F(HapticsServiceTest, OnlyTheNewestEffectsAreKept) {
    // Going ten past the limit forces old entries out, while the total goes on counting them.
    const size_t extra = 10;
    for (size_t i = 0; i < HapticsService::kMaxRecorded + extra; ++i)
        haptics.PlayPulse(static_cast<float>(i % 2), 0.5f);
    EXPECT_EQ(haptics.Played().size(), HapticsService::kMaxRecorded);
    EXPECT_EQ(haptics.TotalPlayed(), HapticsService::kMaxRecorded + extra);
    // Amplitudes alternate between 0 and 1 by index, so the last entry must match the parity of
    // the last index, kMaxRecorded + 9.
    EXPECT_EQ(haptics.Played().back().amplitude,
              static_cast<float>((HapticsService::kMaxRecorded + extra - 1) % 2));
    haptics.Clear();
    EXPECT_TRUE(haptics.Played().empty());
    EXPECT_EQ(haptics.TotalPlayed(), 0u);
}

TEST(HapticPresetTest, NamesFollowTheNumbersOfTheAssets) {
    // The numbers are written out instead of taken from the enum, so reordering the enumerators
    // fails here.
    const std::pair<int, const char*> cases[] = {
        {0, "Selection"},   {1, "Success"},      {2, "Warning"},     {3, "Failure"},
        {4, "LightImpact"}, {5, "MediumImpact"}, {6, "HeavyImpact"}, {7, "RigidImpact"},
        {8, "SoftImpact"},  {9, "None"},
    };
    for (auto [number, name] : cases)
        EXPECT_EQ(Engine::Services::PresetName(static_cast<HapticPreset>(number)), name) << number;
}

}  // namespace
