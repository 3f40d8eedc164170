// Between the lifecycle moments a changed document goes to disk within a few seconds, and a full
// disk costs the player nothing that was already saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/events/core_events.h"
#include "core/prefs/save_prefs.h"
#include "core/save/delayed_write.h"
#include "core/save/save_test_support.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"

namespace {

using namespace SaveTests;
using Engine::Storage::PreferenceStore;
using KelvraCore::Events::CoreEvents;
using KelvraCore::Prefs::SavePrefs;
using KelvraCore::Save::DelayedWrite;
namespace fs = std::filesystem;

constexpr double kStep = 0.1;  // a slow frame

// The level index a save file holds, or -1.
int IndexIn(const std::string& text) {
    SaveData data;
    if (!Engine::Json::Deserialize(text, data)) return -1;
    const auto* levels = data.saveParamsMap.Find(SaveKeys::CurrentLevelIndex);
    const auto* variants = levels ? levels->Find(SaveConstants::DEFAULT_LEVEL) : nullptr;
    const auto* types = variants ? variants->Find(SaveConstants::DEFAULT_VARIANT) : nullptr;
    const auto* stored = types ? types->Find(SaveDataType::Int) : nullptr;
    const int32_t* value = stored ? stored->Get<int32_t>() : nullptr;
    return value ? *value : -1;
}

// The file never lags the memory by more than the delay plus a frame, and the writes of a busy
// stretch are batched: a level index saved every frame for ten seconds costs a handful of writes.
TEST_F(SaveFixture, AChangedDocumentReachesTheFileWithinTheDelayAtMostOnceASecond) {
    int writes = 0;
    int onFile = -1;
    for (int frame = 0; frame <= 100; ++frame) {
        const double now = frame * kStep;
        SaveSystem::Save(SaveKeys::CurrentLevelIndex, frame);
        SaveSystem::WriteWhenDue(now);
        auto text = Engine::Storage::ReadFile(path_);
        if (!text) {
            EXPECT_LT(now, DelayedWrite::DELAY + kStep / 2) << "nothing written yet at " << now;
            continue;
        }
        const int stored = IndexIn(*text);  // what a game killed now would start from
        if (stored != onFile) ++writes;
        onFile = stored;
        EXPECT_LE((frame - stored) * kStep, DelayedWrite::DELAY + kStep + 1e-9) << "at " << now;
    }
    EXPECT_GE(writes, 3);
    EXPECT_LE(writes, 10);
}

TEST_F(SaveFixture, ACleanDocumentIsNotWrittenAgain) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 4);
    SaveSystem::WriteWhenDue(0.0);
    SaveSystem::WriteWhenDue(DelayedWrite::DELAY);
    ASSERT_TRUE(fs::exists(path_));
    fs::remove(path_);
    for (double now = DelayedWrite::DELAY; now < 10.0; now += kStep) SaveSystem::WriteWhenDue(now);
    EXPECT_FALSE(fs::exists(path_));
}

// A full or read-only data folder: every failed write is logged, the file keeps the last good
// document, the game's memory keeps the changes, and the first write after space returns has them.
class FullDiskTest : public SaveFixture {
protected:
    void TearDown() override {
        Engine::Storage::SimulateFullDisk(false);
        SavePrefs::ResetState();
        PreferenceStore::ResetShared();
        SaveFixture::TearDown();
    }
    bool NoStrayTemporaryFiles() const {
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            if (entry.path().filename().string().find(".tmp.") != std::string::npos) return false;
        return true;
    }
};

