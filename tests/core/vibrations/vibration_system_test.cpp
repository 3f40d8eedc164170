/*
 * Drives VibrationSystem from JSON assets to the effects that reach HapticsService. A test writes
 * config files into a temporary folder, or uses the default assets, then Initialize() builds a
 * runtime over them and has the system read them. Play() acts at once for presets and single
 * pulses, while continuous effects advance only when TickFrames() invokes CoreEvents::MonoUpdate.
 * VibrationSystem, SavePrefs, HapticsService and the event are process-wide, so the fixture clears
 * the first three before and after each test.
 */
#include "core/vibrations/vibration_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/events/core_events.h"
#include "core/prefs/save_prefs.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"
#include "platform/services/haptics_service.h"

namespace {

using Engine::Services::HapticEffect;
using Engine::Services::HapticPreset;
using Engine::Services::HapticsService;
using KelvraCore::Events::CoreEvents;
using KelvraCore::Prefs::SavePrefs;
using namespace KelvraCore::Vibrations;
namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60.f;

// A runtime over a folder of vibration assets written by the test.
class VibrationSystemTest : public testing::Test {
protected:
    // The random suffix keeps test processes running side by side out of each other's folders. The
    // static state is cleared here too, so a test does not depend on what ran earlier in the
    // process.
    VibrationSystemTest() {
        std::random_device rd;
        assets_ = fs::temp_directory_path() / ("jm_vibration_" + std::to_string(rd()));
        fs::create_directories(assets_ / VibrationSystem::kConfigFolder);
        Engine::Log::SetConsoleEnabled(false);
        VibrationSystem::ResetState();
        SavePrefs::DeleteAll();
        HapticsService::Instance().Clear();
    }
    // The system is reset while the runtime still exists, and the folder goes last, once no
    // runtime is configured to read from it.
    ~VibrationSystemTest() override {
        VibrationSystem::ResetState();
        SavePrefs::DeleteAll();
        HapticsService::Instance().Clear();
        runtime_.reset();
        std::error_code ec;
        // The error_code overload reports failure without throwing. A filesystem exception leaving
        // a destructor would terminate the test process.
        fs::remove_all(assets_, ec);
        Engine::Log::SetConsoleEnabled(true);
    }

    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before Initialize() reads it. Assets must be written before that call.
    void WriteAsset(const std::string& name, const std::string& json) {
        std::ofstream(assets_ / VibrationSystem::kConfigFolder / (name + ".json")) << json;
    }
    // A repeated custom pulse of the given kind.
    void WriteContinuous(const std::string& name, VibrationKeys key, ContinuousType type,
                         float intensity, int count, float time) {
        // The interval is fixed at 0.125 s and the sharpness at 0.5, values the tests below count
        // on. std::to_string prints six decimals, so 0.4f is written as 0.400000, precise enough
        // to compare equal to 0.4f after reading.
        WriteAsset(
            name,
            "{\"key\":" + std::to_string(static_cast<int>(key)) +
                ",\"vibrationType\":1,\"presetType\":9,\"intensity\":" + std::to_string(intensity) +
                ",\"sharpness\":0.5,\"continuous\":true,\"timeInterval\":0.125,"
                "\"continuousType\":" +
                std::to_string(static_cast<int>(type)) + ",\"count\":" + std::to_string(count) +
                ",\"time\":" + std::to_string(time) + "}");
    }
    // May be called twice in a test to imitate a restart. The caller then runs
    // VibrationSystem::ResetState() in between, since replacing the runtime is not what clears the
    // system's static state.
    void Initialize(const std::string& assetsDir) {
        Engine::RuntimeOptions options;
        options.assetsDir = assetsDir;
        options.fixedStepMode = true;
        // Without this reset, make_unique would construct the new runtime before the assignment
        // destroyed the old one, and the two would overlap.
        runtime_.reset();  // one runtime at a time
        runtime_ = std::make_unique<Engine::Runtime>(options);
        VibrationSystem::InitializeSystem();
    }
    void Initialize() { Initialize(assets_.string()); }

