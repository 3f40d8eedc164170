/*
 * Runs the game twice on one data folder and checks that a setting made in the first run holds in
 * the second. Scripted taps mute the sound, the stored preferences are read between the runs, and
 * the second run's log and recorded audio must both show it silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"
#include "platform/audio/wav_file.h"

namespace {

using E2E::ReadJson;
using E2E::RunGame;
using E2E::TempDir;

constexpr const char* kMuteKey = "KelvraGames_Audio_MasterVolume_Mute";

// The temporary stream closes at the end of the statement, so the script is complete on disk
// before the game starts.
void WriteScript(const std::string& path, const std::string& lines) {
    std::ofstream(path) << lines;
}

// A player switches the sound off in the settings; the next time the game starts silent, and
// its switch says so when the panel is opened.
TEST(SettingsTest, TheSoundSwitchedOffInTheSettingsStaysOffInTheNextRun) {
    TempDir dir;
    WriteScript(dir / "mute.jsonl",
                "{\"t\":2.0,\"tap\":\"SettingsButton\"}\n{\"t\":3.0,\"tap\":\"SoundButton\"}\n");
    auto first = RunGame({"--headless", "--seconds", "4", "--data-dir", dir.path().string(),
                          "--input-script", dir / "mute.jsonl"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("skipped"), std::string::npos) << first.output;
    // The text stops before the closing bracket, so whatever the game prints after the sound state
    // does not matter.
    EXPECT_NE(first.output.find("Settings: opened (sound on"), std::string::npos);
    const auto prefs = ReadJson(dir / "prefs.json");
    ASSERT_TRUE(prefs.is_object()) << "no stored preferences";
    // 1 means muted; the default of -1 makes a key that was never stored fail.
    EXPECT_EQ(prefs["ints"].value(kMuteKey, -1), 1) << prefs.dump();

    // This script only opens the panel. A tap on the switch would turn the sound on again.
    WriteScript(dir / "look.jsonl", "{\"t\":2.0,\"tap\":\"SettingsButton\"}\n");
    auto second = RunGame({"--headless", "--seconds", "4", "--data-dir", dir.path().string(),
                           "--input-script", dir / "look.jsonl", "--audio-out", dir / "b.wav"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Settings: opened (sound off"), std::string::npos)
        << second.output;
    const auto wav = Engine::Audio::ReadWav(dir / "b.wav");
    ASSERT_TRUE(wav);
    // all_of is true for an empty range, so the length is checked first: 176400 samples at 44100 a
    // second make the expected 4 seconds.
    EXPECT_NEAR(double(wav->samples.size()) / wav->sampleRate, 4.0, 0.05);
    EXPECT_TRUE(std::all_of(wav->samples.begin(), wav->samples.end(), [](int16_t s) {
        return s == 0;
    })) << "the muted run is heard";
}

}  // namespace
