/*
 * Plays music lists through the controller and watches the current index, the source's clip,
 * volume and position, and the logged errors. The fixture's constructor writes two lists, a test
 * may add more, and Build() then loads them. Time moves in whole frames of 1/60 s, so the waits
 * are picked to fall clearly between the ends of the clips.
 */
#include "core/audio/music_controller.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "core/audio/music_list.h"
#include "platform/audio/audio_source.h"

namespace {

using namespace KelvraCore::Audio;

class MusicControllerTest : public AudioTesting::AudioFixture {
protected:
    MusicControllerTest() {
        WriteMusic(
            "Main",
            R"({"listKey":"Main","listVolume":0.5,"musics":[{"clip":"T0"},{"clip":"T1","volume":0.5}]})");
        WriteMusic("Calm", R"({"listKey":"Calm","musics":[{"clip":"T2"}]})");
    }
    // The result is dereferenced unchecked, so the key must belong to a loaded list.
    MusicList& List(const std::string& key) { return *Music().List(key); }
};

TEST_F(MusicControllerTest, AListPlaysOnFromSoundToSoundWithoutStopping) {
    Build();
    Music().Play("Main");
    auto& list = List("Main");
    EXPECT_TRUE(Music().isMusicPlaying());
    EXPECT_TRUE(list.isPlaying());
    EXPECT_EQ(list.currentIndex(), 0);
    // The list's volume times the sound's: 0.5 * 1 for the first, which names none, and 0.5 * 0.5
    // = 0.25 for the second.
    EXPECT_FLOAT_EQ(list.source().volume(), 0.5f);
    // Past the first sound's end the second has taken over on the same source, and back again.
    StepSeconds(0.25f);
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(list.source().playingClip(), Clip("T1"));
    EXPECT_FLOAT_EQ(list.source().volume(), 0.25f);
    // 0.55 s in all. The two clips last 0.2 s and 0.3 s, so the list has wrapped at 0.5 s and is
    // in its first sound again.
    StepSeconds(0.3f);
    EXPECT_EQ(list.currentIndex(), 0);
    // One second is two full rounds of the list, so the frame-by-frame check covers the change
    // between sounds in both directions.
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_TRUE(list.source().isPlaying()) << "frame " << i;
    }
}

TEST_F(MusicControllerTest, PauseResumeAndTheResumeTypes) {
    Build();
    Music().Play("Main");
    StepSeconds(0.1f);
    Music().Pause();
    EXPECT_FALSE(Music().isMusicPlaying());
    EXPECT_FALSE(List("Main").isPlaying());
    const float pausedAt = List("Main").source().time();
    StepSeconds(0.5f);
    Music().Resume();
    // Half a second went by while paused, yet the position is the one noted before.
    EXPECT_NEAR(List("Main").source().time(), pausedAt, 1e-4f);
    EXPECT_EQ(List("Main").currentIndex(), 0);

    // Another list pauses this one; Last then restarts its clip from the start.
    Music().Play("Calm");
    EXPECT_FALSE(List("Main").isPlaying());
    Music().Play("Main", ResumeType::Last);
    EXPECT_EQ(List("Main").source().time(), 0.f);
    EXPECT_EQ(List("Main").currentIndex(), 0);
    StepSeconds(0.25f);
    Music().Stop();
    Music().Play("Main", ResumeType::Restart, ClipPlayOrder::Reverse);
    // In reverse a restart begins with the last sound, index 1 of two, and Next() then steps down
    // to 0.
    EXPECT_EQ(List("Main").currentIndex(), 1);
    Music().Next();
    EXPECT_EQ(List("Main").currentIndex(), 0);
    Music().Stop();
    EXPECT_FALSE(Music().isMusicPlaying());
    EXPECT_EQ(Music().currentPlayingList(), nullptr);
    EXPECT_FALSE(List("Main").source().isPlaying());
}

TEST_F(MusicControllerTest, TheSameListMissingKeysEmptyListsAndDoubleKeysAreLogged) {
    // Another file with the same listKey: lists are told apart by the key inside, not by file
    // name.
    WriteMusic("Main2", R"({"listKey":"Main","musics":[{"clip":"T2"}]})");
    WriteMusic("Silent", R"({"listKey":"Silent","musics":[]})");
    Build();
    Music().Play("Main");
    StepSeconds(0.1f);
    const float before = List("Main").source().time();
    Music().Play("Main");
    Music().Play("Nope");
    Music().Play("Silent");
    // The list was 0.1 s in and no frame has run since, so a position near 0 would mean that one
    // of the refused calls had restarted it.
    EXPECT_NEAR(List("Main").source().time(), before, 1e-4f);
    EXPECT_EQ(Music().currentPlayingList(), &List("Main"));
    // The whole log is compared, in order, so an extra message fails the test as well.
    EXPECT_EQ(log_.Errors(),
              (std::vector<std::string>{"Music Double Key: Main", "Main Trying to play same list",
                                        "Nope Music key does not exist",
                                        "Silent Playlist is Null or Empty"}));
}

}  // namespace