    // Frame ticks; the frame numbers (from 1) on which a pulse was played.
    static std::vector<int> TickFrames(int frames) {
        // Frame numbers count from the start of this call, not from the start of the effect. A
        // frame is listed once even if several effects play in it, because only a change in the
        // running total is looked at.
        std::vector<int> pulseFrames;
        auto& haptics = HapticsService::Instance();
        for (int frame = 1; frame <= frames; ++frame) {
            uint64_t before = haptics.TotalPlayed();
            CoreEvents::MonoUpdate.Invoke(kFrame);
            if (haptics.TotalPlayed() != before) pulseFrames.push_back(frame);
        }
        return pulseFrames;
    }
    static const std::deque<HapticEffect>& Played() { return HapticsService::Instance().Played(); }

    fs::path assets_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(VibrationSystemTest, TheGamesAssetsConfigureEveryKey) {
    Initialize(Engine::Resources::DefaultAssetsDir());
    struct Case {
        VibrationKeys key;
        VibrationType type;
        HapticPreset preset;
    };
    const Case cases[] = {
        {VibrationKeys::Merge, VibrationType::Preset, HapticPreset::LightImpact},
        {VibrationKeys::Sell, VibrationType::Preset, HapticPreset::MediumImpact},
        {VibrationKeys::UIButton, VibrationType::Preset, HapticPreset::Selection},
        {VibrationKeys::ElevatorCollect, VibrationType::Custom, HapticPreset::None},
        {VibrationKeys::FeatureSuccess, VibrationType::Preset, HapticPreset::Success},
        {VibrationKeys::ChestTouch, VibrationType::Preset, HapticPreset::SoftImpact},
    };
    const auto& map = VibrationSystem::VibrationConfigMap();
    // Equal sizes, together with the lookup of each listed key below, mean the map holds no key
    // beyond the table.
    ASSERT_EQ(map.size(), std::size(cases));
    for (const auto& c : cases) {
        ASSERT_TRUE(map.count(c.key)) << EnumName(c.key);
        const VibrationConfig& config = map.at(c.key);
        EXPECT_EQ(config.vibrationType, c.type) << EnumName(c.key);
        EXPECT_FALSE(config.continuous) << EnumName(c.key);
        EXPECT_EQ(config.name, EnumName(c.key));
        // The preset is compared only for preset configs, so the None in the ElevatorCollect row
        // just fills the column.
        if (config.IsPreset()) {
            EXPECT_EQ(config.presetType, c.preset) << EnumName(c.key);
        }
    }
}

TEST_F(VibrationSystemTest, PresetsAndSinglePulsesPlayAndLog) {
    Initialize(Engine::Resources::DefaultAssetsDir());
    Engine::Log::Capture log;
    VibrationSystem::Play(VibrationKeys::Sell);
    VibrationSystem::Play(VibrationKeys::ElevatorCollect);
    // Intensity and sharpness are taken from the loaded config rather than written out here, so
    // retuning the asset does not break the test.
    const VibrationConfig& custom =
        VibrationSystem::VibrationConfigMap().at(VibrationKeys::ElevatorCollect);
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_EQ(Played()[0],
              (HapticEffect{HapticEffect::Kind::Preset, HapticPreset::MediumImpact, 0.f, 0.f}));
    EXPECT_EQ(Played()[1], (HapticEffect{HapticEffect::Kind::Pulse, HapticPreset::None,
                                         custom.intensity, custom.sharpness}));
    std::vector<std::string> texts;
    // The expected texts are searched for among all captured lines, so other log output does not
    // disturb the check.
    for (const auto& line : log.Lines()) texts.push_back(line.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "PlayPreset => Sell"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Vibration => Custom, ElevatorCollect"),
              texts.end());
    EXPECT_FALSE(VibrationSystem::IsContinuousRunning());
}

TEST_F(VibrationSystemTest, TheSwitchIsStoredAndReadAtStart) {
    Initialize();
    EXPECT_TRUE(VibrationSystem::CanVibrate());  // nothing stored: on
    VibrationSystem::SetCanVibrate(false);
    // The fallback passed is true, so false can only come from a value that was really stored.
    EXPECT_FALSE(SavePrefs::GetBool("VibrationIsOn", true));
    // Drops the state in memory but leaves SavePrefs alone, so the second Initialize() has to get
    // the switch from the stored preference.
    VibrationSystem::ResetState();
    Initialize();
    EXPECT_FALSE(VibrationSystem::CanVibrate());
}

TEST_F(VibrationSystemTest, SwitchedOffPlayOnlyLogsAndARunningEffectGoesOn) {
    WriteAsset("Merge", R"({"key":0,"vibrationType":0,"presetType":4})");
    WriteContinuous("Sell", VibrationKeys::Sell, ContinuousType::Endless, 0.3f, 2, 0.f);
    Initialize();
    VibrationSystem::Play(VibrationKeys::Sell);
    EXPECT_EQ(TickFrames(1), std::vector<int>{1});

    VibrationSystem::SetCanVibrate(false);
    Engine::Log::Capture log;
    // Forgets the pulse of the first tick, so that an empty Played() below speaks only for the two
    // refused calls.
    HapticsService::Instance().Clear();
    VibrationSystem::Play(VibrationKeys::Merge);
    VibrationSystem::Play(VibrationKeys::Sell);
    // Exactly two lines also shows that Play(Sell) was refused before it could touch the running
    // effect: replacing it would have logged an error as well.
    ASSERT_EQ(log.Lines().size(), 2u);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text, "Vibration is inactive, can't play vibrations.");
    EXPECT_TRUE(Played().empty());

