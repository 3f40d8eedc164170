/*
 * Sets volumes and mutes through the static AudioController and checks them in three places: the
 * getters, the mixer's decibel parameters and the stored preferences. Build() starts the audio
 * objects, and stored settings are read at that point, so a test of stored values must write them
 * first.
 */
#include "core/audio/audio_controller.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "core/prefs/save_prefs.h"
#include "platform/audio/audio_mixer.h"
#include "platform/storage/preference_store.h"

namespace {

using namespace KelvraCore::Audio;
using KelvraCore::Prefs::SavePrefs;

class AudioControllerTest : public AudioTesting::AudioFixture {
protected:
    float MixerDecibels(const char* name) {
        // Starts at 1 dB, a level no test here expects, so an unread parameter cannot pass for a
        // result.
        float db = 1.f;
        EXPECT_TRUE(Mixer().GetFloat(name, db));
        return db;
    }
};

TEST_F(AudioControllerTest, VolumesReachTheMixerInDecibels) {
    Build();
    struct Case {
        float volume;
        float decibels;
    };
    // Decibels are 20 * log10(volume), so 0.5 gives -6.02 and 0.1 gives -20. 0.00005 would give
    // about -86 but stops at the floor of -80, which also stands in for 0, where the logarithm has
    // no finite value.
    for (Case c : {Case{0.f, -80.f}, Case{0.00005f, -80.f}, Case{1.f, 0.f}, Case{0.5f, -6.0206f},
                   Case{0.1f, -20.f}}) {
        AudioController::SetVolume(AudioGroup::Music, c.volume);
        EXPECT_NEAR(MixerDecibels("MusicVolume"), c.decibels, 1e-3f) << c.volume;
        EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioGroup::Music), c.volume);
    }
}

TEST_F(AudioControllerTest, MuteKeepsTheVolumeAndBothAreStoredUnderTheGroupsName) {
    Build();
    AudioController::SetVolume(AudioGroup::Master, 0.5f);
    AudioController::SetMute(AudioGroup::Master, true);
    EXPECT_EQ(MixerDecibels("MasterVolume"), -80.f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioGroup::Master), 0.5f);
    EXPECT_TRUE(AudioController::GetMute(AudioGroup::Master));

    auto& store = Engine::Storage::PreferenceStore::Shared();
    // Reads the store directly to check the full key. The fallback of -1 matches neither a mute
    // flag nor a volume, so a missing key fails.
    EXPECT_EQ(store.GetInt("KelvraGames_Audio_MasterVolume_Mute", -1), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("KelvraGames_Audio_MasterVolume", -1.f), 0.5f);

    // A volume set while muted is written at once; unmuting keeps it.
    AudioController::SetVolume(AudioGroup::Master, 0.25f);
    EXPECT_NEAR(MixerDecibels("MasterVolume"), -12.04f, 1e-2f);
    AudioController::SetMute(AudioGroup::Master, false);
    EXPECT_NEAR(MixerDecibels("MasterVolume"), -12.04f, 1e-2f);
    EXPECT_EQ(store.GetInt("KelvraGames_Audio_MasterVolume_Mute", -1), 0);
}

TEST_F(AudioControllerTest, StoredSettingsAreReadAtStart) {
    SavePrefs::SetFloat("Audio_SFXVolume", 0.1f);
    SavePrefs::SetInt("Audio_MusicVolume_Mute", 1);
    Build();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioGroup::SFX), 0.1f);
    EXPECT_NEAR(MixerDecibels("SFXVolume"), -20.f, 1e-3f);
    EXPECT_TRUE(AudioController::GetMute(AudioGroup::Music));
    EXPECT_EQ(MixerDecibels("MusicVolume"), -80.f);
    // Only the mute was stored for this group, so its volume is the default of 1 even though the
    // mixer is at -80.
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioGroup::Music), 1.f);
}

TEST_F(AudioControllerTest, ASecondValueForAGroupIsLoggedAndIgnored) {
    std::vector<AudioController::GroupValue> values = AudioManager::DefaultGroupValues();
    // The default values already hold Music. The extra entry must leave the map at three groups,
    // and the error names the group, not the entry's own name "Other".
    values.push_back({AudioGroup::Music, "Other", 1.f, false});
    AudioController::Init(nullptr, nullptr, &Mixer(), values);
    EXPECT_EQ(AudioController::GroupValuesMap().size(), 3u);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_EQ(log_.Errors()[0], "AudioController GroupValuesMap contains: Music");
}

}  // namespace
