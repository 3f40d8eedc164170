/*
 * Starts the game headless and checks its audio through the controllers that AudioController hands
 * out. One test looks up a list of effect keys and the playing music list, and the other buys a
 * group, reloads the game scene and checks that the same manager and music go on. StartLevel has
 * to succeed before the singletons are read.
 */
#include "game/audio/game_sounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/audio_controller.h"
#include "core/audio/audio_manager.h"
#include "core/audio/music_controller.h"
#include "core/audio/music_list.h"
#include "core/audio/sfx.h"
#include "core/audio/sfx_controller.h"
#include "game/economy/money/money_system.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/log.h"
#include "support/headless_game.h"

namespace {

using namespace KelvraCore::Audio;

// Every effect the game plays, and the ones its pop-ups, wheel, elevator and gifts will play.
std::vector<std::string> EffectKeys() {
    std::vector<std::string> keys{
        "Purchase",   "Land",      "Sell",      "Diamond", "NewColor",        "Tap",
        "AreaExpand", "NextLevel", "PopUpOpen", "PinTick", "ElevatorCollect", "Gift"};
    for (int level = 0; level < 12; ++level) keys.push_back(Game::GameSounds::MergeKey(level));
    return keys;
}

TEST(GameSoundsTest, TheGameStartsWithMusicAndHasEveryEffectItAsksFor) {
    // Capturing starts before the game is built, so errors logged while the audio loads are seen
    // too.
    Engine::Log::Capture log;
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    game.Step();
    ASSERT_NE(AudioController::Music(), nullptr);
    EXPECT_TRUE(AudioController::Music()->isMusicPlaying());
    ASSERT_NE(AudioController::Music()->currentPlayingList(), nullptr);
    EXPECT_EQ(AudioController::Music()->currentPlayingList()->key(), "Main");
    for (const std::string& key : EffectKeys()) {
        const SFX* sfx = AudioController::SFX()->Find(key);
        ASSERT_NE(sfx, nullptr) << key;
        EXPECT_TRUE(sfx->HasSounds()) << key;
        EXPECT_TRUE(sfx->data().loop || sfx->data().clipPlayType != ClipPlayType::Overlap)
            << key << ": effects that may come in bursts are held back by their play type";
    }
    // Level 40 lies far past the levels 0 to 11 asked for above, yet the number in the key stops
    // at 11.
    EXPECT_EQ(Game::GameSounds::MergeKey(40), "Merge_11");
    // Searching for "udio" matches both "Audio" and "audio" without changing the case of the
    // message.
    for (const auto& error : log.Errors())
        EXPECT_EQ(error.find("udio"), std::string::npos) << error;
}

TEST(GameSoundsTest, APurchaseSoundsAndTheMusicPlaysOnIntoTheNextScene) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    game.Step();
    Game::MoneySystem::Earn(1e6, "test", true);
    Game::AgentGroupManager::Instance()->PurchaseAgentGroup();
    EXPECT_TRUE(AudioController::SFX()->Find("Purchase")->sources().front()->isPlaying());

    AudioManager* manager = AudioManager::Instance();
    auto& music = AudioController::Music()->currentPlayingList()->source();
    game.Step(30);
    // Half a second of music has passed by now. A track restarted by the scene load would be only
    // three frames in, so it could not exceed this value.
    const float before = music.time();
    game.runtime().LoadScene(Scenes::kGameScene);
    game.Step(3);
    ASSERT_TRUE(game.InGameScene());
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_GT(AudioController::Music()->currentPlayingList()->source().time(), before);
}

}  // namespace