    // Thirty frames are 0.5 s, four times the 0.125 s interval, so a live effect must pulse within
    // them.
    EXPECT_FALSE(TickFrames(30).empty());  // the endless effect started before keeps pulsing
    EXPECT_TRUE(VibrationSystem::IsContinuousRunning());
}

TEST_F(VibrationSystemTest, ACountLimitedEffectPulsesItsCountThenUnsubscribes) {
    WriteContinuous("Sell", VibrationKeys::Sell, ContinuousType::CountLimit, 0.4f, 3, 0.f);
    Initialize();
    // Other code may already listen to MonoUpdate, so the test checks the difference from this
    // baseline and not an absolute count.
    const size_t listeners = CoreEvents::MonoUpdate.ListenerCount();
    VibrationSystem::Play(VibrationKeys::Sell);
    EXPECT_EQ(CoreEvents::MonoUpdate.ListenerCount(), listeners + 1);

    // Three pulses take roughly a quarter of a second. The rest of the two seconds is there to
    // catch a fourth.
    std::vector<int> frames = TickFrames(120);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], 1);  // the first pulse comes with the first tick
    for (size_t i = 1; i < frames.size(); ++i) {
        // The interval is 7.5 frames and pulses fall only on ticks, so a gap is 8 frames (0.133 s)
        // or 9 (0.15 s). The bounds allow both and rule out 7 and 10.
        float gap = static_cast<float>(frames[i] - frames[i - 1]) * kFrame;
        EXPECT_GE(gap, 0.125f);
        EXPECT_LT(gap, 0.125f + 2 * kFrame);
    }
    EXPECT_FALSE(VibrationSystem::IsContinuousRunning());
    EXPECT_EQ(CoreEvents::MonoUpdate.ListenerCount(), listeners);
    for (const auto& effect : Played())
        EXPECT_EQ(effect,
                  (HapticEffect{HapticEffect::Kind::Pulse, HapticPreset::None, 0.4f, 0.5f}));
}

TEST_F(VibrationSystemTest, ATimeLimitedEffectPulsesOncePerIntervalOfItsTime) {
    WriteContinuous("Sell", VibrationKeys::Sell, ContinuousType::TimeLimit, 0.5f, 0, 1.0f);
    Initialize();
    VibrationSystem::Play(VibrationKeys::Sell);
    // One second at 0.125 s per pulse gives 1.0 / 0.125 = 8 pulses. Ticking for ten seconds proves
    // that the effect also ends.
    EXPECT_EQ(TickFrames(600).size(), 8u);
    EXPECT_FALSE(VibrationSystem::IsContinuousRunning());
}