TEST_F(FullDiskTest, AFailedSaveWriteKeepsThePreviousFileAndTheNextWriteAfterSpaceReturnsSucceeds) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 1);
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
    const std::string before = FileText();

    Engine::Storage::SimulateFullDisk(true);
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 2);
    {
        Engine::Log::Capture capture;
        CoreEvents::OnUnfocusPauseQuit.Invoke();
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find("No space left on device"), std::string::npos)
            << capture.Errors()[0];
        EXPECT_NE(capture.Errors()[0].find(path_), std::string::npos) << capture.Errors()[0];
    }
    {
        // A minute of play on the full disk: the retries are spaced out, not logged every frame.
        Engine::Log::Capture capture;
        for (double now = 0.0; now < 60.0; now += kStep) SaveSystem::WriteWhenDue(now);
        EXPECT_GE(capture.Errors().size(), 1u);
        EXPECT_LE(capture.Errors().size(), 7u);
    }
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(NoStrayTemporaryFiles());
    EXPECT_TRUE(SaveSystem::MustSave());
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), 2);

    Engine::Storage::SimulateFullDisk(false);
    for (double now = 60.0; now < 60.0 + DelayedWrite::RETRY_AFTER_FAILURE + 1.0; now += kStep)
        SaveSystem::WriteWhenDue(now);
    EXPECT_FALSE(SaveSystem::MustSave());
    Restart();
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), 2);
}

TEST_F(FullDiskTest, FailedPreferenceWritesKeepTheOldFileAndTheSettingsAreWrittenLater) {
    const std::string prefs = folder_.File("prefs.json");
    PreferenceStore::ResetShared(prefs);
    SavePrefs::InitializeSystem();
    SavePrefs::SetBool("VibrationIsOn", true);
    CoreEvents::OnUnfocusPauseQuit.Invoke();
    const auto before = Engine::Storage::ReadFile(prefs);
    ASSERT_TRUE(before);

    Engine::Storage::SimulateFullDisk(true);
    SavePrefs::SetBool("VibrationIsOn", false);
    {
        Engine::Log::Capture capture;
        for (double now = 0.0; now < 30.0; now += kStep) SavePrefs::WriteWhenDue(now);
        EXPECT_GE(capture.Errors().size(), 1u);
        EXPECT_LE(capture.Errors().size(), 4u);
    }
    EXPECT_EQ(Engine::Storage::ReadFile(prefs), before);
    EXPECT_TRUE(NoStrayTemporaryFiles());
    EXPECT_FALSE(SavePrefs::GetBool("VibrationIsOn", true));

    Engine::Storage::SimulateFullDisk(false);
    for (double now = 30.0; now < 30.0 + DelayedWrite::RETRY_AFTER_FAILURE + 1.0; now += kStep)
        SavePrefs::WriteWhenDue(now);
    PreferenceStore::ResetShared(prefs);
    EXPECT_FALSE(SavePrefs::GetBool("VibrationIsOn", true));
}

// A setting changed and then a kill: only the last few seconds are lost.
TEST_F(FullDiskTest, AChangedSettingReachesItsFileWithinTheDelay) {
    const std::string prefs = folder_.File("prefs.json");
    PreferenceStore::ResetShared(prefs);
    SavePrefs::InitializeSystem();
    SavePrefs::SetBool("VibrationIsOn", false);
    SavePrefs::WriteWhenDue(0.0);
    SavePrefs::WriteWhenDue(DelayedWrite::DELAY - kStep);
    EXPECT_FALSE(fs::exists(prefs));
    SavePrefs::WriteWhenDue(DelayedWrite::DELAY);
    PreferenceStore::ResetShared(prefs);
    EXPECT_FALSE(SavePrefs::GetBool("VibrationIsOn", true));
}

}  // namespace

namespace {

// The clock is the runtime's: a runtime made again starts it over, and writes carry on.
TEST(DelayedWriteTest, AClockThatStartsOverDoesNotHoldWritesBack) {
    DelayedWrite timer;
    EXPECT_FALSE(timer.Due(true, 500.0));
    ASSERT_TRUE(timer.Due(true, 500.0 + DelayedWrite::DELAY));
    timer.Attempted(true, 500.0 + DelayedWrite::DELAY);
    EXPECT_FALSE(timer.Due(true, 0.0));
    EXPECT_TRUE(timer.Due(true, DelayedWrite::DELAY));
    EXPECT_FALSE(timer.Due(false, DelayedWrite::DELAY)) << "nothing to write";
}

}  // namespace
