/*
 * Drives the settings panel through queued finger taps in a headless game and follows it through
 * Closed, Opening, Opened and Closing. The fixture starts a level, then keeps the panel and the
 * HUD parts that hide for it, so a test can compare the panel's state with what is on screen. Time
 * passes only as frames are stepped, which lets the tests look into the middle of a slide. Other
 * tests check the switches against the audio, vibration and preference systems, and the last one
 * checks the slide times without a game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/audio/audio_controller.h"
#include "core/prefs/save_prefs.h"
#include "core/vibrations/vibration_system.h"
#include "game/core/game_manager.h"
#include "game/events/game_events.h"
#include "game/ui/buttons/ui_button_extended.h"
#include "game/ui/buttons/ui_button_extended_icon.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "game/ui/settings/settings_ui.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/services/privacy_settings_service.h"
#include "platform/services/review_service.h"
#include "platform/ui/ui.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using Game::SettingsUI;
using KelvraCore::Audio::AudioController;
using KelvraCore::Audio::AudioGroup;
using State = Game::SettingsUI::State;

// Remote settings for Start(). With its default of "{}" the creative menu button stays off the
// screen.
constexpr const char* kCreative = R"({"creative_menu_params":{"enabled":true}})";

// Turns seconds into steps at 60 a second. Adding a half rounds to the nearest step, so a float
// product just under a whole number does not lose one: 0.55 s gives 33 and 0.25 s gives 15.
int Frames(float seconds) {
    return int(seconds * 60.f + 0.5f);
}

bool OnScreen(HeadlessGame& game, const std::string& name) {
    return Engine::UI::ElementScreenCenter(game.runtime(), name).has_value();
}

// A tap as a finger makes it: down on the named element, up on the next frame.
void Tap(HeadlessGame& game, const std::string& name) {
    // The centre is taken once, before the press, so the release comes at the same point even if
    // the element moves or hides in the frame between.
    auto centre = Engine::UI::ElementScreenCenter(game.runtime(), name);
    ASSERT_TRUE(centre) << name << " is not on screen";
    auto& input = Engine::Input::Service(game.runtime());
    input.Queue({Engine::PointerAction::Down, *centre, 0});
    game.Step();
    input.Queue({Engine::PointerAction::Up, *centre, 0});
    game.Step();
}

// Every HUD part that steps aside for the settings, and whether each one shows.
std::vector<Game::UIOnOffObject*> SettingsHidden(HeadlessGame& game) {
    // A part can listen to several keys, so all of them are searched and not just the first.
    std::vector<Game::UIOnOffObject*> out;
    for (auto* part : game.runtime().FindObjectsOfType<Game::UIOnOffObject>(true))
        for (auto key : part->Keys())
            if (key == Game::UIOnOffKeys::Settings) out.push_back(part);
    return out;
}
int ShownCount(const std::vector<Game::UIOnOffObject*>& parts) {
    int shown = 0;
    for (auto* part : parts) shown += part->IsActive() ? 1 : 0;
    return shown;
}

// The game owns everything the other two members point to. A test that plays twice resets the game
// before the second Start(), since the assignment there would otherwise build the new game while
// the old one still lives.
class SettingsPanelTest : public testing::Test {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it. The panel and the HUD
    // list are looked up again on each call, because pointers from an earlier game are of no use
    // in the next.
    void Start(const std::string& remote = "{}", fs::path dataDir = {}) {
        game = std::make_unique<HeadlessGame>(1, remote, dataDir);
        ASSERT_TRUE(game->StartLevel());
        settings = SettingsUI::Instance();
        ASSERT_NE(settings, nullptr);
        hud = SettingsHidden(*game);
    }
    void OpenFully() {
        Tap(*game, "SettingsButton");
        // 36 frames, a little more than the half second that the slowest button takes.
        game->Step(Frames(0.6f));
        ASSERT_EQ(settings->state(), State::Opened);
    }
    // Checks that exactly one of the two icons is active and that it matches the switch, then
    // returns the switch. It uses EXPECT because a fatal ASSERT cannot stand in a function that
    // returns a value.
    bool SoundShowsOn() {
        const auto* icon = settings->audioButton;
        EXPECT_EQ(icon->onIcon->activeSelf(), icon->IsOn());
        EXPECT_EQ(icon->offIcon->activeSelf(), !icon->IsOn());
        return icon->IsOn();
    }

    std::unique_ptr<HeadlessGame> game;
    SettingsUI* settings = nullptr;
    std::vector<Game::UIOnOffObject*> hud;
};

TEST_F(SettingsPanelTest, TheGearOpensThePanelOverAHiddenHudAndTheCrossBringsItBack) {
    Start();
    // Level, money, diamonds, the bars, the buttons and the sell-multiplier progress.
    ASSERT_GE(hud.size(), 7u);
    // The minimum size above gives these counts their meaning: on an empty list "all shown" and
    // "none shown" would both be true.
    EXPECT_EQ(ShownCount(hud), int(hud.size()));
    EXPECT_TRUE(OnScreen(*game, "SettingsButton"));
    EXPECT_FALSE(OnScreen(*game, "SoundButton"));
    EXPECT_FALSE(OnScreen(*game, "CreativeMenuButton"));

    Tap(*game, "SettingsButton");
    EXPECT_EQ(settings->state(), State::Opening);
    EXPECT_EQ(ShownCount(hud), 0);
    EXPECT_FALSE(OnScreen(*game, "SettingsButton"));
    EXPECT_TRUE(OnScreen(*game, "CloseSettingsButton"));
    // The buttons come in from the right, the first in a quarter second, the later ones slower.
    auto x = [&](int j) { return settings->buttonRects[size_t(j)]->anchoredPosition.x; };
    EXPECT_GT(x(0), 500.f);
    // 16 frames: enough for the first button's quarter second (15 frames), too few for the later
    // buttons, so the panel has to be still opening.
    game->Step(Frames(0.3f) - 2);
    EXPECT_FLOAT_EQ(x(0), 0.f);
    EXPECT_GT(x(3), 0.01f);
    EXPECT_EQ(settings->state(), State::Opening);
    // 15 more frames make 31, just past the half second of the last button.
    game->Step(Frames(0.25f));
    EXPECT_EQ(settings->state(), State::Opened);
    EXPECT_TRUE(OnScreen(*game, "PrivacyButton"));
    EXPECT_FALSE(OnScreen(*game, "CreativeMenuButton")) << "only in creative mode";
    // The panel takes the touches meant for the jellies below it.
    Game::AgentGroup* group = Game::AgentGroupManager::Instance()->Groups().front();
    const auto* camera = Engine::Camera::main(game->runtime());
    // The group's centre is projected to the screen, so that without the panel this press would
    // land on the jellies.
    const Engine::Vector2 at = camera->WorldToScreenPoint(Engine::Vector3(group->GroupCenter)).XY();
    auto& input = Engine::Input::Service(game->runtime());
    input.Queue({Engine::PointerAction::Down, at, 0});
    game->Step(3);
    EXPECT_FALSE(group->HasInput);
    // The finger is lifted before the next tap, which uses the same pointer 0.
    input.Queue({Engine::PointerAction::Up, at, 0});
    game->Step();

    Tap(*game, "CloseSettingsButton");
    EXPECT_EQ(settings->state(), State::Closing);
    EXPECT_TRUE(OnScreen(*game, "SettingsButton"));
    EXPECT_EQ(ShownCount(hud), 0) << "the HUD waits for the panel to slide away";
    game->Step(Frames(0.55f));
    EXPECT_EQ(settings->state(), State::Closed);
    EXPECT_EQ(ShownCount(hud), int(hud.size()));
    EXPECT_FALSE(OnScreen(*game, "SoundButton"));
    EXPECT_FALSE(OnScreen(*game, "CloseSettingsButton"));
}

TEST_F(SettingsPanelTest, TheGearTappedWhileThePanelSlidesAwayBringsItBackWithTheHudStillHidden) {
    Start();
    OpenFully();
    Tap(*game, "CloseSettingsButton");
    // Nine frames in, the panel is still on its way out. Had it closed already, the tap below
    // would test an ordinary opening instead.
    game->Step(Frames(0.15f));
    ASSERT_EQ(settings->state(), State::Closing);
    std::vector<Game::UIOnOffParams> raised;
    using Callback = KelvraCore::EventSystem::Callback<Game::UIOnOffParams>;
    // Kept under a name because the same callback is given to AddListener and later to
    // RemoveListener.
    const Callback listen = Callback::Closure([&](Game::UIOnOffParams p) { raised.push_back(p); });
    Game::Events::GameEvents::OnUIOnOffEvent.AddListener(listen);

    Tap(*game, "SettingsButton");
    EXPECT_EQ(settings->state(), State::Opening);
    // The HUD is counted on each of the 60 frames, since one that flashed up for a single frame
    // would not show in a check at the end.
    for (int frame = 0; frame < Frames(1.f); ++frame) {
        ASSERT_EQ(ShownCount(hud), 0) << "frame " << frame;
        game->Step();
    }
    Game::Events::GameEvents::OnUIOnOffEvent.RemoveListener(listen);
    EXPECT_EQ(settings->state(), State::Opened);
    EXPECT_TRUE(OnScreen(*game, "SoundButton"));
    ASSERT_EQ(raised.size(), 1u) << "no 'settings gone' in between";
    // True means that the settings are up, which is what hides the HUD.
    EXPECT_TRUE(raised[0].IsUIOn);
    // Opening again is ignored.
    settings->OpenSettings();
    EXPECT_EQ(settings->state(), State::Opened);
}

TEST_F(SettingsPanelTest, TheSoundSwitchMutesAndUnmutesKeepingTheVolumeAndShowsItsState) {
    Start();
    // A volume other than full or zero tells a real mute from one that sets the volume to 0 and
    // back to 1.
    AudioController::SetVolume(AudioGroup::Master, 0.6f);
    OpenFully();
    ASSERT_TRUE(SoundShowsOn());
    // Taken while the switch is on, to compare with the greyed colour and again with the restored
    // one.
    const Engine::Color on = settings->audioButton->uiButtonExtended->FrontImage()->color;

    Tap(*game, "SoundButton");
    EXPECT_TRUE(AudioController::GetMute(AudioGroup::Master));
    EXPECT_FALSE(settings->IsAudioOn());
    EXPECT_FALSE(SoundShowsOn());
    EXPECT_NE(settings->audioButton->uiButtonExtended->FrontImage()->color, on) << "greyed";
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioGroup::Master), 0.6f);

    Tap(*game, "SoundButton");
    EXPECT_FALSE(AudioController::GetMute(AudioGroup::Master));
    EXPECT_TRUE(SoundShowsOn());
    EXPECT_EQ(settings->audioButton->uiButtonExtended->FrontImage()->color, on);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioGroup::Master), 0.6f);
}

TEST_F(SettingsPanelTest, AMutedGameStartsMutedAndItsSwitchShowsOff) {
    // Both games of this test share the folder, and the random suffix keeps it apart from those of
    // other runs.
    const fs::path dir =
        fs::temp_directory_path() / ("jm-settings-" + std::to_string(std::random_device{}()));
    Start("{}", dir);
    OpenFully();
    Tap(*game, "SoundButton");
    Tap(*game, "VibrationButton");
    game.reset();  // quits: the preferences are written

    Start("{}", dir);
    // Checked before the panel is opened, so the stored choice must have been applied at start-up
    // and not by the panel.
    EXPECT_TRUE(AudioController::GetMute(AudioGroup::Master));
    EXPECT_FALSE(KelvraCore::Vibrations::VibrationSystem::CanVibrate());
    OpenFully();
    EXPECT_FALSE(SoundShowsOn());
    EXPECT_FALSE(settings->vibrationButton->IsOn());
    // Quitting writes to the folder again, so the game has to go before the folder does.
    game.reset();
    fs::remove_all(dir);
}

TEST_F(SettingsPanelTest, TheVibrationSwitchTurnsTheHapticsOffAndOn) {
    Start();
    using KelvraCore::Vibrations::VibrationSystem;
    ASSERT_TRUE(VibrationSystem::CanVibrate());
    OpenFully();
    Tap(*game, "VibrationButton");
    EXPECT_FALSE(VibrationSystem::CanVibrate());
    // The fallback is true, so a false here can only come from a stored value.
    EXPECT_FALSE(KelvraCore::Prefs::SavePrefs::GetBool(VibrationSystem::SAVE_KEY, true));
    EXPECT_FALSE(settings->vibrationButton->IsOn());
    Tap(*game, "VibrationButton");
    EXPECT_TRUE(VibrationSystem::CanVibrate());
    EXPECT_TRUE(settings->vibrationButton->IsOn());
}

TEST_F(SettingsPanelTest, RateUsAsksForAReviewAndPrivacyShowsANoticeForAFewSeconds) {
    Start();
    auto& review = Engine::Services::ReviewService::Instance();
    auto& privacy = Engine::Services::PrivacySettingsService::Instance();
    // The service is shared by the whole process, and the count below is absolute, so whatever an
    // earlier test left is cleared first.
    privacy.ResetState();
    OpenFully();
    Tap(*game, "RateUsButton");
    game->Step(2);
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_EQ(review.LaunchCount(), 1);

    EXPECT_FALSE(OnScreen(*game, "PrivacyNotice"));
    Tap(*game, "PrivacyButton");
    EXPECT_EQ(privacy.RequestCount(), 1);
    EXPECT_TRUE(OnScreen(*game, "PrivacyNotice"));
    // The notice is still up after 120 frames and gone after 90 more, which puts its life between
    // 2 and 3.5 seconds.
    game->Step(Frames(2.f));
    EXPECT_TRUE(OnScreen(*game, "PrivacyNotice"));
    game->Step(Frames(1.5f));
    EXPECT_FALSE(OnScreen(*game, "PrivacyNotice"));
    EXPECT_EQ(settings->state(), State::Opened) << "the panel stays";
}

TEST_F(SettingsPanelTest, InCreativeModeThePanelOffersTheCreativeMenuWhichClosesIt) {
    Start(kCreative);
    OpenFully();
    ASSERT_TRUE(OnScreen(*game, "CreativeMenuButton"));
    Tap(*game, "CreativeMenuButton");
    EXPECT_EQ(settings->state(), State::Closing);
}

TEST_F(SettingsPanelTest, APopUpHidesTheGearAndTheEndOfTheLevelClosesThePanelForGood) {
    Start();
    using Game::Events::GameEvents;
    // The event is raised by hand and no pop-up is opened. The parts were collected by their
    // Settings key, so this also checks that each of them hides for a pop-up.
    GameEvents::OnUIOnOffEvent.Invoke({true, Game::UIOnOffKeys::PopUp});
    game->Step();
    EXPECT_FALSE(OnScreen(*game, "SettingsButton"));
    EXPECT_EQ(ShownCount(hud), 0);
    GameEvents::OnUIOnOffEvent.Invoke({false, Game::UIOnOffKeys::PopUp});
    game->Step();
    EXPECT_TRUE(OnScreen(*game, "SettingsButton"));
    EXPECT_EQ(ShownCount(hud), int(hud.size()));

    OpenFully();
    // The level ends with the panel open. It slides away as usual, but unlike after the cross the
    // gear does not return.
    Game::GameManager::Instance()->LevelCompleted();
    EXPECT_EQ(settings->state(), State::Closing);
    game->Step(Frames(0.6f));
    EXPECT_EQ(settings->state(), State::Closed);
    EXPECT_FALSE(OnScreen(*game, "SettingsButton")) << "no gear once the level is over";
    EXPECT_FALSE(OnScreen(*game, "CloseSettingsButton"));
}

TEST(SettingsUITest, ButtonsSlideFromAQuarterToHalfASecond) {
    struct Case {
        int j, n;
        float seconds;
    };
    // The first button takes 0.25 s and the last 0.5 s, on a curve that rises slowly at first: the
    // middle one of five takes 0.323 s where a straight line would give 0.375 s. A lone button
    // takes 0.25 s, a case where dividing by n - 1 would divide by zero.
    for (const Case c : {Case{0, 5, 0.25f}, Case{4, 5, 0.5f}, Case{2, 5, 0.3232233f},
                         Case{1, 2, 0.5f}, Case{0, 1, 0.25f}})
        EXPECT_NEAR(SettingsUI::ButtonMoveSeconds(c.j, c.n), c.seconds, 1e-5f)
            << c.j << " of " << c.n;
}

}  // namespace