TEST_F(VibrationSystemTest, ASecondContinuousEffectReplacesTheFirst) {
    WriteContinuous("Merge", VibrationKeys::Merge, ContinuousType::Endless, 0.2f, 2, 0.f);
    WriteContinuous("Sell", VibrationKeys::Sell, ContinuousType::CountLimit, 0.9f, 2, 0.f);
    Initialize();
    const size_t listeners = CoreEvents::MonoUpdate.ListenerCount();
    VibrationSystem::Play(VibrationKeys::Merge);
    TickFrames(20);

    Engine::Log::Capture log;
    // Clears the first effect's 0.2 pulses, so the amplitude check at the end would expose any
    // that it played after being replaced.
    HapticsService::Instance().Clear();
    VibrationSystem::Play(VibrationKeys::Sell);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "Already vibrating constantly, old constant vibration is Stopped!"});
    // Still one listener above the baseline: the old effect's subscription is gone and only the
    // new one remains.
    EXPECT_EQ(CoreEvents::MonoUpdate.ListenerCount(), listeners + 1);

    EXPECT_EQ(TickFrames(600).size(), 2u);  // only the new, limited effect: it ends
    for (const auto& effect : Played()) EXPECT_EQ(effect.amplitude, 0.9f);
    EXPECT_EQ(CoreEvents::MonoUpdate.ListenerCount(), listeners);
}

TEST_F(VibrationSystemTest, StopContinuousEndsTheEffectAtOnce) {
    WriteContinuous("Merge", VibrationKeys::Merge, ContinuousType::Endless, 0.2f, 2, 0.f);
    Initialize();
    VibrationSystem::Play(VibrationKeys::Merge);
    TickFrames(3);
    VibrationSystem::StopContinuous();
    VibrationSystem::StopContinuous();  // nothing running: nothing happens
    EXPECT_FALSE(VibrationSystem::IsContinuousRunning());
    // A second of ticks spans eight intervals, so a subscription left behind would show up as a
    // pulse.
    EXPECT_TRUE(TickFrames(60).empty());
}

TEST_F(VibrationSystemTest, AuthoringLimitsAreAppliedWhenTheAssetsAreRead) {
    // Both the interval of 0.01 and the count of 1 lie below their minimums and are raised on
    // loading.
    WriteAsset("Merge", R"({"key":0,"vibrationType":1,"continuous":true,"continuousType":1,)"
                        R"("timeInterval":0.01,"count":1})");
    // Here the interval is valid but the time is shorter than two intervals: 0.1 becomes 2 * 0.25
    // = 0.5, which gives 0.5 / 0.25 = 2 pulses.
    WriteAsset("Sell", R"({"key":1,"vibrationType":1,"continuous":true,"continuousType":2,)"
                       R"("timeInterval":0.25,"time":0.1})");
    Initialize();
    const auto& map = VibrationSystem::VibrationConfigMap();
    EXPECT_EQ(map.at(VibrationKeys::Merge).timeInterval, VibrationConfig::MIN_INTERVAL);
    EXPECT_EQ(map.at(VibrationKeys::Merge).count, VibrationConfig::MIN_COUNT);
    EXPECT_EQ(map.at(VibrationKeys::Sell).time, 0.5f);  // MinTime: two intervals
    EXPECT_EQ(map.at(VibrationKeys::Sell).TotalCount(), 2);

    // The corrected count also governs playback: the asset asks for one pulse and two are played.
    VibrationSystem::Play(VibrationKeys::Merge);
    EXPECT_EQ(TickFrames(120).size(), 2u);
}

TEST_F(VibrationSystemTest, AKeyWithoutAnAssetIsAConfigurationError) {
    WriteAsset("Merge", R"({"key":0,"presetType":4})");
    // Loading accepts a folder that lacks assets for some keys. The error comes only when such a
    // key is played.
    Initialize();
    EXPECT_THROW(VibrationSystem::Play(VibrationKeys::ChestTouch), Engine::MissingResourceError);
}

TEST_F(VibrationSystemTest, TwoAssetsForOneKeyAreAnAuthoringError) {
    WriteAsset("Merge", R"({"key":0,"presetType":4})");
    // The file names differ, so the clash is found through the key inside the files, and it
    // already fails during initialisation.
    WriteAsset("MergeAgain", R"({"key":0,"presetType":5})");
    EXPECT_THROW(Initialize(), std::runtime_error);
}

}  // namespace
